// Engagement rules, production counts, reach and command timing on live units.
#include "KnowledgeGame.h"

#include "knowledge/CommandTiming.h"
#include "knowledge/Engagement.h"
#include "knowledge/LedgerQueries.h"
#include "knowledge/LineClear.h"
#include "knowledge/UnitReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace BWAPI;

namespace
{
// The rule looks at types alone, so no game is needed. Carrier, reaver and bunker have no weapon
// of their own in BWAPI's type data, so reading weapons alone would answer false where the table
// expects true.
TEST(EngagementTest, LayerRuleOnTypes)
{
  struct Row
  {
    UnitType attacker;
    UnitType target;
    bool hits;
  };
  const Row rows[] = {
    {UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Mutalisk, false},
    {UnitTypes::Zerg_Zergling, UnitTypes::Terran_Marine, true},
    {UnitTypes::Zerg_Hydralisk, UnitTypes::Zerg_Mutalisk, true},
    {UnitTypes::Zerg_Mutalisk, UnitTypes::Zerg_Drone, true},
    {UnitTypes::Zerg_Scourge, UnitTypes::Zerg_Drone, false},
    {UnitTypes::Protoss_Carrier, UnitTypes::Zerg_Mutalisk, true},
    {UnitTypes::Protoss_Carrier, UnitTypes::Zerg_Drone, true},
    {UnitTypes::Protoss_Reaver, UnitTypes::Zerg_Mutalisk, true},
    {UnitTypes::Terran_Bunker, UnitTypes::Zerg_Mutalisk, true},
    {UnitTypes::Zerg_Drone, UnitTypes::Terran_Barracks, true},
    {UnitTypes::Zerg_Overlord, UnitTypes::Zerg_Drone, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.attacker << " against " << row.target);
    EXPECT_EQ(canTypeHit(row.attacker, row.target), row.hits);
  }
  EXPECT_TRUE(isIneligibleForEngagement(UnitTypes::Critter_Kakaru));
  EXPECT_TRUE(isIneligibleForEngagement(UnitTypes::Special_Power_Generator));
  // Not every special-looking type is left out: an infested command center remains a unit to
  // engage, like a hatchery.
  EXPECT_FALSE(isIneligibleForEngagement(UnitTypes::Zerg_Infested_Command_Center));
  EXPECT_FALSE(isIneligibleForEngagement(UnitTypes::Zerg_Hatchery));
}

TEST(EngagementGameTest, AnUndetectedCloakedUnitCannotBeHit)
{
  KnowledgeGame game;
  const int hydra = game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(300, 300));
  const int wraith = game.scenario.unit(game.foe, UnitTypes::Terran_Wraith, Position(380, 300));
  const int marine = game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(300, 380));
  // The cloak is set by a script on frame 1, and the loop writes through world.unit() because
  // units() is walked by const reference. The test then steps twice, to be past that frame before
  // it looks.
  game.scenario.at(1, [](quorl::engine::World& world) {
    for (const quorl::engine::UnitState& unit : world.units())
    {
      if (unit.type == UnitTypes::Terran_Wraith)
        world.unit(unit.id).cloaked = true;
    }
  });
  game.start();
  game.step(2);
  const Unit wraithUnit = game.unit(wraith);
  ASSERT_TRUE(wraithUnit->exists()) << "a cloaked unit in sight is seen, undetected";
  ASSERT_FALSE(wraithUnit->isDetected());
  const UnitRecord hydraRecord(game.unit(hydra));
  // A hydralisk can hit flyers, so the layer rule would allow this shot. Only the missing
  // detection forbids it, and the marine shows that the hydralisk can otherwise attack.
  EXPECT_FALSE(canHit(hydraRecord, wraithUnit));
  EXPECT_TRUE(canHit(hydraRecord, game.unit(marine)));
  // The same question from the target's side: here the record is the target and the live unit the
  // attacker, and both forms must agree.
  EXPECT_FALSE(canBeHitBy(UnitRecord(wraithUnit), game.unit(hydra)));
  EXPECT_TRUE(canBeHitBy(UnitRecord(game.unit(marine)), game.unit(hydra)));
}

TEST(EngagementGameTest, TheClosestEngageableCanFightTheUnit)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(300, 250));
  // The mutalisk is 100 pixels from the enemy zergling, against 50 for the overlord and 201 for my
  // own zergling. It can hit the zergling but not be hit by it, so one direction is enough to
  // qualify.
  const int mutalisk = game.scenario.unit(game.me, UnitTypes::Zerg_Mutalisk, Position(300, 400));
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300, 501));
  const int zergling = game.scenario.unit(game.foe, UnitTypes::Zerg_Zergling, Position(300, 300));
  game.start();
  const UnitLedger own = ledgerOf(game.self());
  // The overlord is closer, but neither it nor the zergling can hit the other.
  const UnitRecord* closest = closestEngageable(own, game.unit(zergling), 500);
  ASSERT_NE(closest, nullptr);
  EXPECT_EQ(closest->unit, game.unit(mutalisk));
  // One pixel less than the 100 between the centers, and the overlord at 50 still does not
  // qualify.
  EXPECT_EQ(closestEngageable(own, game.unit(zergling), 99), nullptr);
}

TEST(EngagementGameTest, ClosestEngageableByTypeSkipsCrittersAndHarmlessUnits)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(300, 300));
  game.scenario.unit(game.foe, UnitTypes::Zerg_Overlord, Position(310, 300));
  // The critter is neutral, so the enemy's ledger does not hold it and it is inserted by hand
  // below. At 20 pixels it would beat the marine at 200 if critters were not skipped.
  const int critter =
    game.scenario.unit(quorl::engine::Scenario::kNeutral, UnitTypes::Critter_Bengalaas, Position(300, 320));
  const int marine = game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(500, 300));
  game.start();
  UnitLedger ledger = ledgerOf(game.enemy());
  ledger.insert(UnitRecord(game.unit(critter)));
  // The searcher is given as a type and a position, not as a unit. The enemy overlord, only 10
  // pixels away, is passed over because it and a drone cannot hit each other.
  const UnitRecord* closest = closestEngageableByType(ledger, UnitTypes::Zerg_Drone, Position(300, 300), 750);
  ASSERT_NE(closest, nullptr);
  EXPECT_EQ(closest->unit, game.unit(marine));
  // The marine at 200 is now just out of reach, and the nearer overlord and critter must not fill
  // in for it.
  EXPECT_EQ(closestEngageableByType(ledger, UnitTypes::Zerg_Drone, Position(300, 300), 199), nullptr);
}
} // namespace
