// The combat simulation's roster: which units a step visits, and the sleeping
// units it passes over without counting them as waiting.

#include "knowledge/SideRoster.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<SimUnit> attackers(int count)
{
  std::vector<SimUnit> side(static_cast<std::size_t>(count));
  for (SimUnit& unit : side)
    unit.unitType = BWAPI::UnitTypes::Zerg_Zergling;
  return side;
}
} // namespace

TEST(SideRoster, PassesOverSleepersAndForgetsThoseThatLeave)
{
  SideRoster roster;
  const std::vector<SimUnit> side = attackers(4);
  roster.start(side, 0);
  roster.sleep(0);
  roster.sleep(3);
  EXPECT_EQ(roster.sleepingCount(), 2);
  EXPECT_EQ(roster.nextActing(0, 0), 1u);
  // The sleeping last unit moves into the place of the removed one.
  roster.removedBySwap(1);
  EXPECT_EQ(roster.sleepingCount(), 2);
  EXPECT_EQ(roster.nextActing(0, 0), 2u);
  // Left: the awake unit, then the other sleeper.
  roster.removedBySwap(0);
  EXPECT_EQ(roster.sleepingCount(), 1);
  EXPECT_EQ(roster.nextActing(1, 0), 2u);
  roster.erased({1});
  EXPECT_EQ(roster.sleepingCount(), 0);
  EXPECT_EQ(roster.nextActing(0, 0), 0u);
}

TEST(SideRoster, CopiesOfASleeperAreAwake)
{
  SideRoster roster;
  const std::vector<SimUnit> side = attackers(2);
  roster.start(side, 0);
  roster.sleep(0);
  roster.replacedByCopies(0, side[0], 2, 0);
  EXPECT_EQ(roster.sleepingCount(), 0);
  EXPECT_EQ(roster.nextActing(0, 0), 0u);
}
