// The combat simulation's rules on small hand-built fights.

#include "combat_armies.h"
#include "combat_reference_simulation.h"

#include "knowledge/CombatSimulation.h"

#include "core/QuorlAIModule.h"
#include "knowledge/UnitLedger.h"
#include "production/UnitChoice.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>
#include <string>

using namespace BWAPI;

namespace
{
// Ledger keys that are never dereferenced, in address order.
Unit handle(int i)
{
  // The addresses rise with the index, so a higher key sorts later. i has to stay between 0 and
  // 63.
  static std::max_align_t handles[64];
  return reinterpret_cast<Unit>(&handles[i]);
}

// The key is set before the record goes into a ledger, as find looks records up by unit. Callers
// may still adjust the returned record, for example its hitPoints or positionValid.
UnitRecord& keyedRecord(RecordStore& store, UnitType type, Position position, int key)
{
  UnitRecord& record = addRecord(store, type, position);
  record.unit = handle(key);
  return record;
}

// A unit that neither attacks nor regenerates: a target for the damage rules.
SimUnit dummy(int hitPoints, int armor, UnitSizeType size)
{
  // The damage fields keep their defaults. Terran units get neither the Zerg health regeneration
  // nor the Protoss shield recharge, so the points change only by hits and the expected values
  // come out exact.
  SimUnit unit;
  unit.unitType = UnitTypes::Terran_Civilian;
  unit.health = unit.maxHealth = hitPoints * 256;
  unit.armor = armor;
  unit.unitSize = size;
  return unit;
}

// A unit that only hits ground, from any range, never moving.
SimUnit gun(int damage, DamageType type, int cooldown = 10)
{
  SimUnit unit;
  unit.unitType = UnitTypes::Terran_Civilian;
  unit.health = unit.maxHealth = 100 * 256;
  unit.groundDamage = damage;
  unit.groundDamageType = type;
  unit.groundCooldown = cooldown;
  unit.groundMaxRange = 1000 * 1000;
  return unit;
}

// damage, armor and shieldArmor are whole points, while shields, healthAfter and shieldsAfter are
// 256ths, so a row has to multiply these by 256.
struct DamageCase
{
  const char* name;
  int damage;
  DamageType type;
  UnitSizeType size;
  int armor;
  int shields;
  int shieldArmor;
  int healthAfter;
  int shieldsAfter;
};

class Damage : public ::testing::TestWithParam<DamageCase>
{
};

// The gun hits exactly once, at a target of 100 points standing on the same spot. That target
// neither hits back nor regenerates, so whatever is missing afterwards is the one hit.
TEST_P(Damage, FollowsShieldsArmorAndSize)
{
  const DamageCase& row = GetParam();
  CombatSimulation simulation;
  simulation.sideA.push_back(gun(row.damage, row.type));
  SimUnit target = dummy(100, row.armor, row.size);
  target.shields = row.shields;
  target.maxShields = row.shields;
  target.shieldArmor = row.shieldArmor;
  simulation.sideB.push_back(target);
  simulation.step();
  ASSERT_EQ(simulation.sideB.size(), 1u);
  EXPECT_EQ(simulation.sideB[0].health, row.healthAfter);
  EXPECT_EQ(simulation.sideB[0].shields, row.shieldsAfter);
  EXPECT_TRUE(simulation.changed);
}

// Some rows worked out. Three quarters: 20 * 3 / 4 = 15 off 100. Armor before size: (20 - 2) / 2 =
// 9, where halving first would give 8. Half a point: 1 - 5 is negative and becomes 128/256. Broken
// shields: 3 of the 5 go to the shields, armor stops 1 of the other 2, and 1 reaches the health.
INSTANTIATE_TEST_SUITE_P(
  Hits, Damage,
  ::testing::Values(DamageCase{"ExplosiveHalvedOnSmall", 20, DamageTypes::Explosive, UnitSizeTypes::Small, 0, 0, 0,
                               90 * 256, 0},
                    DamageCase{"ExplosiveThreeQuartersOnMedium", 20, DamageTypes::Explosive, UnitSizeTypes::Medium, 0,
                               0, 0, 85 * 256, 0},
                    DamageCase{"ExplosiveWholeOnLarge", 20, DamageTypes::Explosive, UnitSizeTypes::Large, 0, 0, 0,
                               80 * 256, 0},
                    DamageCase{"ConcussiveQuarteredOnLarge", 20, DamageTypes::Concussive, UnitSizeTypes::Large, 0, 0,
                               0, 95 * 256, 0},
                    DamageCase{"ConcussiveHalvedOnMedium", 20, DamageTypes::Concussive, UnitSizeTypes::Medium, 0, 0,
                               0, 90 * 256, 0},
                    DamageCase{"ArmorComesOffBeforeSize", 20, DamageTypes::Explosive, UnitSizeTypes::Small, 2, 0, 0,
                               91 * 256, 0},
                    DamageCase{"NormalMinusArmor", 5, DamageTypes::Normal, UnitSizeTypes::Small, 1, 0, 0, 96 * 256, 0},
                    DamageCase{"AtLeastHalfAPoint", 1, DamageTypes::Normal, UnitSizeTypes::Small, 5, 0, 0,
                               100 * 256 - 128, 0},
                    DamageCase{"ShieldsTakeTheHit", 5, DamageTypes::Normal, UnitSizeTypes::Small, 1, 10 * 256, 0,
                               100 * 256, 5 * 256},
                    DamageCase{"ShieldArmorSoftensTheHit", 5, DamageTypes::Normal, UnitSizeTypes::Small, 1, 10 * 256,
                               1, 100 * 256, 6 * 256},
                    DamageCase{"BrokenShieldsPassTheRestOn", 5, DamageTypes::Normal, UnitSizeTypes::Small, 1, 3 * 256,
                               0, 99 * 256, 0},
                    DamageCase{"ExactlyTheShieldsLeaveNothingToPassOn", 5, DamageTypes::Normal, UnitSizeTypes::Small,
                               1, 5 * 256, 0, 100 * 256, 0}),
  [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(CombatStep, ZerglingWearsDownAZealotsShieldsFirst)
{
  RecordStore store;
  CombatSimulation simulation;
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 0, 0));
  SimUnit zealot = simUnit(store, UnitTypes::Protoss_Zealot, 0, 0);
  zealot.groundDamage = 0;
  simulation.sideB.push_back(zealot);
  simulation.step();
  // One hit of 5 on the shields, then the shields' recharge of 7/256.
  EXPECT_EQ(simulation.sideB[0].shields, 55 * 256 + 7);
  EXPECT_EQ(simulation.sideB[0].health, 100 * 256);

  // The first hit left a cooldown of 8 - 1 = 7; without the reset the zergling would only wait.
  // With the shields gone, armor takes 1 of the 5: 100 - 4 = 96.
  simulation.sideB[0].shields = 0;
  simulation.sideA[0].cooldownRemaining = 0;
  simulation.step();
  EXPECT_EQ(simulation.sideB[0].health, 96 * 256);
}

// The three targets all lie 30 away, 900 squared. However the search goes through the list, the
// tie has to fall to the lowest index, as the strict comparison in findTarget decides it.
TEST(CombatStep, EqualDistancesGoToTheFirstInTheList)
{
  CombatSimulation simulation;
  simulation.sideA.push_back(gun(5, DamageTypes::Normal));
  for (int dx : {30, -30, 0})
  {
    SimUnit target = dummy(50, 0, UnitSizeTypes::Small);
    target.x = dx;
    target.y = dx == 0 ? 30 : 0;
    simulation.sideB.push_back(target);
  }
  simulation.step();
  EXPECT_EQ(simulation.sideB[0].health, 45 * 256);
  EXPECT_EQ(simulation.sideB[1].health, 50 * 256);
  EXPECT_EQ(simulation.sideB[2].health, 50 * 256);
}

// The two nearest are out of bounds for the tank: it has no weapon against the flyer at distance
// 0, and 63 is inside its minimum range of 64. The third lies between 64 and 384, and explosive
// damage of 70 hits a large unit in full.
TEST(CombatStep, TargetsOnlyWhatTheWeaponsReach)
{
  RecordStore store;
  CombatSimulation simulation;
  SimUnit tank = simUnit(store, UnitTypes::Terran_Siege_Tank_Siege_Mode, 0, 0);
  simulation.sideA.push_back(tank);
  SimUnit flyer = dummy(100, 0, UnitSizeTypes::Large);
  flyer.flying = true;
  simulation.sideB.push_back(flyer);
  SimUnit tooNear = dummy(100, 0, UnitSizeTypes::Large);
  tooNear.x = 63;
  simulation.sideB.push_back(tooNear);
  SimUnit reachable = dummy(100, 0, UnitSizeTypes::Large);
  reachable.x = 300;
  simulation.sideB.push_back(reachable);
  simulation.step();
  EXPECT_EQ(simulation.sideB[0].health, 100 * 256);
  EXPECT_EQ(simulation.sideB[1].health, 100 * 256);
  EXPECT_EQ(simulation.sideB[2].health, 100 * 256 - (70 - 0) * 256);
}

// maxHealth tells the targets apart. x equals the hit points, so the one with 10 is nearest and
// dies; the 30 moves from the end into slot 0, which gives 30, 20.
TEST(CombatStep, AKilledUnitIsReplacedByTheLast)
{
  CombatSimulation simulation;
  simulation.sideA.push_back(gun(50, DamageTypes::Normal));
  for (int hitPoints : {10, 20, 30})
  {
    SimUnit target = dummy(hitPoints, 0, UnitSizeTypes::Small);
    target.x = hitPoints;
    simulation.sideB.push_back(target);
  }
  simulation.step();
  ASSERT_EQ(simulation.sideB.size(), 2u);
  EXPECT_EQ(simulation.sideB[0].maxHealth, 30 * 256);
  EXPECT_EQ(simulation.sideB[1].maxHealth, 20 * 256);
}

// The bunker is nearest and dies. The other unit, last in the list, takes slot 0 first, and only
// then are the marines appended as 1 and 2. They are derived from the bunker: a tile less range
// (192 to 160 with shells, 160 to 128 without), four times the cooldown, the same position and
// record.
TEST(CombatStep, AKilledBunkerReleasesTwoMarines)
{
  for (const bool shells : {false, true})
  {
    SCOPED_TRACE(shells ? "with shells" : "without shells");
    RecordStore store;
    const UpgradeLevels levels = {{UpgradeTypes::U_238_Shells, shells ? 1 : 0}};
    CombatSimulation simulation;
    simulation.sideA.push_back(gun(500, DamageTypes::Normal));
    SimUnit bunker = simUnit(store, UnitTypes::Terran_Bunker, 10, 0, levels);
    simulation.sideB.push_back(bunker);
    SimUnit other = dummy(50, 0, UnitSizeTypes::Small);
    other.x = 400;
    simulation.sideB.push_back(other);
    simulation.step();
    ASSERT_EQ(simulation.sideB.size(), 3u);
    EXPECT_EQ(simulation.sideB[0].maxHealth, 50 * 256);
    for (std::size_t i = 1; i < 3; ++i)
    {
      const SimUnit& marine = simulation.sideB[i];
      EXPECT_EQ(marine.unitType, UnitTypes::Terran_Marine);
      // Side B acts after side A, so the marines are not shot at in the step of their release and
      // still have full health.
      EXPECT_EQ(marine.health, 40 * 256);
      EXPECT_EQ(marine.maxHealth, 40 * 256);
      EXPECT_EQ(marine.armor, 0);
      EXPECT_EQ(marine.groundMaxRange, shells ? 160 * 160 : 128 * 128);
      EXPECT_EQ(marine.airMaxRange, marine.groundMaxRange);
      EXPECT_EQ(marine.groundCooldown, bunker.groundCooldown * 4);
      EXPECT_EQ(marine.airCooldown, bunker.airCooldown * 4);
      EXPECT_EQ(marine.x, 10);
      EXPECT_EQ(marine.record, bunker.record);
    }
  }
}

TEST(CombatStep, AttackingUphillWaitsTwiceTheCooldown)
{
  struct Case
  {
    int attacker;
    int target;
    int cooldownAfterStep;
  };
  // A hit sets 10, or 20 when the attacker stands lower, and the end of the step takes off 1.
  // Level ground and downhill cost 10. An elevation of -1 on either side turns the doubling off,
  // even for -1 against 1.
  for (const Case& row : {Case{0, 1, 19}, Case{1, 1, 9}, Case{2, 1, 9}, Case{-1, 1, 9}, Case{0, -1, 9}})
  {
    SCOPED_TRACE(std::to_string(row.attacker) + " against " + std::to_string(row.target));
    CombatSimulation simulation;
    SimUnit attacker = gun(1, DamageTypes::Normal, 10);
    attacker.elevation = row.attacker;
    simulation.sideA.push_back(attacker);
    SimUnit target = dummy(50, 0, UnitSizeTypes::Small);
    target.elevation = row.target;
    simulation.sideB.push_back(target);
    simulation.step();
    EXPECT_EQ(simulation.sideA[0].cooldownRemaining, row.cooldownAfterStep);
  }
}

// The first zergling's nearest target is 100 away, beyond its range of 15. The second is off by 3
// on both axes: 18 squared, below its squared speed of about 30.1, so it lands on the target and
// attacks in the same step.
TEST(CombatStep, MovesTowardATargetOutOfRangeOrOntoOneWithinAStep)
{
  RecordStore store;
  CombatSimulation simulation;
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 0, 0));
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 300, 3));
  simulation.sideB.push_back(dummy(50, 0, UnitSizeTypes::Small));
  simulation.sideB.back().x = 100;
  simulation.sideB.push_back(dummy(50, 0, UnitSizeTypes::Small));
  simulation.sideB.back().x = 303;
  simulation.step();
  // 5.49 pixels along the x axis, truncated.
  EXPECT_EQ(simulation.sideA[0].x, 5);
  EXPECT_EQ(simulation.sideA[0].y, 0);
  // Within one step: onto the target, and the hit follows.
  EXPECT_EQ(simulation.sideA[1].x, 303);
  EXPECT_EQ(simulation.sideA[1].y, 0);
  EXPECT_EQ(simulation.sideB[1].health, 45 * 256);
}

