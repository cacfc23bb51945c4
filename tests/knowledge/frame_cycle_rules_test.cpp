/*
 * Checks the frame cycle's decisions as plain functions, with made-up readings and no game
 * running. The gas rows start from readings under which no rule holds and change only what one
 * case needs, so a wrong answer points at a single rule. The supply, frame time and spacing checks
 * pass their numbers in directly and concentrate on the values at and beside each limit.
 */
#include "core/FrameCycle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The share of 0.5 lies above the target of 0.3, and 500 gas lies above both bank limits tried
// below, 125 and 200. Fields not set here keep their defaults, which must hold no rule either.
GasReadings quiet()
{
  GasReadings readings;
  readings.gasShareTarget = 0.3;
  readings.gasShare = 0.5;
  readings.gas = 500;
  return readings;
}

TEST(GasWantedTest, EachRuleOnItsOwn)
{
  struct Row
  {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*set)(GasReadings&);
    bool wanted;
  };
  const Row rows[] = {
    {"nothing holds", [](GasReadings&) {}, false},
    {"share below target with gas tech wanted",
     [](GasReadings& r) {
       r.gasShareTarget = 0.6;
       r.gasTechWanted = true;
     },
     true},
    {"share below target alone", [](GasReadings& r) { r.gasShareTarget = 0.6; }, false},
    {"share equal to target is not below", [](GasReadings& r) {
       r.gasShareTarget = 0.5;
       r.gasTechWanted = true;
     },
     false},
    {"bank of 99999 share never below target",
     [](GasReadings& r) {
       r.gasShare = 99999.0;
       r.gasShareTarget = 0.9;
       r.gasTechWanted = true;
     },
     false},
    {"gas tech on a small bank",
     [](GasReadings& r) {
       r.gasTechWanted = true;
       r.gas = 124;
     },
     true},
    {"gas tech on 125 gas", [](GasReadings& r) {
       r.gasTechWanted = true;
       r.gas = 125;
     },
     false},
    {"opening with unreserved gas",
     [](GasReadings& r) {
       r.buildQueueEmpty = false;
       r.unreservedGas = 1;
     },
     true},
    {"empty queue never applies the opening rule",
     [](GasReadings& r) { r.unreservedGas = 100; },
     false},
    {"opening with every gas reserved", [](GasReadings& r) { r.buildQueueEmpty = false; }, false},
    {"preferred tech with little gas",
     [](GasReadings& r) {
       r.preferTech = true;
       r.techWanted = true;
       r.gas = 199;
     },
     true},
    {"preferred tech on 200 gas",
     [](GasReadings& r) {
       r.preferTech = true;
       r.techWanted = true;
       r.gas = 200;
     },
     false},
    {"preferred tech with nothing to research",
     [](GasReadings& r) {
       r.preferTech = true;
       r.gas = 0;
     },
     false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    GasReadings readings = quiet();
    row.set(readings);
    EXPECT_EQ(gasWantedBy(readings), row.wanted);
  }
}

TEST(SupplyWantedTest, SlackAboveRatioBelowTheCap)
{
  EXPECT_TRUE(supplyWantedBy(0.5, 0.4, 398));
  EXPECT_FALSE(supplyWantedBy(0.5, 0.5, 100)) << "the comparison is strict";
  EXPECT_FALSE(supplyWantedBy(0.5, 0.6, 100));
  EXPECT_FALSE(supplyWantedBy(0.9, 0.0, 400)) << "200 supply is the cap whatever the ratio";
}

TEST(SlowFrameTest, ThresholdsAreStrictAndIndependent)
{
  struct Row
  {
    double milliseconds;
    int over55ms;
    int over1s;
    int over10s;
  };
  const Row rows[] = {{0.0, 0, 0, 0},     {55.0, 0, 0, 0},    {55.5, 1, 0, 0},    {1000.0, 1, 0, 0},
                      {1200.0, 1, 1, 0},  {10000.0, 1, 1, 0}, {10000.5, 1, 1, 1}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.milliseconds);
    QuorlAIModule module;
    // Starting at 2 shows that the counter is added to, not set: 55.5 ms gives 3, while exactly
    // 55.0 ms leaves 2.
    module.framesOver55ms = 2;
    countFrameTime(module, row.milliseconds);
    EXPECT_EQ(module.framesOver55ms, 2 + row.over55ms);
    EXPECT_EQ(module.framesOver1s, row.over1s);
    EXPECT_EQ(module.framesOver10s, row.over10s);
  }
}
} // namespace

TEST(Spacing, IsTheTruncatedDiagonalPerItemAndSelectsNothingWithoutItems)
{
  const double diagonal = std::sqrt(4096.0 * 4096.0 * 2.0);  // 128 x 128 tiles
  // The diagonal is about 5792.62, so four items give 1448.15, cut to 1448. Seven give 827.52,
  // which rounding would turn into 828.
  EXPECT_EQ(spacingOver(diagonal, 4), 1448);
  EXPECT_EQ(spacingOver(diagonal, 2), 2896);
  EXPECT_EQ(spacingOver(diagonal, 7), 827);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(spacingOver(diagonal, 0), -2147483647 - 1);
}
