#pragma once
// One step of the scripted opening: a unit or building, an upgrade, or a
// research. Exactly one field is set; the other two hold their None value.

#include <BWAPI.h>

struct BuildItem
{
  BWAPI::UnitType unit = BWAPI::UnitTypes::Enum::None;
  BWAPI::UpgradeType upgrade = BWAPI::UpgradeTypes::Enum::None;
  BWAPI::TechType tech = BWAPI::TechTypes::Enum::None;
};

bool operator==(const BuildItem& left, const BuildItem& right);
bool operator!=(const BuildItem& left, const BuildItem& right);
