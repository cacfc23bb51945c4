#include "knowledge/TechLedger.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
// Without a player only what the ledger already knows counts: each case seeds
// a level or a research and checks the values it implies.
TEST(TechLedgerTest, ValuesOfKnownUpgradesAndResearch)
{
  struct Row
  {
    const char* name;
    void (*seed)(TechLedger&);
    int upgradeValue;
    int researchValue;
    int buildingValue;
  };
  const Row rows[] = {
    {"nothing known", [](TechLedger&) {}, 0, 0, 0},
    // Level 2 at price 150, factor 75: trunc(1 x 2.25 x 75 + 337 x 2) = 842;
    // level 2 needs a lair: 150 + 1.25 x 100 + a drone's 100.
    {"carapace level 2", [](TechLedger& t) { t.upgradeLevels[UpgradeTypes::Zerg_Carapace] = 2; }, 842, 0, 375},
    // Level 1 needs no building: the None entry is worth nothing.
    {"carapace level 1", [](TechLedger& t) { t.upgradeLevels[UpgradeTypes::Zerg_Carapace] = 1; }, 337, 0, 0},
    // Researched at the hatchery (300 + a drone); 100 + 125 for the research.
    {"burrowing", [](TechLedger& t) { t.researched[TechTypes::Burrowing] = true; }, 0, 225, 400},
    // Researched at the hydralisk den: 100 + 62.5 + 100, truncated.
    {"lurker aspect", [](TechLedger& t) { t.researched[TechTypes::Lurker_Aspect] = true; }, 0, 450, 262},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    TechLedger tech;
    row.seed(tech);
    tech.update(nullptr, UnitLedger());
    EXPECT_EQ(tech.upgradeValue, row.upgradeValue);
    EXPECT_EQ(tech.researchValue, row.researchValue);
    EXPECT_EQ(tech.buildingValue, row.buildingValue);
    EXPECT_EQ(tech.investment, row.upgradeValue + row.researchValue + row.buildingValue);
  }
}

TEST(TechLedgerTest, UpdateTracksEveryUpgradeAndTheListedTechs)
{
  TechLedger tech;
  tech.update(nullptr, UnitLedger());
  EXPECT_EQ(tech.upgradeLevels.size(), 63u);
  ASSERT_EQ(tech.researched.size(), trackedTechTypes().size());
  for (TechType type : trackedTechTypes())
    EXPECT_FALSE(tech.researched.at(type)) << type;
  EXPECT_EQ(trackedTechTypes().front(), TechTypes::Lockdown);
  EXPECT_EQ(trackedTechTypes().back(), TechTypes::Lurker_Aspect);
}

TEST(TechLedgerTest, KnowledgeIsNeverForgotten)
{
  TechLedger tech;
  tech.upgradeLevels[UpgradeTypes::Zerg_Carapace] = 3;
  tech.researched[TechTypes::Burrowing] = true;
  tech.techBuildings[UnitTypes::Zerg_Spire] = 2;
  tech.update(nullptr, UnitLedger());
  tech.update(nullptr, UnitLedger());
  EXPECT_EQ(tech.upgradeLevels.at(UpgradeTypes::Zerg_Carapace), 3);
  EXPECT_TRUE(tech.researched.at(TechTypes::Burrowing));
  EXPECT_EQ(tech.techBuildings.at(UnitTypes::Zerg_Spire), 2) << "a lost building keeps its last count";
}
} // namespace