TEST(CombatStep, MedicsHealOrganicUnitsOncePerStep)
{
  RecordStore store;
  CombatSimulation simulation;
  SimUnit marine = simUnit(store, UnitTypes::Terran_Marine, 50, 0);
  marine.health = 10 * 256;
  SimUnit vulture = simUnit(store, UnitTypes::Terran_Vulture, 5, 0);
  vulture.health = 10 * 256;
  simulation.sideA = {simUnit(store, UnitTypes::Terran_Medic, 0, 0), simUnit(store, UnitTypes::Terran_Medic, 0, 0),
                      vulture, marine};
  simulation.sideA[2].groundDamage = simulation.sideA[3].groundDamage = simulation.sideA[3].airDamage = 0;
  simulation.sideB.push_back(dummy(50, 0, UnitSizeTypes::Small));
  simulation.sideB.back().x = 5000;
  simulation.step();
  // The vulture at 5 is nearer to the medics than the marine at 50 but isn't organic, so it is
  // passed over.
  EXPECT_EQ(simulation.sideA[3].health, 10 * 256 + 150);
  EXPECT_EQ(simulation.sideA[2].health, 10 * 256);
  EXPECT_EQ(simulation.sideA[0].x, 50);
  // The only organic patient was already healed: the second medic stays.
  EXPECT_EQ(simulation.sideA[1].x, 0);
  EXPECT_FALSE(simulation.sideA[3].healedThisStep);
}

