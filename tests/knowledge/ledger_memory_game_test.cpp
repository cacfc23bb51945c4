// The ledger's memory of enemy units that went out of sight.
#include "KnowledgeGame.h"

#include "knowledge/UnitLedger.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
// Visibility is asked per build tile of 32 pixels, so the pixel position is divided down: (300,
// 200) becomes tile (9, 6).
bool tileVisible(Position p)
{
  return Broodwar->isVisible(p.x / 32, p.y / 32);
}

// A zergling of Me watches from (200, 200); the foe's units start in its
// sight, are recorded, and are then taken out of sight.
class LedgerMemoryTest : public testing::Test
{
protected:
  // The map is a parameter so that a derived fixture can run the same helpers on other terrain.
  // The default of 64 by 64 tiles spans 2048 pixels a side.
  explicit LedgerMemoryTest(quorl::engine::MapData map = quorl::engine::Scenario::flatMap(64, 64))
    : game(std::move(map))
  {
    game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(200, 200));
  }

  // Returns the scenario's number for the unit, not a BWAPI handle or id. The other helpers turn
  // that number into a handle through the game, and startAndRecord() picks up the foe's units
  // placed before it.
  int foeUnit(UnitType type, Position at) { return game.scenario.unit(game.foe, type, at); }

  // Runs after all units are placed, since it records what the enemy's unit list holds at that
  // moment. The ledger must not be empty, or the later lookups would have nothing to find.
  void startAndRecord()
  {
    game.start();
    for (Unit unit : game.enemy()->getUnits())
      ledger.insert(UnitRecord(unit));
    ASSERT_FALSE(ledger.empty());
  }

  // Moves the foe's unit far away, out of every sight, and lets vision catch up.
  void takeAway(int number)
  {
    // (1800, 1800) is still on the 2048 pixel map but far from the watcher at (200, 200). The step
    // is needed because sight only catches up when the game advances.
    game.run->world().moveUnit(game.run->unitId(number), Position(1800, 1800));
    game.step(1);
    ASSERT_FALSE(game.unit(number)->exists());
  }

  // Returns a reference into the ledger, so tests can plant a velocity, type or position that the
  // next refresh will work from. The unit must already have been recorded.
  UnitRecord& recordOf(int number)
  {
    UnitRecord* record = ledger.find(game.unit(number));
    EXPECT_NE(record, nullptr);
    return *record;
  }

  KnowledgeGame game;
  UnitLedger ledger;
};

TEST_F(LedgerMemoryTest, AUnitMissingFromItsVisibleSpotLosesTrustButStays)
{
  const int marine = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  startAndRecord();
  takeAway(marine);
  // The case rests on this: the remembered spot is in view and visibly empty, which is what costs
  // the record its trust. The last known position is kept all the same.
  ASSERT_TRUE(tileVisible(Position(300, 200)));
  ledger.refreshFromMemory(game.enemy());
  const UnitRecord& record = recordOf(marine);
  EXPECT_FALSE(record.positionValid);
  EXPECT_EQ(record.position, Position(300, 200));
  EXPECT_EQ(ledger.size(), 1u);
}

TEST_F(LedgerMemoryTest, AnUnseenUnitIsCarriedForwardWhileItsPredictedSpotIsOutOfSight)
{
  const int marine = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  startAndRecord();
  takeAway(marine);
  // The whole velocity is added once to the remembered position: 300 + 300 gives x = 600, which
  // the next line checks is out of sight.
  recordOf(marine).velocityX = 300;
  ASSERT_FALSE(tileVisible(Position(600, 200)));
  ledger.refreshFromMemory(game.enemy());
  EXPECT_TRUE(recordOf(marine).positionValid);
  EXPECT_EQ(recordOf(marine).position, Position(600, 200));
  // Its new spot is out of sight: nothing more is known.
  ledger.refreshFromMemory(game.enemy());
  // The second refresh must not add the velocity again, which would put the marine at x = 900.
  EXPECT_TRUE(recordOf(marine).positionValid);
  EXPECT_EQ(recordOf(marine).position, Position(600, 200));
}

