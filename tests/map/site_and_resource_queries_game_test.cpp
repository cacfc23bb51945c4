// The queries that read the world state's home field: the nearest resource of
// a kind, and whether a drone may be sent to build at a site.
#include "../knowledge/KnowledgeGame.h"

#include "core/QuorlAIModule.h"
#include "knowledge/LedgerQueries.h"
#include "knowledge/UnitLedger.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace BWAPI;

namespace
{
// A side of 64 tiles has 256 walk cells of 8 pixels. The extra one keeps the far edge, pixel 2048,
// a valid index.
constexpr int kWalkCells = 4 * 64 + 1;

// A home field that grows by `step` per walk column, reached everywhere.
MapGrid fieldAlongX(int step)
{
  MapGrid field(kWalkCells, std::vector<int>(kWalkCells, 0));
  for (int x = 0; x < kWalkCells; ++x)
    field[x].assign(kWalkCells, 2 + step * x);
  return field;
}

class ClosestResourceGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    near = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(400, 200), 1500);
    tied = game.scenario.resource(UnitTypes::Resource_Mineral_Field_Type_2, Position(592, 200), 1500);
    walledIn = game.scenario.resource(UnitTypes::Resource_Mineral_Field_Type_3, Position(480, 600), 1500);
    extractor = game.scenario.unit(game.me, UnitTypes::Zerg_Extractor, Position(1200, 400));
    geyser = game.scenario.resource(UnitTypes::Resource_Vespene_Geyser, Position(200, 400), 5000);
    game.start();
    for (int number : {near, tied, walledIn, extractor, geyser})
      resourceLedger.insert(game.unit(number), ResourceRecord(game.unit(number)));
    world.homeField = fieldAlongX(1);
    // Marks the third field's own cell, column 60 and row 75, as not reached, though the cells
    // around it are.
    world.homeField[480 / 8][600 / 8] = 1;
  }

  // The ledger is a global keyed by this game's units, so it must be emptied before another test
  // starts a new game.
  void TearDown() override { resourceLedger = ResourceLedger(); }

  ResourceRecord* recordOf(int number) { return resourceLedger.find(game.unit(number)); }

  KnowledgeGame game;
  WorldState world;
  int near = 0;
  int tied = 0;
  int walledIn = 0;
  int extractor = 0;
  int geyser = 0;
};

TEST_F(ClosestResourceGameTest, TheNearestByTheHomeFieldOfTheWantedKind)
{
  struct Row
  {
    const char* name;
    UnitType wanted;
    Position from;
    int expected;
  };
  // The difference of home field values decides. From x = 440, value 57, the first mineral field
  // (52) is 5 away and the second (76) is 19. The third is nearer in a straight line, but its cell
  // is not reached.
  const Row rows[] = {
    {"any mineral type will do", UnitTypes::Resource_Mineral_Field_Type_3, Position(440, 900), near},
    {"the nearer of two mineral fields", UnitTypes::Resource_Mineral_Field, Position(560, 200), tied},
    {"an extractor only as an extractor", UnitTypes::Zerg_Extractor, Position(400, 200), extractor},
    {"a geyser only as a geyser", UnitTypes::Resource_Vespene_Geyser, Position(1200, 400), geyser},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(closestResource(row.wanted, row.from, world), recordOf(row.expected));
  }

  // Raising the first field's cell from 52 to 500 puts it 447 away from the starting point's 53,
  // while the second stays 23 away.
  world.homeField[400 / 8][200 / 8] = 500;
  EXPECT_EQ(closestResource(UnitTypes::Resource_Mineral_Field, Position(410, 200), world), recordOf(tied))
    << "the home field decides, not the straight line";
}

TEST_F(ClosestResourceGameTest, OfEquallyDistantResourcesTheLastInHandleOrderWins)
{
  // Pixel 496 is halfway between 400 and 592: its column 62 has value 64, which is 12 from both 52
  // and 76.
  const Position between(496, 1000);
  ASSERT_EQ(world.fieldDistance(recordOf(near)->position, between),
            world.fieldDistance(recordOf(tied)->position, between));
  // The order of the handles is not known in advance, so the expected winner is worked out with
  // std::less, which orders pointers consistently.
  const bool tiedIsLater = std::less<Unit>()(game.unit(near), game.unit(tied));
  EXPECT_EQ(closestResource(UnitTypes::Resource_Mineral_Field, between, world),
            recordOf(tiedIsLater ? tied : near));
}