TEST(CombatStep, SuicideUnitsHitOnceWithinReachAndAreUsedUp)
{
  RecordStore store;
  CombatSimulation simulation;
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Scourge, 0, 0));
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Scourge, 1000, 0));
  simulation.sideA.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 2000, 0));
  // The zergling shows how the gap closes. Moving the last unit into it, as is done for killed
  // units, would put the zergling in front of the second scourge.
  simulation.sideA[2].groundDamage = 0;
  SimUnit mutalisk = simUnit(store, UnitTypes::Zerg_Mutalisk, 6, 0);
  mutalisk.groundDamage = mutalisk.airDamage = 0;
  simulation.sideB.push_back(mutalisk);
  simulation.step();
  ASSERT_EQ(simulation.sideA.size(), 2u);
  // The second scourge moved up into the first one's place and walked.
  EXPECT_EQ(simulation.sideA[0].unitType, UnitTypes::Zerg_Scourge);
  // The speed of 6.67 is cut to 6. The first scourge, 6 away from the mutalisk, was within one
  // step and hit at once.
  EXPECT_EQ(simulation.sideA[0].x, 1000 - 6);
  EXPECT_EQ(simulation.sideA[1].unitType, UnitTypes::Zerg_Zergling);
  // 120 - 110 leaves 10 points, then the end of the step adds 4/256 of Zerg regeneration.
  EXPECT_EQ(simulation.sideB[0].health, 120 * 256 - 110 * 256 + 4);
}

