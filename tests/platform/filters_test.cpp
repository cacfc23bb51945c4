/*
 * Checks that BWAPI unit filters select the right units, alone and combined, over a small world of
 * fake objects. Before each test the fixture links two opposing players and a neutral one,
 * installs a fake game and registers four units whose type, owner, position and hit points differ
 * enough to tell the filters apart. Most tests turn a filter into a string of unit names, so one
 * comparison shows both missing and extra units; the rest call best-unit filters or radius queries
 * directly.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakePlayer.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace BWAPI;
using namespace BWAPI::Filter;
using quorl::test::FakeGame;
using quorl::test::FakePlayer;
using quorl::test::FakeUnit;

class Filters : public testing::Test
{
protected:
  void SetUp() override
  {
    own.enemy = &foe;
    foe.enemy = &own;
    nature.neutral = true;
    game.selfPlayer = &own;
    game.install();
    drone.hitPoints = 40;
    // The pool is the one unfinished unit, so a completion test can split the units of a single
    // owner.
    pool.completed = false;
    pool.hitPoints = 300;
    marine.hitPoints = 40;
    // Zero hit points give the arithmetic tests a divisor of zero.
    mineral.hitPoints = 0;
    for (FakeUnit* u : all())
      game.units.insert(u);
  }

  // The order here must match the labels in passing(), which pairs the two by index.
  std::vector<FakeUnit*> all() { return {&drone, &pool, &marine, &mineral}; }

  // Names of the units the filter lets through, in a fixed order.
  std::string passing(const UnitFilter& filter)
  {
    std::string names;
    const char* labels[] = {"drone", "pool", "marine", "mineral"};
    int i = 0;
    for (FakeUnit* u : all())
    {
      if (filter(u))
        names += std::string(names.empty() ? "" : " ") + labels[i];
      // Advances for rejected units too; otherwise later units would get the wrong label.
      ++i;
    }
    return names;
  }

  // The players must be declared before the units, whose initialisers take their addresses.
  FakeGame game;
  FakePlayer own;
  FakePlayer foe;
  FakePlayer nature;
  FakeUnit drone{UnitTypes::Zerg_Drone, Position(100, 100), &own};
  FakeUnit pool{UnitTypes::Zerg_Spawning_Pool, Position(300, 300), &own};
  FakeUnit marine{UnitTypes::Terran_Marine, Position(500, 500), &foe};
  FakeUnit mineral{UnitTypes::Resource_Mineral_Field, Position(700, 700), &nature};
};

TEST_F(Filters, ConstantsTestOwnershipTypeAndState)
{
  EXPECT_EQ("drone pool", passing(IsOwned));
  EXPECT_EQ("marine", passing(IsEnemy));
  EXPECT_EQ("drone pool", passing(IsAlly));
  EXPECT_EQ("drone marine", passing(IsWorker || GetType == UnitTypes::Terran_Marine));
  // The mineral field counts as a building here.
  EXPECT_EQ("pool mineral", passing(IsBuilding));
  EXPECT_EQ("mineral", passing(IsMineralField));
  EXPECT_EQ("drone marine mineral", passing(IsCompleted));
  EXPECT_EQ("drone pool marine mineral", passing(Exists));
}

TEST_F(Filters, PredicatesCombineWithAndOrNot)
{
  EXPECT_EQ("drone", passing(IsOwned && IsCompleted));
  EXPECT_EQ("pool", passing(IsOwned && !IsCompleted));
  EXPECT_EQ("drone pool marine", passing(IsOwned || IsEnemy));
  EXPECT_EQ("mineral", passing(!(IsOwned || IsEnemy)));
  EXPECT_EQ("drone", passing(IsOwned && GetType == UnitTypes::Zerg_Drone));
  EXPECT_EQ("pool marine mineral", passing(GetType != UnitTypes::Zerg_Drone));
  // A plain lambda joins the expression as a predicate: the drone's x of 100 is under 200, the
  // pool's 300 is not.
  EXPECT_EQ("drone", passing(IsOwned && [](Unit u) { return u->getPosition().x < 200; }));
  EXPECT_EQ("marine", passing(GetPlayer == static_cast<Player>(&foe)));
  EXPECT_EQ("drone pool marine mineral", passing(CurrentOrder == Orders::PlayerGuard));
}

TEST_F(Filters, ComparisonsAndArithmeticOnValues)
{
  EXPECT_EQ("drone marine", passing(HP == 40));
  EXPECT_EQ("pool", passing(HP > 40));
  EXPECT_EQ("drone pool marine", passing(HP >= 40));
  EXPECT_EQ("mineral", passing(HP < 1));
  // Doubling gives 80, 600, 80 and 0, so just the pool exceeds 100.
  EXPECT_EQ("pool", passing(HP * 2 > 100));
  EXPECT_EQ("drone marine", passing(HP + 10 == 50));
  EXPECT_EQ("drone marine", passing(MaxHP - HP == 0));
  // Dividing by a zero value gives the largest int instead of trapping.
  EXPECT_EQ("mineral", passing(HP_Percent / HP == std::numeric_limits<int>::max()));
  // The drone's centre is at x = 100, so passing this needs its left edge, not its centre.
  EXPECT_EQ("drone", passing(GetLeft < 100 && IsWorker));
}

TEST_F(Filters, AnEmptyFilterStaysEmptyAndGivesWayWhenCombined)
{
  const UnitFilter none = nullptr;
  EXPECT_FALSE(none.isValid());
  // Negating an empty filter leaves it empty rather than making one that accepts everything.
  EXPECT_FALSE((!none).isValid());
  EXPECT_TRUE((none && IsOwned).isValid());
  EXPECT_EQ("drone pool", passing(none && IsOwned));
  EXPECT_EQ("marine", passing(IsEnemy || none));
  EXPECT_FALSE(UnitFilter(PtrUnitFilter(nullptr)).isValid());
}

TEST_F(Filters, LowestAndHighestPickTheBestAndLetTheNextBreakTies)
{
  const BestUnitFilter lowestHp = Lowest<Unit>(HP);
  EXPECT_EQ(&drone, lowestHp(&drone, &pool));
  EXPECT_EQ(&drone, lowestHp(&pool, &drone));
  // Equal values keep the first.
  EXPECT_EQ(&marine, lowestHp(&marine, &drone));
  const BestUnitFilter highestHp = Highest<Unit>(HP);
  EXPECT_EQ(&pool, highestHp(&drone, &pool));

  // Marine and drone tie at 40 hit points, so the second criterion decides: the drone stands
  // further left.
  const BestUnitFilter lowestHpThenLeftmost = Lowest<Unit>(HP) && Lowest<Unit>(GetLeft);
  EXPECT_EQ(&drone, lowestHpThenLeftmost(&marine, &drone));
  EXPECT_EQ(&drone, lowestHpThenLeftmost(&drone, &marine));
  EXPECT_EQ(&drone, lowestHpThenLeftmost(&pool, &drone));
}

TEST_F(Filters, RadiusQueriesApplyThePredicate)
{
  const Unitset owned = game.getUnitsInRadius(Position(0, 0), 2000, IsOwned && IsCompleted);
  ASSERT_EQ(1u, owned.size());
  EXPECT_TRUE(owned.contains(&drone));
  EXPECT_EQ(&marine, game.getClosestUnit(Position(0, 0), IsEnemy));
  // The marine is about 707 pixels from the origin, outside a radius of 100, and the result is
  // null.
  EXPECT_EQ(nullptr, game.getClosestUnit(Position(0, 0), IsEnemy, 100));
}
} // namespace
