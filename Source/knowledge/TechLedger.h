#pragma once
// What one player has researched, upgraded and built in the way of tech, and
// what that is worth. The maps only grow: a level, a research or a building
// once seen is never forgotten, since the player does not lose it when the
// module stops seeing it.

#include "knowledge/UnitLedger.h"

#include <BWAPI.h>

#include <array>
#include <map>

class TechLedger
{
public:
  // Highest level ever seen, for every upgrade id 0 to 62.
  std::map<BWAPI::UpgradeType, int> upgradeLevels;
  // For the tracked techs: whether the research was ever seen done.
  std::map<BWAPI::TechType, bool> researched;
  // Building types that research or upgrade, with a count (at least 1 once
  // entered, except UnitTypes::None).
  std::map<BWAPI::UnitType, int> techBuildings;
  int researchValue = 0;
  int upgradeValue = 0;
  // researchValue + upgradeValue + buildingValue.
  int investment = 0;
  int buildingValue = 0;

  // Takes in the player's levels and researches and the tech buildings its
  // units imply, then recomputes the values. A null player (no such player
  // in this game) reports nothing: only the units count.
  void update(BWAPI::Player p, const UnitLedger& units);

private:
  void recordUpgrades(BWAPI::Player p);
  void recordResearch(BWAPI::Player p);
  void recordBuildings(const UnitLedger& units);
  void recomputeValues();
};

// The techs whose research is tracked, in the order they are looked at.
const std::array<BWAPI::TechType, 23>& trackedTechTypes();