TEST_F(ClosestResourceGameTest, ResourcesTheHomeFieldDoesNotReachAreNeverChosen)
{
  // Leaves the walled-in field as the one mineral field in the ledger, 20 pixels from the starting
  // point, so only its cell value can rule it out.
  resourceLedger.erase(game.unit(near));
  resourceLedger.erase(game.unit(tied));
  EXPECT_EQ(closestResource(UnitTypes::Resource_Mineral_Field, Position(480, 620), world), nullptr);
  world.homeField.clear();
  EXPECT_EQ(closestResource(UnitTypes::Zerg_Extractor, Position(1200, 400), world), nullptr);
}

TEST(BuildSiteCheckGameTest, ADroneGoesUnlessAnEnemyArmyStandsBetterPlacedThanTheSite)
{
  const Position site(1200, 1200);
  struct Row
  {
    const char* name;
    UnitType enemyType;
    Position enemyAt;
    bool ownArmy;
    // 0: no home field.
    int fieldStep;
    int hatcheries;
    int nearMineralFields;
    Position home;
    bool targetField;
    bool answer;
  };
  const Position farHome(200, 200);
  // The fifth row, where the answer is no, is the base for the four after it: each changes one
  // value, to one hatchery, 12 mineral fields, half the field step or no own army, and the answer
  // turns to yes. In the first row the marine is 760 pixels from the site, just past the limit; in
  // the third, home is 95 pixels from it.
  const Row rows[] = {
    {"no enemy within 750", UnitTypes::Terran_Marine, Position(1200, 1960), true, 200, 2, 13, farHome, true, true},
    {"only workers within 750", UnitTypes::Terran_SCV, Position(1100, 1200), true, 200, 2, 13, farHome, true, true},
    {"the site is at home", UnitTypes::Terran_Marine, Position(1100, 1200), true, 200, 2, 13, Position(1295, 1200),
     true, true},
    {"the enemy is nearer home than the site", UnitTypes::Terran_Marine, Position(1100, 1200), false, 100, 1, 0,
     farHome, true, false},
    {"the enemy is farther, but nothing presses", UnitTypes::Terran_Marine, Position(1300, 1200), true, 200, 2, 13,
     farHome, true, false},
    {"a single base", UnitTypes::Terran_Marine, Position(1300, 1200), true, 200, 1, 13, farHome, true, true},
    {"few mineral fields", UnitTypes::Terran_Marine, Position(1300, 1200), true, 200, 2, 12, farHome, true, true},
    {"the site is near in the home field", UnitTypes::Terran_Marine, Position(1300, 1200), true, 100, 2, 13, farHome,
     true, true},
    {"the enemy near the site outweighs the own army", UnitTypes::Terran_Marine, Position(1300, 1200), false, 200, 2,
     13, farHome, true, true},
    {"no target field yet: nothing is reached", UnitTypes::Terran_Marine, Position(1300, 1200), false, 100, 1, 0,
     farHome, false, false},
    {"a target field without a home field: nothing is reached", UnitTypes::Terran_Marine, Position(1300, 1200), false,
     0, 1, 0, farHome, true, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    KnowledgeGame game;
    game.scenario.unit(game.foe, row.enemyType, row.enemyAt);
    // The overlord near the enemy gives sight of it. Without that the enemy ledger would be empty,
    // and rows expecting true could pass for the wrong reason.
    game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, row.enemyAt + Position(0, -100));
    if (row.ownArmy)
    {
      for (int i = 0; i < 10; ++i)
        game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300 + 20 * i, 300));
    }
    game.start();
    WorldState world;
    if (row.fieldStep > 0)
      world.homeField = fieldAlongX(row.fieldStep);
    if (row.targetField)
      world.targetField = fieldAlongX(1);
    world.homeOrigin = row.home;
    world.hatcheryCount = row.hatcheries;
    world.nearMineralFields = row.nearMineralFields;
    UnitLedger own = ledgerOf(game.self());
    own.summarize();
    const UnitLedger enemy = ledgerOf(game.enemy());
    ASSERT_EQ(enemy.size(), 1u) << "the enemy is in sight";
    EXPECT_EQ(buildSiteCheck(world, enemy, own, site), row.answer);
  }
}
} // namespace