// The infested terran goes off on the civilian at its feet, wounded, with a
// medic on its point behind it in the list: the medic must heal the wounded
// marine further on, on a small side and on one large enough to be packed.
TEST(CombatStep, AUnitThatWentOffIsNoPatientLaterInTheHalfStep)
{
  for (const int bystanders : {0, 20})
  {
    SCOPED_TRACE(std::to_string(bystanders) + " bystanders");
    RecordStore store;
    CombatSimulation simulation;
    SimUnit infested = simUnit(store, UnitTypes::Zerg_Infested_Terran, 0, 0);
    infested.health = 10 * 256;
    SimUnit marine = simUnit(store, UnitTypes::Terran_Marine, 100, 0);
    marine.health = 10 * 256;
    marine.groundDamage = marine.airDamage = 0;
    simulation.sideA = {infested, simUnit(store, UnitTypes::Terran_Medic, 0, 0), marine};
    for (int i = 0; i < bystanders; ++i)
    {
      // Far off, unhurt and not organic, the vultures only add to the count; the medic has no
      // reason to pick one.
      simulation.sideA.push_back(simUnit(store, UnitTypes::Terran_Vulture, 3000, 40 * i));
      simulation.sideA.back().groundDamage = 0;
    }
    simulation.sideB.push_back(dummy(500, 0, UnitSizeTypes::Small));
    simulation.step();
    ASSERT_EQ(simulation.sideA[0].unitType, UnitTypes::Terran_Medic);
    EXPECT_EQ(simulation.sideA[0].x, 100);
    EXPECT_EQ(simulation.sideA[1].health, 10 * 256 + 150);
  }
}

