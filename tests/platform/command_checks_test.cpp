/*
 * Runs the can...() checks and the commands of fake units in a small Zerg base. A test changes the
 * money, supply, technology or unit state, asks a unit, and compares the answer, the game's last
 * error and the commands the unit has accepted. CommandChecks holds the base. LarvaMorph and
 * IssuedCommand build on it and run tables whose cases arrange the base before trying one morph or
 * one command. The last error is shared by all units of the game, so it has to be read right after
 * the call it belongs to.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakePlayer.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;
using quorl::test::FakePlayer;
using quorl::test::FakeUnit;

// An own Zerg base: a hatchery with one larva, a drone, a spawning pool, a
// hydralisk and a mineral field, an enemy marine; 8/18 supply and the money
// each case sets.
class CommandChecks : public testing::Test
{
public:
  void SetUp() override
  {
    game.selfPlayer = &own;
    game.oneRegion = true;
    game.install();
    own.enemy = &foe;
    nature.neutral = true;
    own.usedSupply = 8;
    own.totalSupply = 18;
    // These calls enter types in the player's counts, which are separate from the unit objects
    // below. The spawning pool is left out on purpose of the default state: the pool unit exists,
    // but requirements for a pool fail until withPool() is called.
    own.own(UnitTypes::Zerg_Hatchery);
    own.own(UnitTypes::Zerg_Larva);
    own.own(UnitTypes::Zerg_Drone);
    own.own(UnitTypes::Zerg_Hydralisk);
    hatchery.larvae.insert(&larva);
    larva.order = Orders::Larva;
    mineral.resources = 1500;
    // The marine is not listed here. Tests reach it by its address alone.
    for (FakeUnit* u : {&hatchery, &larva, &drone, &pool, &hydralisk, &mineral})
      game.units.insert(u);
  }

  void money(int minerals, int gas)
  {
    own.mineralCount = minerals;
    own.gasCount = gas;
  }

  // Changes the player's count only. The pool unit is there from the start, whether or not this is
  // called.
  void withPool() { own.own(UnitTypes::Zerg_Spawning_Pool); }

  Error lastError() const { return game.getLastError(); }

  // Members are built in this order and destroyed in reverse, so the players exist before the
  // units that are given their addresses and outlive them.
  FakeGame game;
  FakePlayer own;
  FakePlayer foe;
  FakePlayer nature;
  FakeUnit hatchery{UnitTypes::Zerg_Hatchery, Position(400, 400), &own};
  FakeUnit larva{UnitTypes::Zerg_Larva, Position(400, 440), &own};
  FakeUnit drone{UnitTypes::Zerg_Drone, Position(300, 300), &own};
  FakeUnit pool{UnitTypes::Zerg_Spawning_Pool, Position(600, 300), &own};
  FakeUnit hydralisk{UnitTypes::Zerg_Hydralisk, Position(500, 500), &own};
  FakeUnit mineral{UnitTypes::Resource_Mineral_Field, Position(200, 400), &nature};
  FakeUnit marine{UnitTypes::Terran_Marine, Position(520, 500), &foe};
};

// One row of the larva table: arrange changes the base, then the larva is asked to morph into the
// given type. For an allowed morph the expected error is None.
struct MorphCase
{
  const char* name;
  std::function<void(CommandChecks&)> arrange;
  UnitType into;
  bool allowed;
  Error error;
};

// Joins the base from CommandChecks with a table row from GetParam(). Each row runs as a test of
// its own with a new base, so changes made by arrange do not carry over.
class LarvaMorph : public CommandChecks, public testing::WithParamInterface<MorphCase>
{
};

TEST_P(LarvaMorph, ChecksPriceSupplyAndRequirements)
{
  const MorphCase& c = GetParam();
  SCOPED_TRACE(c.name);
  // Ample money comes first, so that a row's arrange can lower it again.
  money(1000, 1000);
  c.arrange(*this);
  EXPECT_EQ(c.allowed, larva.canMorph(c.into, true, true));
  // Must stay between the two checks. The hatchery's check below may set the error anew, and this
  // line is about the larva's.
  EXPECT_EQ(c.error, lastError());
  // The hatchery answers for its larva.
  EXPECT_EQ(c.allowed, hatchery.canMorph(c.into));
}

// Supply is counted in halves with 18 in total, and a drone takes 2: from 16 it just fits, from 18
// it does not. An overlord takes none, so it passes with the supply full. A row that expects a
// refusal breaks one condition and leaves the others met, so the error names that condition. The
// unfinished pool raises allCounts alone, which does not satisfy the requirement.
INSTANTIATE_TEST_SUITE_P(
    Table, LarvaMorph,
    testing::Values(
        MorphCase{"drone", [](CommandChecks&) {}, UnitTypes::Zerg_Drone, true, Errors::None},
        MorphCase{"drone one mineral short", [](CommandChecks& t) { t.money(49, 0); }, UnitTypes::Zerg_Drone, false,
                  Errors::Insufficient_Minerals},
        MorphCase{"drone with the supply full", [](CommandChecks& t) { t.own.usedSupply = 18; },
                  UnitTypes::Zerg_Drone, false, Errors::Insufficient_Supply},
        MorphCase{"drone into the last supply", [](CommandChecks& t) { t.own.usedSupply = 16; },
                  UnitTypes::Zerg_Drone, true, Errors::None},
        MorphCase{"overlord with the supply full", [](CommandChecks& t) { t.own.usedSupply = 18; },
                  UnitTypes::Zerg_Overlord, true, Errors::None},
        MorphCase{"zergling pair needs two supply", [](CommandChecks& t) {
                    // The pool is granted so that supply is the only obstacle: a pair takes 2, and
                    // 17 + 2 = 19 is over 18.
                    t.withPool();
                    t.own.usedSupply = 17;
                  },
                  UnitTypes::Zerg_Zergling, false, Errors::Insufficient_Supply},
        MorphCase{"zergling without a pool", [](CommandChecks&) {}, UnitTypes::Zerg_Zergling, false,
                  Errors::Insufficient_Tech},
        MorphCase{"zergling with a pool", [](CommandChecks& t) { t.withPool(); }, UnitTypes::Zerg_Zergling, true,
                  Errors::None},
        MorphCase{"zergling with an unfinished pool",
                  [](CommandChecks& t) { t.own.allCounts[UnitTypes::Zerg_Spawning_Pool] = 1; },
                  UnitTypes::Zerg_Zergling, false, Errors::Insufficient_Tech},
        MorphCase{"hydralisk short of gas",
                  [](CommandChecks& t) {
                    // With the den present and the 75 minerals met exactly, 24 gas is one short of
                    // the price of 25.
                    t.own.own(UnitTypes::Zerg_Hydralisk_Den);
                    t.money(75, 24);
                  },
                  UnitTypes::Zerg_Hydralisk, false, Errors::Insufficient_Gas},
        MorphCase{"a building is not a larva morph", [](CommandChecks&) {}, UnitTypes::Zerg_Spawning_Pool, false,
                  Errors::Incompatible_UnitType},
        MorphCase{"an egg is never made", [](CommandChecks&) {}, UnitTypes::Zerg_Egg, false,
                  Errors::Incompatible_UnitType},
        MorphCase{"the enemy's larva", [](CommandChecks& t) { t.larva.owner = &t.foe; }, UnitTypes::Zerg_Drone, false,
                  Errors::Unit_Not_Owned},
        MorphCase{"a larva no longer there", [](CommandChecks& t) { t.larva.alive = false; },
                  UnitTypes::Zerg_Drone, false, Errors::Unit_Does_Not_Exist}));

TEST_F(CommandChecks, HatcheryMorphsItselfOnlyWhenIdleAndWithItsRequirements)
{
  // Exactly the price of a lair, so the missing pool is the only reason for the first refusal.
  money(150, 100);
  EXPECT_FALSE(hatchery.canMorph(UnitTypes::Zerg_Lair));
  EXPECT_EQ(Errors::Insufficient_Tech, lastError());
  withPool();
  EXPECT_TRUE(hatchery.canMorph(UnitTypes::Zerg_Lair));
  // Being busy blocks the hatchery's own morph but not that of its larvae, so the same building
  // gives different answers depending on the target type.
  hatchery.idle = false;
  EXPECT_FALSE(hatchery.canMorph(UnitTypes::Zerg_Lair));
  EXPECT_EQ(Errors::Unit_Busy, lastError());
  // A busy hatchery still morphs larvae, and answers canMorph() for them.
  EXPECT_TRUE(hatchery.canMorph(UnitTypes::Zerg_Drone));
  EXPECT_TRUE(hatchery.canMorph());
  // Without larvae a busy hatchery has nothing left to morph, so the call without a type turns
  // false as well. The error for the drone speaks of the missing larva, not of the busy building.
  hatchery.larvae.clear();
  EXPECT_FALSE(hatchery.canMorph(UnitTypes::Zerg_Drone));
  EXPECT_EQ(Errors::Unit_Does_Not_Exist, lastError());
  EXPECT_FALSE(hatchery.canMorph());
}

TEST_F(CommandChecks, LurkerNeedsTheAspectAndOnlyTheExtraSupply)
{
  money(50, 100);
  // A lurker takes 4 and the hydralisk already holds 2, so only 2 more are needed: 16 + 2 = 18
  // fits, and 17 + 2 = 19 below does not. Charging the full 4 would already fail here with 20.
  own.usedSupply = 16;
  EXPECT_FALSE(hydralisk.canMorph(UnitTypes::Zerg_Lurker, true, true));
  EXPECT_EQ(Errors::Insufficient_Tech, lastError());
  own.researched.insert(TechTypes::Lurker_Aspect);
  EXPECT_TRUE(hydralisk.canMorph(UnitTypes::Zerg_Lurker, true, true));
  own.usedSupply = 17;
  EXPECT_FALSE(hydralisk.canMorph(UnitTypes::Zerg_Lurker, true, true));
  EXPECT_EQ(Errors::Insufficient_Supply, lastError());
  // Supply is still short at this point, yet the error is about the type: the wrong kind of unit
  // is reported before supply.
  EXPECT_FALSE(drone.canMorph(UnitTypes::Zerg_Lurker, true, true));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
}

TEST_F(CommandChecks, BuildChecksTheBuilderThePriceAndThePlace)
{
  // Pays for a spawning pool at 200 exactly but not for a hatchery at 300.
  money(200, 0);
  game.placementRule = [](TilePosition tile, UnitType, Unit) { return tile.x >= 10; };
  // Without a tile the check covers the builder and the price. The placement rule matters only for
  // the calls that name a tile, where column 12 passes and column 2 does not.
  EXPECT_TRUE(drone.canBuild(UnitTypes::Zerg_Spawning_Pool, true, true));
  EXPECT_TRUE(drone.canBuild(UnitTypes::Zerg_Spawning_Pool, TilePosition(12, 12)));
  EXPECT_FALSE(drone.canBuild(UnitTypes::Zerg_Spawning_Pool, TilePosition(2, 12)));
  EXPECT_EQ(Errors::Unbuildable_Location, lastError());
  // None is not a tile on the map, so it gets an error of its own instead of being treated as a
  // bad building spot.
  EXPECT_FALSE(drone.canBuild(UnitTypes::Zerg_Spawning_Pool, TilePositions::None));
  EXPECT_EQ(Errors::Invalid_Tile_Position, lastError());
  EXPECT_FALSE(drone.canBuild(UnitTypes::Zerg_Hatchery, true, true));
  EXPECT_EQ(Errors::Insufficient_Minerals, lastError());
  EXPECT_FALSE(drone.canBuild(UnitTypes::Zerg_Drone, true, true));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  EXPECT_FALSE(larva.canBuild(UnitTypes::Zerg_Spawning_Pool, true, true));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  // Set last, because a drone that is already constructing is refused even for the pool it could
  // build above.
  drone.constructing = true;
  EXPECT_FALSE(drone.canBuild(UnitTypes::Zerg_Spawning_Pool, true, true));
  EXPECT_EQ(Errors::Unit_Busy, lastError());
}

TEST_F(CommandChecks, UpgradeNeedsTheRightIdleBuildingMoneyAndAFreeLevel)
{
  withPool();
  // The exact price of the upgrade, so the 99 minerals further down are one short.
  money(100, 100);
  EXPECT_TRUE(pool.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_FALSE(hatchery.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  // Each refusal is set up alone. The state from the step before is cleared or restored first,
  // otherwise an earlier condition could supply the error.
  own.upgrading.insert(UpgradeTypes::Metabolic_Boost);
  EXPECT_FALSE(pool.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_EQ(Errors::Currently_Upgrading, lastError());
  own.upgrading.clear();
  // This upgrade has a single level, so level 1 leaves nothing to buy.
  own.upgradeLevels[UpgradeTypes::Metabolic_Boost] = 1;
  EXPECT_FALSE(pool.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_EQ(Errors::Fully_Upgraded, lastError());
  own.upgradeLevels.clear();
  money(99, 100);
  EXPECT_FALSE(pool.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_EQ(Errors::Insufficient_Minerals, lastError());
  money(100, 100);
  pool.idle = false;
  EXPECT_FALSE(pool.canUpgrade(UpgradeTypes::Metabolic_Boost, true));
  EXPECT_EQ(Errors::Unit_Busy, lastError());
  // The call without an upgrade type must also be false while the building is busy.
  EXPECT_FALSE(pool.canUpgrade());
}

TEST_F(CommandChecks, ResearchOnTheBuildingOrItsSuccessorOnce)
{
  money(100, 100);
  EXPECT_TRUE(hatchery.canResearch(TechTypes::Burrowing, true));
  // A lair is what a hatchery becomes, and it keeps the hatchery's research. The check goes by the
  // building asked, so this lair need not be entered in the player's counts.
  FakeUnit lair(UnitTypes::Zerg_Lair, Position(800, 800), &own);
  EXPECT_TRUE(lair.canResearch(TechTypes::Burrowing, true));
  EXPECT_FALSE(pool.canResearch(TechTypes::Burrowing, true));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  own.researched.insert(TechTypes::Burrowing);
  EXPECT_FALSE(hatchery.canResearch(TechTypes::Burrowing, true));
  EXPECT_EQ(Errors::Already_Researched, lastError());

  FakeUnit den(UnitTypes::Zerg_Hydralisk_Den, Position(900, 300), &own);
  // Covers the price of the aspect, which leaves the missing lair as the reason for the refusal.
  money(200, 200);
  EXPECT_FALSE(den.canResearch(TechTypes::Lurker_Aspect, true));
  EXPECT_EQ(Errors::Insufficient_Tech, lastError());
  // Here it is the player's count that matters, unlike above: the den needs a lair to be owned,
  // not a particular lair unit.
  own.own(UnitTypes::Zerg_Lair);
  EXPECT_TRUE(den.canResearch(TechTypes::Lurker_Aspect, true));
  EXPECT_TRUE(den.canResearch());
}

TEST_F(CommandChecks, AttackNeedsAWeapon)
{
  FakeUnit overlord(UnitTypes::Zerg_Overlord, Position(50, 50), &own);
  EXPECT_TRUE(drone.canAttack());
  EXPECT_TRUE(hydralisk.canAttack(PositionOrUnit(Position(900, 900))));
  EXPECT_FALSE(overlord.canAttack());
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  EXPECT_FALSE(larva.canAttack());
  // Hides the fixture's marine of the same name for the rest of this test.
  FakeUnit marine(UnitTypes::Terran_Marine, Position(520, 500), &foe);
  EXPECT_TRUE(hydralisk.canAttack(PositionOrUnit(&marine)));
  // A scout flies and a drone's weapon reaches ground units only. The drone can attack in general,
  // so the error concerns this target and not the drone's type.
  FakeUnit scout(UnitTypes::Protoss_Scout, Position(520, 500), &foe);
  EXPECT_FALSE(drone.canAttack(PositionOrUnit(&scout)));
  EXPECT_EQ(Errors::Unable_To_Hit, lastError());
}

TEST_F(CommandChecks, IssuedCommandsPassTheirChecksOrAreRefused)
{
  // The calls below build on one another and share one base, so their order matters. Refused calls
  // are mixed in to show at the end that they leave no trace in the accepted list.
  withPool();
  money(1000, 1000);
  EXPECT_TRUE(drone.move(Position(100, 100)));
  EXPECT_FALSE(larva.move(Position(100, 100)));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  EXPECT_TRUE(drone.gather(&mineral));
  EXPECT_FALSE(drone.gather(&pool));
  EXPECT_EQ(Errors::Incompatible_UnitType, lastError());
  EXPECT_FALSE(drone.returnCargo());
  EXPECT_EQ(Errors::Insufficient_Ammo, lastError());
  // Returning cargo is refused with empty hands, so the flag is set before the second try.
  drone.carryingMinerals = true;
  EXPECT_TRUE(drone.returnCargo());
  EXPECT_TRUE(drone.stop());
  EXPECT_FALSE(pool.stop());
  EXPECT_FALSE(drone.burrow());
  EXPECT_EQ(Errors::Insufficient_Tech, lastError());
  own.researched.insert(TechTypes::Burrowing);
  EXPECT_TRUE(drone.burrow());
  EXPECT_FALSE(drone.unburrow());
  // Accepting the burrow command only records it. The unit's state does not change by itself, so
  // the test sets the flag before unburrow() can pass and before move() is refused for a burrowed
  // unit.
  drone.burrowed = true;
  EXPECT_TRUE(drone.unburrow());
  EXPECT_FALSE(drone.move(Position(100, 100)));
  EXPECT_EQ(Errors::Incompatible_State, lastError());

  // Move, gather, return cargo, stop, burrow and unburrow make six. The refused calls in between
  // add nothing.
  ASSERT_EQ(6u, drone.accepted.size());
  EXPECT_EQ(UnitCommandTypes::Move, drone.accepted[0].getType());
  EXPECT_EQ(UnitCommandTypes::Gather, drone.accepted[1].getType());
  EXPECT_EQ(&mineral, drone.accepted[1].getTarget());
  EXPECT_TRUE(larva.accepted.empty());
}

TEST_F(CommandChecks, BuildWithoutATileTrainsAndAttackClampsThePosition)
{
  // Exactly the price of one drone.
  money(50, 0);
  EXPECT_TRUE(hatchery.build(UnitTypes::Zerg_Drone));
  ASSERT_EQ(1u, hatchery.accepted.size());
  // A build call without a tile is recorded as Train, so code that reads the accepted commands
  // must not expect Build here.
  EXPECT_EQ(UnitCommandTypes::Train, hatchery.accepted[0].getType());
  EXPECT_EQ(UnitTypes::Zerg_Drone, hatchery.accepted[0].getUnitType());

  EXPECT_TRUE(hydralisk.attack(Position(-40, 99999)));
  ASSERT_EQ(1u, hydralisk.accepted.size());
  EXPECT_EQ(UnitCommandTypes::Attack_Move, hydralisk.accepted[0].getType());
  // Each coordinate is clamped to the map by itself: -40 becomes 0, and 99999 becomes 64 * 32 - 1
  // = 2047, the last pixel of a side of 64 tiles.
  EXPECT_EQ(Position(0, 64 * 32 - 1), hydralisk.accepted[0].getTargetPosition());
}

TEST_F(CommandChecks, GroupCommandsReachEveryMember)
{
  Unitset group;
  group.insert(&drone);
  group.insert(&hydralisk);
  EXPECT_TRUE(group.move(Position(64, 64)));
  ASSERT_EQ(1u, drone.accepted.size());
  ASSERT_EQ(1u, hydralisk.accepted.size());
  EXPECT_EQ(Position(64, 64), hydralisk.accepted[0].getTargetPosition());
  // The recorded command names the member that received it, so one group order ends up as a
  // separate command for each unit.
  EXPECT_EQ(&hydralisk, hydralisk.accepted[0].getUnit());
}
// One row of the command table: arrange prepares the base, issue gives one command and returns its
// answer. The recorded type is compared only for accepted rows, so refused rows carry None as a
// filler.
struct IssueCase
{
  const char* name;
  std::function<void(CommandChecks&)> arrange;
  std::function<bool(CommandChecks&)> issue;
  bool accepted;
  Error error;
  UnitCommandType recorded;
};

// Gives each row of IssueCase its own fresh base, in the same way as LarvaMorph.
class IssuedCommand : public CommandChecks, public testing::WithParamInterface<IssueCase>
{
};

// Every command the module gives, once accepted and once refused: the
// refusal answers false, sets the error and records nothing.
TEST_P(IssuedCommand, IsAcceptedOnlyWhenItsCheckPasses)
{
  const IssueCase& c = GetParam();
  SCOPED_TRACE(c.name);
  money(1000, 1000);
  c.arrange(*this);
  // A row may command any of these five units, so the accepted commands are summed over all of
  // them. That also catches a command that lands on the wrong unit.
  std::size_t before = 0;
  for (FakeUnit* u : {&hatchery, &larva, &drone, &pool, &hydralisk})
    before += u->accepted.size();
  EXPECT_EQ(c.accepted, c.issue(*this));
  // Read before anything else is asked, since a further check could replace the error.
  EXPECT_EQ(c.error, lastError());
  std::size_t after = 0;
  // The base is new and a row issues one command, so at most one unit has an entry and the loop
  // cannot pick the wrong one. Rows that issued several commands would need another way to find
  // the latest.
  UnitCommandType last = UnitCommandTypes::None;
  for (FakeUnit* u : {&hatchery, &larva, &drone, &pool, &hydralisk})
  {
    after += u->accepted.size();
    if (!u->accepted.empty())
      last = u->accepted.back().getType();
  }
  // An accepted command adds exactly one entry and a refused one adds none, so both a lost and a
  // doubled command fail here.
  EXPECT_EQ(before + (c.accepted ? 1 : 0), after);
  if (c.accepted)
  {
    EXPECT_EQ(c.recorded, last);
  }
}

// The arrange step for rows that need no change to the base.
void nothing(CommandChecks&) {}

// Rows run with 1000 minerals and 1000 gas unless arrange lowers them. For the overlord 99
// minerals are one short of its price. The lurker row changes the hydralisk's type in place and
// leaves Burrowing unresearched, because a lurker can burrow without it. The unfinished and the
// enemy-owned drone are refused even a plain stop, but with different errors.
INSTANTIATE_TEST_SUITE_P(
    Table, IssuedCommand,
    testing::Values(
        IssueCase{"attack move", nothing, [](CommandChecks& t) { return t.hydralisk.attack(Position(50, 50)); }, true,
                  Errors::None, UnitCommandTypes::Attack_Move},
        IssueCase{"attack move without a weapon", nothing,
                  [](CommandChecks& t) { return t.larva.attack(Position(50, 50)); }, false,
                  Errors::Incompatible_UnitType, UnitCommandTypes::None},
        IssueCase{"attack an enemy", nothing,
                  [](CommandChecks& t) { return t.hydralisk.attack(&t.marine); }, true, Errors::None, UnitCommandTypes::Attack_Unit},
        IssueCase{"attack a unit that is gone", [](CommandChecks& t) { t.marine.alive = false; },
                  [](CommandChecks& t) { return t.hydralisk.attack(&t.marine); }, false, Errors::Unit_Does_Not_Exist, UnitCommandTypes::None},
        IssueCase{"build a pool", [](CommandChecks& t) {
                    // A rule has to be given for the build to pass. The next row leaves it unset,
                    // and there the same tile is refused as unbuildable.
                    t.game.placementRule = [](TilePosition, UnitType, Unit) { return true; };
                  },
                  [](CommandChecks& t) { return t.drone.build(UnitTypes::Zerg_Spawning_Pool, TilePosition(20, 20)); },
                  true, Errors::None, UnitCommandTypes::Build},
        IssueCase{"build where it cannot stand", nothing,
                  [](CommandChecks& t) { return t.drone.build(UnitTypes::Zerg_Spawning_Pool, TilePosition(20, 20)); },
                  false, Errors::Unbuildable_Location, UnitCommandTypes::None},
        IssueCase{"morph a larva", nothing, [](CommandChecks& t) { return t.larva.morph(UnitTypes::Zerg_Overlord); },
                  true, Errors::None, UnitCommandTypes::Morph},
        IssueCase{"morph a larva without money", [](CommandChecks& t) { t.money(99, 0); },
                  [](CommandChecks& t) { return t.larva.morph(UnitTypes::Zerg_Overlord); }, false,
                  Errors::Insufficient_Minerals, UnitCommandTypes::None},
        IssueCase{"research", nothing, [](CommandChecks& t) { return t.hatchery.research(TechTypes::Burrowing); }, true,
                  Errors::None, UnitCommandTypes::Research},
        IssueCase{"research at the wrong building", nothing,
                  [](CommandChecks& t) { return t.pool.research(TechTypes::Burrowing); }, false,
                  Errors::Incompatible_UnitType, UnitCommandTypes::None},
        IssueCase{"upgrade", [](CommandChecks& t) { t.withPool(); },
                  [](CommandChecks& t) { return t.pool.upgrade(UpgradeTypes::Metabolic_Boost); }, true, Errors::None,
                  UnitCommandTypes::Upgrade},
        IssueCase{"upgrade while busy", [](CommandChecks& t) {
                    // The pool is counted and the money is ample, so being busy is the only reason
                    // left for the refusal.
                    t.withPool();
                    t.pool.idle = false;
                  },
                  [](CommandChecks& t) { return t.pool.upgrade(UpgradeTypes::Metabolic_Boost); }, false,
                  Errors::Unit_Busy, UnitCommandTypes::None},
        IssueCase{"right click the ground", nothing,
                  [](CommandChecks& t) { return t.drone.rightClick(Position(70, 70)); }, true, Errors::None,
                  UnitCommandTypes::Right_Click_Position},
        IssueCase{"right click a mineral", nothing, [](CommandChecks& t) { return t.drone.rightClick(&t.mineral); },
                  true, Errors::None, UnitCommandTypes::Right_Click_Unit},
        IssueCase{"right click with a pool", nothing,
                  [](CommandChecks& t) { return t.pool.rightClick(Position(70, 70)); }, false,
                  Errors::Incompatible_State, UnitCommandTypes::None},
        IssueCase{"lurker burrows without the research",
                  [](CommandChecks& t) { t.hydralisk.type = UnitTypes::Zerg_Lurker; },
                  [](CommandChecks& t) { return t.hydralisk.burrow(); }, true, Errors::None,
                  UnitCommandTypes::Burrow},
        IssueCase{"an unfinished unit takes no orders", [](CommandChecks& t) { t.drone.completed = false; },
                  [](CommandChecks& t) { return t.drone.stop(); }, false, Errors::Incompatible_State,
                  UnitCommandTypes::None},
        IssueCase{"the enemy's unit takes no orders", [](CommandChecks& t) { t.drone.owner = &t.foe; },
                  [](CommandChecks& t) { return t.drone.stop(); }, false, Errors::Unit_Not_Owned,
                  UnitCommandTypes::None}));
} // namespace