TEST_F(LedgerMemoryTest, APredictionOffTheMapLosesTrust)
{
  const int marine = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  startAndRecord();
  takeAway(marine);
  // The prediction is y = 200 - 300 = -100, above the map's top edge. The record gives up its
  // trust but keeps the old position rather than storing one that is off the map.
  recordOf(marine).velocityY = -300;
  ledger.refreshFromMemory(game.enemy());
  EXPECT_FALSE(recordOf(marine).positionValid);
  EXPECT_EQ(recordOf(marine).position, Position(300, 200));
}

TEST_F(LedgerMemoryTest, AVisibleUnitIsRefreshedFromTheGame)
{
  const int marine = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  startAndRecord();
  // A move of 10 pixels each way keeps the marine in the zergling's sight, so the refresh copies
  // the live position instead of predicting one.
  game.run->world().moveUnit(game.run->unitId(marine), Position(310, 210));
  game.step(1);
  ledger.refreshFromMemory(game.enemy());
  EXPECT_EQ(recordOf(marine).position, Position(310, 210));
  EXPECT_TRUE(recordOf(marine).positionValid);
}

TEST_F(LedgerMemoryTest, GeysersAndUnknownTypesAreNeverTrusted)
{
  const int first = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  const int second = foeUnit(UnitTypes::Terran_Marine, Position(200, 300));
  // The third marine keeps its real type and is the control: it shows that the types planted
  // below, and not the shared setup, cost the other two their trust.
  const int third = foeUnit(UnitTypes::Terran_Marine, Position(250, 250));
  startAndRecord();
  for (int number : {first, second, third})
  {
    takeAway(number);
    // Remembered somewhere out of sight, where nothing else would change it.
    recordOf(number).position = Position(1500, 200);
  }
  // If this spot were in view, its emptiness alone could clear the trust and the type rule would
  // go untested.
  ASSERT_FALSE(tileVisible(Position(1500, 200)));
  recordOf(first).type = UnitTypes::Unknown;
  recordOf(second).type = UnitTypes::Resource_Vespene_Geyser;
  ledger.refreshFromMemory(game.enemy());
  EXPECT_FALSE(recordOf(first).positionValid);
  EXPECT_FALSE(recordOf(second).positionValid);
  EXPECT_TRUE(recordOf(third).positionValid);
}

// Walk tiles around (600, 200) are unwalkable: a flyer may be predicted over
// them, a ground unit may not.
quorl::engine::MapData mapWithAHole()
{
  quorl::engine::MapData map = quorl::engine::Scenario::flatMap(64, 64);
  // Walk tiles are 8 pixels wide, so the hole covers x from 512 to 703 and y from 128 to 255. Both
  // predictions of the test below, (600, 200) and (600, 180), fall on walk tiles inside it: (75,
  // 25) and (75, 22).
  for (int y = 16; y < 32; ++y)
  {
    for (int x = 64; x < 88; ++x)
      map.walkable[static_cast<std::size_t>(y * map.walkWidth() + x)] = 0;
  }
  return map;
}

// GoogleTest builds a fixture through its default constructor, so a test that needs another map
// needs a fixture of its own to pass it on.
class LedgerMemoryOverHoleTest : public LedgerMemoryTest
{
protected:
  LedgerMemoryOverHoleTest()
    : LedgerMemoryTest(mapWithAHole())
  {
  }
};

TEST_F(LedgerMemoryOverHoleTest, OnlyFlyersArePredictedOverUnwalkableGround)
{
  const int marine = foeUnit(UnitTypes::Terran_Marine, Position(300, 200));
  const int wraith = foeUnit(UnitTypes::Terran_Wraith, Position(300, 180));
  startAndRecord();
  takeAway(marine);
  takeAway(wraith);
  ASSERT_FALSE(Broodwar->isWalkable(600 / 8, 200 / 8));
  recordOf(marine).velocityX = 300;
  recordOf(wraith).velocityX = 300;
  ledger.refreshFromMemory(game.enemy());
  // A blocked ground prediction is dropped whole: position and trust both stay as they were. This
  // differs from a prediction off the map, which costs the trust.
  EXPECT_EQ(recordOf(marine).position, Position(300, 200));
  EXPECT_TRUE(recordOf(marine).positionValid) << "an impossible prediction changes nothing";
  EXPECT_EQ(recordOf(wraith).position, Position(600, 180));
  EXPECT_TRUE(recordOf(wraith).positionValid);
}
} // namespace