// The zergling is wounded so that a step would show, as it would regenerate 4. The run has to
// return before the first one.
TEST(CombatRun, StopsAtOnceWhenASideIsEmpty)
{
  RecordStore store;
  CombatSimulation simulation;
  SimUnit zergling = simUnit(store, UnitTypes::Zerg_Zergling, 10, 20);
  zergling.health = 20 * 256;
  simulation.sideA.push_back(zergling);
  simulation.run();
  EXPECT_EQ(simulation.sideA[0].health, 20 * 256);
  EXPECT_FALSE(simulation.changed);
}

TEST(CombatRun, StopsAfterAStepInWhichNothingHappens)
{
  RecordStore store;
  CombatSimulation simulation;
  SimUnit zergling = simUnit(store, UnitTypes::Zerg_Zergling, 0, 0);
  zergling.health = 20 * 256;
  simulation.sideA.push_back(zergling);
  simulation.sideB.push_back(simUnit(store, UnitTypes::Zerg_Overlord, 50, 0));
  simulation.run();
  // The zergling cannot hit the overlord: one step of regeneration only.
  EXPECT_EQ(simulation.sideA[0].health, 20 * 256 + 4);
  EXPECT_FALSE(simulation.changed);
}

TEST(CombatRun, UnitsThatCanHitNothingLeftDoNotKeepItGoing)
{
  RecordStore store;
  CombatSimulation simulation;
  SimUnit zergling = simUnit(store, UnitTypes::Zerg_Zergling, 0, 0);
  zergling.health = 20 * 256;
  simulation.sideA.push_back(zergling);
  // The overlord has no weapon; once the marine is dead the zergling, waiting
  // out its cooldown meanwhile, has nothing left it can hit.
  simulation.sideB.push_back(simUnit(store, UnitTypes::Zerg_Overlord, 0, 0));
  SimUnit marine = simUnit(store, UnitTypes::Terran_Marine, 0, 0);
  marine.health = 256;
  simulation.sideB.push_back(marine);
  CombatSimulation plain = simulation;
  simulation.run();
  referenceRun(plain);
  ASSERT_EQ(simulation.sideB.size(), 1u);
  // The zergling kills the marine in step 1, waits seven steps while its cooldown goes from 7 to
  // 0, and finds no target in step 9. That makes nine regenerations, 36 in all, where 96 steps
  // would give 384. A run may cut the waiting short but must still grant its regeneration.
  EXPECT_EQ(simulation.sideA[0].health, plain.sideA[0].health);
  EXPECT_LT(simulation.sideA[0].health, 20 * 256 + 96 * 4);
  EXPECT_FALSE(simulation.changed);
}

