// The resource ledger on live games: what a refresh takes from the game, what
// it keeps while a resource is out of sight, and the enemy's gas buildings.
#include "../knowledge/KnowledgeGame.h"

#include "knowledge/UnitLedger.h"
#include "rules/Vision.h"
#include "map/ResourceLedger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace BWAPI;

namespace
{
// Must equal the text the game prints, since the test counts log lines that contain it.
const char* const kEnemyGeyserLine = "Huh, a geyser IS an enemy. Even the map is against me now...";

ResourceLedger ledgerWith(Unit resource)
{
  ResourceLedger ledger;
  ledger.insert(resource, ResourceRecord(resource));
  return ledger;
}

// Matches on a part of the line, so text the log puts around it does not matter. It counts over
// the whole run, which lets a test notice a message printed twice.
long printedCount(const quorl::engine::ScenarioRun& run, const std::string& line)
{
  const auto& lines = run.log().lines();
  return std::count_if(lines.begin(), lines.end(),
                       [&line](const std::string& logged) { return logged.find(line) != std::string::npos; });
}

TEST(ResourceLedgerGameTest, NearAnOwnBaseMeansWithin320PixelsOfAFinishedHatcheryOrAnyLairOrHive)
{
  struct Neighbour
  {
    UnitType type;
    Position at;
    bool completed;
  };
  struct Row
  {
    const char* name;
    std::vector<Neighbour> neighbours;
    bool near;
  };
  const Position mineral(820, 500);
  // Distances run from the field at (820, 500): a hatchery at x = 500 is 320 pixels away and one
  // at 499 is 321, the two sides of the limit. The lair at 240 and the hive at 300 lie within it,
  // and the fourth row shows that an unfinished hatchery does not stop the lair from counting.
  const Row rows[] = {
    {"a finished hatchery 320 pixels away", {{UnitTypes::Zerg_Hatchery, Position(500, 500), true}}, true},
    {"a finished hatchery 321 pixels away", {{UnitTypes::Zerg_Hatchery, Position(499, 500), true}}, false},
    {"a hatchery still morphing", {{UnitTypes::Zerg_Hatchery, Position(500, 500), false}}, false},
    {"a morphing hatchery beside a lair",
     {{UnitTypes::Zerg_Hatchery, Position(500, 500), false}, {UnitTypes::Zerg_Lair, Position(820, 260), true}},
     true},
    {"a hive", {{UnitTypes::Zerg_Hive, Position(820, 800), true}}, true},
    {"no base", {{UnitTypes::Zerg_Drone, Position(700, 500), true}}, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    KnowledgeGame game;
    const int field = game.scenario.resource(UnitTypes::Resource_Mineral_Field, mineral, 1500);
    // The overlord above the field keeps it in sight in each row, including those without a base
    // nearby.
    game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, mineral);
    for (const Neighbour& neighbour : row.neighbours)
      game.scenario.unit(game.me, neighbour.type, neighbour.at, neighbour.completed);
    game.start();
    ResourceLedger resources = ledgerWith(game.unit(field));
    UnitLedger enemy;
    resources.refresh(ledgerOf(game.self()), enemy);
    ASSERT_NE(resources.find(game.unit(field)), nullptr);
    EXPECT_EQ(resources.find(game.unit(field))->nearOwnBase, row.near);
  }
}

TEST(ResourceLedgerGameTest, ADroneOnItsWayToFoundAHatcheryCancelsOneFinishedHatchery)
{
  KnowledgeGame game;
  const int field = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(820, 500), 1500);
  // At 260 pixels this hatchery would count by itself, so the false answer below can come only
  // from the drone.
  game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(560, 500));
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(700, 560));
  game.start();
  // The order is written straight into the game's state, and the step after it lets the drone's
  // handle show it before the refresh.
  game.state(drone).buildType = UnitTypes::Zerg_Hatchery;
  game.step();
  ResourceLedger resources = ledgerWith(game.unit(field));
  UnitLedger enemy;
  resources.refresh(ledgerOf(game.self()), enemy);
  EXPECT_FALSE(resources.find(game.unit(field))->nearOwnBase);
}

TEST(ResourceLedgerGameTest, AResourceOutOfSightKeepsItsValuesUntilItsTileIsSeenAgain)
{
  KnowledgeGame game;
  const int field = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(1500, 1500), 1500);
  const int overlord = game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(1500, 1400));
  game.start();
  ResourceLedger resources = ledgerWith(game.unit(field));
  UnitLedger enemy;
  const UnitLedger none;

  game.state(field).resources = 1200;
  game.step();
  resources.refresh(none, enemy);
  EXPECT_EQ(resources.find(game.unit(field))->amount, 1200) << "in sight, the amount follows the game";
  EXPECT_EQ(resources.find(game.unit(field))->initialAmount, 1500);

  game.run->world().moveUnit(game.run->unitId(overlord), Position(200, 200));
  // Changes the real amount after the last look: 700 must not reach the ledger, which still holds
  // 1200.
  game.state(field).resources = 700;
  // Sight is worked out at intervals, so the step covers a whole one. The assertion below makes
  // sure the tile is hidden; otherwise the unchanged amount would prove nothing.
  game.step(quorl::engine::kVisionRefreshFrames);
  ASSERT_FALSE(Broodwar->isVisible(1500 / 32, 1500 / 32));
  resources.refresh(none, enemy);
  ASSERT_NE(resources.find(game.unit(field)), nullptr);
  EXPECT_EQ(resources.find(game.unit(field))->amount, 1200) << "out of sight, the last amount stays";

  game.run->world().killUnit(game.run->unitId(field));
  game.step();
  resources.refresh(none, enemy);
  EXPECT_EQ(resources.size(), 1u) << "mined out unseen: still remembered";

  game.run->world().moveUnit(game.run->unitId(overlord), Position(1500, 1400));
  game.step();
  resources.refresh(none, enemy);
  EXPECT_TRUE(resources.empty()) << "seen gone: dropped";
}

