#pragma once
// The scripted openings the selection chooses among: build-queue keywords
// separated by single spaces.

#include <array>

constexpr int openingCount = 12;

extern const std::array<const char*, openingCount> openingTable;