TEST(CombatRun, LastsAtMostNinetySixSteps)
{
  RecordStore store;
  CombatSimulation simulation;
  // A suicide unit that cannot move still counts as acting every step.
  SimUnit stuck = simUnit(store, UnitTypes::Zerg_Infested_Terran, 0, 0);
  // With speed 0 the unit never arrives, so only the limit ends the run. Its regeneration counts
  // the steps: 96 * 4 = 384. Starting at 10 points leaves room below the maximum, which would
  // otherwise hide the count.
  stuck.speed = stuck.speedSquared = 0.0f;
  stuck.health = 10 * 256;
  simulation.sideA.push_back(stuck);
  simulation.sideB.push_back(dummy(50, 0, UnitSizeTypes::Small));
  simulation.sideB.back().x = 500;
  simulation.run();
  EXPECT_EQ(simulation.sideA[0].health, 10 * 256 + 96 * 4);
}

struct LedgerPair
{
  RecordStore store;
  UnitLedger own;
  UnitLedger enemy;
};

TEST(ApplyResults, WritesSurvivingValuesAndZeroesTheRest)
{
  LedgerPair ledgers;
  UnitRecord& bunkerRecord = keyedRecord(ledgers.store, UnitTypes::Terran_Bunker, Position(0, 0), 1);
  UnitRecord& absent = keyedRecord(ledgers.store, UnitTypes::Terran_Marine, Position(0, 0), 2);
  absent.projectedValue = 77;
  ledgers.enemy.insert(bunkerRecord);
  ledgers.enemy.insert(absent);
  UnitRecord* inLedger = ledgers.enemy.find(handle(1));
  // Two units on one record, as after a bunker's death: both are marines of 40 points, one whole
  // and one down to 10.
  SimUnit first = buildSimUnit(*inLedger, Position(0, 0), {});
  first.unitType = UnitTypes::Terran_Marine;
  first.health = first.maxHealth = 40 * 256;
  SimUnit second = first;
  second.health = 10 * 256;
  CombatSimulation::applyResults(ledgers.enemy, {first, second});
  // The later unit in the list decides: 200 * 10 / 40 = 50. A sum would give 250, the larger of
  // the two 200.
  EXPECT_EQ(ledgers.enemy.find(handle(1))->projectedValue, 200 / 4);
  // 77 was set beforehand, so this shows that a record without a unit in the list is written as 0
  // and not left alone.
  EXPECT_EQ(ledgers.enemy.find(handle(2))->projectedValue, 0);

  applyResults(ledgers.enemy, {});
  EXPECT_EQ(ledgers.enemy.find(handle(1))->projectedValue, 0);
}

TEST(ResultTests, ProjectedLossAtHalfTheStockValue)
{
  struct Case
  {
    int frames;
    int smoothed;
    bool loss;
  };
  // The limit is inclusive and sinks as frames grow: 100 at 0 frames, 50 at 48, 0 at 96. These
  // points fit stock value * (96 - frames) / 96.
  for (const Case& row : {Case{48, 50, true}, Case{48, 51, false}, Case{48, 0, true}, Case{0, 100, true},
                          Case{0, 101, false}, Case{96, 0, true}, Case{96, 1, false}})
  {
    SCOPED_TRACE(std::to_string(row.frames) + " frames, " + std::to_string(row.smoothed));
    UnitRecord record(UnitTypes::Zerg_Drone);
    ASSERT_EQ(record.stockValue, 100);
    record.smoothedProjectedValue = row.smoothed;
    EXPECT_EQ(hasProjectedLoss(record, row.frames), row.loss);
  }
}

