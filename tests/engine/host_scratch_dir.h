// A fresh, empty folder for one test, unique to this process, so that test
// runs from several build trees at once never share files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace quorl::engine {

inline std::filesystem::path scratchDir(const std::string& name) {
  static const std::string processTag = std::to_string(std::random_device{}());
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("quorl-" + name + "-" + processTag);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace quorl::engine