TEST(ResourceLedgerGameTest, AnEnemyGasBuildingOnAGeyserJoinsTheEnemyLedgerOnce)
{
  KnowledgeGame game;
  const int geyser = game.scenario.resource(UnitTypes::Resource_Vespene_Geyser, Position(1000, 1000), 5000);
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(1000, 900));
  game.start();
  ResourceLedger resources = ledgerWith(game.unit(geyser));
  UnitLedger enemy;
  const UnitLedger none;
  resources.refresh(none, enemy);
  EXPECT_TRUE(enemy.empty());

  // The refinery replaces the geyser in place: the unit number stays the same, so the existing
  // record is updated rather than a second one added.
  game.run->world().changeOwner(game.run->unitId(geyser), game.foe);
  game.run->world().changeType(game.run->unitId(geyser), UnitTypes::Terran_Refinery);
  game.step();
  // The first pass adds the building and announces it; the next two must find it in the enemy
  // ledger and do neither again.
  for (int pass = 0; pass < 3; ++pass)
    resources.refresh(none, enemy);
  ASSERT_NE(enemy.find(game.unit(geyser)), nullptr);
  EXPECT_EQ(enemy.find(game.unit(geyser))->type, UnitTypes::Terran_Refinery);
  EXPECT_EQ(resources.find(game.unit(geyser))->type, UnitTypes::Terran_Refinery) << "the same unit, a new type";
  game.step();
  EXPECT_EQ(printedCount(*game.run, kEnemyGeyserLine), 1);
}

TEST(ResourceLedgerGameTest, OwnGasBuildingsCountFromTheFrameTheyAreCompleted)
{
  KnowledgeGame game;
  const int extractor = game.scenario.unit(game.me, UnitTypes::Zerg_Extractor, Position(600, 600), false);
  game.start();
  ResourceLedger resources = ledgerWith(game.unit(extractor));
  UnitLedger enemy;
  // Taken while the extractor is unfinished and passed again unchanged later, so the second count
  // has to come from the unit's present state and not from what was stored here.
  const UnitLedger own = ledgerOf(game.self());
  resources.refresh(own, enemy);
  EXPECT_EQ(resources.ownRefineryCount, 0);

  game.state(extractor).remainingBuildTime = 1;
  game.step(2);
  ASSERT_TRUE(game.unit(extractor)->isCompleted());
  resources.refresh(own, enemy);
  EXPECT_EQ(resources.ownRefineryCount, 1);

  // The extractor is finished and in the own ledger, yet the count stays 0: refresh counts gas
  // buildings this ledger already holds and does not add own ones to it.
  ResourceLedger empty;
  empty.refresh(own, enemy);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.ownRefineryCount, 0);
}

TEST(ResourceLedgerGameTest, InsertNeverOverwritesAndMergeKeepsTheFirstLedgersRecord)
{
  KnowledgeGame game;
  const int a = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(300, 300), 1500);
  const int b = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(400, 300), 900);
  game.start();
  ResourceLedger first = ledgerWith(game.unit(a));
  ResourceRecord changed(game.unit(a));
  // Three workers mark this copy, so a later 0 proves that the record stored first survived.
  changed.assignedWorkers = 3;
  EXPECT_FALSE(first.insert(game.unit(a), changed));
  EXPECT_EQ(first.find(game.unit(a))->assignedWorkers, 0);

  ResourceLedger second = ledgerWith(game.unit(b));
  // The second ledger now holds both fields while the first holds one, so the merge has one clash
  // to settle, for a, and one record to take over, for b.
  second.insert(game.unit(a), changed);
  const ResourceLedger merged = merge(first, second);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged.find(game.unit(a))->assignedWorkers, 0);
  EXPECT_EQ(merged.find(game.unit(b))->initialAmount, 900);

  EXPECT_EQ(first.erase(game.unit(b)), 0);
  EXPECT_EQ(first.erase(game.unit(a)), 1);
  EXPECT_EQ(first.find(game.unit(a)), nullptr);
}

TEST(ResourceRecordTest, AMineralFieldIsABlockerUpToEightMineralsAtCreation)
{
  struct Row
  {
    UnitType type;
    int initialAmount;
    bool blocker;
  };
  const Row rows[] = {
    {UnitTypes::Resource_Mineral_Field, 8, true},
    {UnitTypes::Resource_Mineral_Field_Type_2, 0, true},
    {UnitTypes::Resource_Mineral_Field_Type_3, 9, false},
    {UnitTypes::Resource_Mineral_Field, 1500, false},
    {UnitTypes::Zerg_Extractor, 0, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.type << " holding " << row.initialAmount);
    ResourceRecord record;
    record.type = row.type;
    record.initialAmount = row.initialAmount;
    // The same large amount in each row shows that the creation value decides: the first row is a
    // blocker at 8 even with 1500 left, while 9 is already too many.
    record.amount = 1500;
    EXPECT_EQ(isBlockerMineral(record), row.blocker);
  }
}
} // namespace