TEST(ResultTests, WinsAProjectedFightByLosingLessOrKeepingMore)
{
  struct Case
  {
    int fightingA;
    int keptA;
    int fightingB;
    int keptB;
    bool wins;
  };
  // Losses count as shares of what fought. Keeping 100 of 200 against 50 of 100 ties in share and
  // is won by keeping more; in the mirrored row A loses 50 against 100 and still doesn't win. Two
  // empty sides, or an empty A, give no win. Comparing the shares of the 100000 rows by
  // cross-multiplying reaches 10,000,000,000, more than 32 bits hold.
  for (const Case& row : {Case{100, 80, 100, 50, true}, Case{100, 10, 100, 90, false}, Case{200, 100, 100, 50, true},
                          Case{100, 50, 200, 100, false}, Case{0, 0, 0, 0, false}, Case{0, 0, 100, 0, false},
                          Case{100000, 1, 100000, 0, true}, Case{100000, 50000, 90000, 60000, false}})
  {
    SCOPED_TRACE(std::to_string(row.fightingA) + "/" + std::to_string(row.keptA) + " against " +
                 std::to_string(row.fightingB) + "/" + std::to_string(row.keptB));
    UnitLedger a;
    UnitLedger b;
    a.fightingValue = row.fightingA;
    a.smoothedProjectedFightingValue = row.keptA;
    b.fightingValue = row.fightingB;
    b.smoothedProjectedFightingValue = row.keptB;
    EXPECT_EQ(winsProjectedFight(a, b), row.wins);
  }
}

TEST(FillingSimulations, AddsOnlyFightingRecordsInKeyOrderWithTheSeededJitter)
{
  LedgerPair ledgers;
  // The keys go in as 3, 1, 2, 4, and only 1 and 3 come out, in that order. The drone is no
  // fighting unit, and the mutalisk, which is one, has no valid position.
  keyedRecord(ledgers.store, UnitTypes::Zerg_Hydralisk, Position(900, 900), 3);
  keyedRecord(ledgers.store, UnitTypes::Zerg_Zergling, Position(500, 600), 1);
  keyedRecord(ledgers.store, UnitTypes::Zerg_Drone, Position(0, 0), 2);
  keyedRecord(ledgers.store, UnitTypes::Zerg_Mutalisk, Position(0, 0), 4).positionValid = false;
  for (const UnitRecord& record : ledgers.store)
    ledgers.own.insert(record);

  CombatSimulation simulation;
  simulation.addJittered(ledgers.own, true, {});
  ASSERT_EQ(simulation.sideA.size(), 2u);
  EXPECT_TRUE(simulation.sideB.empty());

  struct Expected
  {
    UnitType type;
    Position position;
  };
  const Expected expected[] = {{UnitTypes::Zerg_Zergling, Position(500, 600)},
                               {UnitTypes::Zerg_Hydralisk, Position(900, 900)}};
  for (std::size_t i = 0; i < 2; ++i)
  {
    const double speed = expected[i].type.topSpeed();
    // A fresh generator for each unit: the jitter starts again from the same seed and doesn't
    // depend on how many units were added before. Only the bounds differ, 21 for the zergling and
    // 14 for the hydralisk, whose 4 * 3.66 = 14.64 is cut.
    std::mt19937 generator(5489);
    std::uniform_int_distribution<int> draw(static_cast<int>(-4.0 * speed), static_cast<int>(4.0 * speed));
    const int dx = draw(generator);
    const int dy = draw(generator);
    EXPECT_EQ(simulation.sideA[i].unitType, expected[i].type);
    EXPECT_EQ(simulation.sideA[i].x, expected[i].position.x + dx);
    EXPECT_EQ(simulation.sideA[i].y, expected[i].position.y + dy);
  }

  CombatSimulation still;
  still.addAtSpawn(ledgers.own, false, {});
  ASSERT_EQ(still.sideB.size(), 2u);
  for (const SimUnit& unit : still.sideB)
    EXPECT_EQ(Position(unit.x, unit.y), CombatSimulation::spawnPoint(false));
  CombatSimulation::addAt(ledgers.own, still.sideA, Position(40, 50), {});
  ASSERT_EQ(still.sideA.size(), 2u);
  EXPECT_EQ(Position(still.sideA[1].x, still.sideA[1].y), Position(40, 50));
  // The free function has to match the member: it appends as well, so the new units are at 2 and
  // 3.
  addAt(ledgers.own, still.sideA, Position(60, 70), {});
  ASSERT_EQ(still.sideA.size(), 4u);
  EXPECT_EQ(Position(still.sideA[3].x, still.sideA[3].y), Position(60, 70));
  EXPECT_EQ(spawnPoint(true), still.spawnPoint(true));
  EXPECT_EQ(still.survivingValue(still.sideA[0]), survivingValue(still.sideA[0]));
}

TEST(FillingSimulations, RefreshFillsBothAndWritesTheProjections)
{
  LedgerPair ledgers;
  keyedRecord(ledgers.store, UnitTypes::Zerg_Zergling, Position(100, 100), 1);
  keyedRecord(ledgers.store, UnitTypes::Terran_Marine, Position(110, 100), 2).hitPoints = 1;
  ledgers.own.insert(ledgers.store[0]);
  ledgers.enemy.insert(ledgers.store[1]);
  CombatSimulation combat;
  CombatSimulation still;
  // A leftover unit: the sizes below come out as 1 only if refreshSimulations empties the
  // simulations first.
  combat.sideA.push_back(dummy(1, 0, UnitSizeTypes::Small));
  refreshSimulations(combat, still, ledgers.own, {}, ledgers.enemy, {});
  // still is filled but not fought, so both units are there; in combat the marine with 1 hit point
  // has died.
  EXPECT_EQ(still.sideA.size(), 1u);
  EXPECT_EQ(still.sideB.size(), 1u);
  EXPECT_EQ(combat.sideA.size(), 1u);
  EXPECT_TRUE(combat.sideB.empty());
  EXPECT_EQ(ledgers.enemy.find(handle(2))->projectedValue, 0);
  EXPECT_GT(ledgers.own.find(handle(1))->projectedValue, 0);
}

TEST(PickUnitBySimulation, ChoosesTheCandidateThatFightsBest)
{
  RecordStore store;
  CombatSimulation base;
  EXPECT_EQ(pickUnitBySimulation(base, {}, {}), UnitTypes::None);
  // Against nobody each candidate scores its stock value: a tie goes to the
  // smaller type id.
  EXPECT_EQ(pickUnitBySimulation(base, {UnitTypes::Zerg_Overlord, UnitTypes::Zerg_Drone}, {}),
            UnitTypes::Zerg_Drone);

  const std::set<UnitType> colonies = {UnitTypes::Zerg_Sunken_Colony, UnitTypes::Zerg_Spore_Colony};
  // Mutalisks fly, and of the two colonies only the spore colony can hit flyers; the zerglings
  // further down can be hit only by the sunken colony. The candidates stay the same, so the enemy
  // alone turns the choice.
  for (int i = 0; i < 3; ++i)
    base.sideB.push_back(simUnit(store, UnitTypes::Zerg_Mutalisk, 0, 0));
  EXPECT_EQ(pickUnitBySimulation(base, colonies, {}), UnitTypes::Zerg_Spore_Colony);
  base.sideB.clear();
  for (int i = 0; i < 6; ++i)
    base.sideB.push_back(simUnit(store, UnitTypes::Zerg_Zergling, 0, 0));
  EXPECT_EQ(pickUnitBySimulation(base, colonies, {}), UnitTypes::Zerg_Sunken_Colony);
  // The base simulation is copied, never changed.
  EXPECT_EQ(base.sideB.size(), 6u);
  EXPECT_TRUE(base.sideA.empty());
}
} // namespace

TEST(SpawnPoint, LiesInTheSquaresOfHalfTheWorldStatesStartSpacing)
{
  // worldState is shared, so the spacing is put back at the end. The checks are EXPECTs, which
  // don't leave the test early and skip that.
  const int saved = worldState.startSpacing;
  struct Case
  {
    int startSpacing;
    int low;
    int high;
  };
  // high is half the spacing: 2897 / 2 is cut to 1448, and a negative spacing gives 0, so the
  // draw's bounds are not reversed. The last value is the smallest int, written as a difference
  // because 2147483648 doesn't fit an int.
  for (const Case c : {Case{1448, 0, 724}, Case{2897, 0, 1448}, Case{-2147483647 - 1, 0, 0}})
  {
    SCOPED_TRACE(c.startSpacing);
    worldState.startSpacing = c.startSpacing;
    std::mt19937 generator(5489);
    std::uniform_int_distribution<int> draw(c.low, c.high);
    const int x = draw(generator);
    const int y = draw(generator);
    EXPECT_EQ(CombatSimulation::spawnPoint(false), Position(x, y));
    const int h = c.high;
    // Both sides use the same seeded draw, so the two points differ by exactly h on each axis.
    // With a spacing of 1448 the enemy lies within 0 to 724 and the own side within 724 to 1448.
    EXPECT_EQ(CombatSimulation::spawnPoint(true), Position(x + h, y + h)) << "the own side's square starts at h";
  }
  worldState.startSpacing = saved;
}
