/*
 * Checks how the production model turns the army, tech and economy stocks, in that order of
 * arguments, into one marginal value for each. Evaluate stores the stocks, scales the army and
 * economy shares to a sum of 1 and computes the marginals, with a closed gate forcing its marginal
 * to zero. AdaptToward then moves the shares toward another model by the global adaptationRate and
 * recomputes from the stored stocks, so evaluate comes first. The helpers supply gate readings and
 * shares that the cases vary one condition at a time.
 */
#include "knowledge/ProductionModel.h"

#include "core/QuorlAIModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Having no finished army tech building is enough to open the army gate, whatever the supply and
// value readings say. Ten drones and no mineral workers stay below both economy limits.
GateReadings allOpen()
{
  GateReadings readings;
  readings.finishedArmyTechBuildings = 0;
  readings.mineralWorkers = 0;
  readings.nearMineralFields = 8;
  readings.droneCount = 10;
  readings.techWanted = true;
  return readings;
}

// The army gate closes on the supply of 400, which counts only because an army tech building is
// finished. The economy is closed twice over, by 85 drones and by 20 workers on 8 fields.
GateReadings allClosed()
{
  GateReadings readings;
  readings.supplyUsed = 400;
  readings.finishedArmyTechBuildings = 1;
  readings.mineralWorkers = 20;
  readings.nearMineralFields = 8;
  readings.droneCount = 85;
  readings.techWanted = false;
  return readings;
}

// Army and economy already add up to 1, so evaluate leaves these shares unchanged; tech is not
// part of that sum.
ProductionModel halves()
{
  ProductionModel model;
  model.armyShare = 0.5;
  model.economyShare = 0.5;
  model.techShare = 0.5;
  return model;
}

class ProductionModelTest : public testing::Test
{
protected:
  // The rate is a global that some cases set, so it must not carry over into the next one.
  void TearDown() override { adaptationRate = 0.0; }
};

TEST_F(ProductionModelTest, MarginalsOfTheBalancedExample)
{
  ProductionModel model = halves();
  // A tech stock of 1 drops out of every power. Economy and army each give 0.5 x 100^-0.5 x
  // 100^0.5 = 0.5, and tech gives 100^0.5 x 0.25 x 100^0.5 = 25.
  model.evaluate(100.0, 1.0, 100.0, allOpen());
  EXPECT_DOUBLE_EQ(model.economyStock, 100.0);
  EXPECT_DOUBLE_EQ(model.armyStock, 100.0);
  EXPECT_DOUBLE_EQ(model.techStock, 1.0);
  EXPECT_DOUBLE_EQ(model.economyMarginal, 0.5);
  EXPECT_DOUBLE_EQ(model.armyMarginal, 0.5);
  EXPECT_DOUBLE_EQ(model.techMarginal, 25.0);
  EXPECT_DOUBLE_EQ(model.maxMarginal(), 25.0);
}

// Stocks and shares are those of the balanced example, so the gates alone turn 0.5, 0.5 and 25
// into 0.
TEST_F(ProductionModelTest, ClosedGatesZeroTheirMarginals)
{
  ProductionModel model = halves();
  model.evaluate(100.0, 1.0, 100.0, allClosed());
  EXPECT_EQ(model.economyMarginal, 0.0);
  EXPECT_EQ(model.armyMarginal, 0.0);
  EXPECT_EQ(model.techMarginal, 0.0);
  EXPECT_EQ(model.maxMarginal(), 0.0);
}

TEST_F(ProductionModelTest, EvaluateNormalisesArmyAndEconomyButNotTech)
{
  ProductionModel model;
  model.armyShare = 0.3;
  model.economyShare = 0.3;
  model.techShare = 0.7;
  model.evaluate(50.0, 10.0, 200.0, allOpen());
  EXPECT_DOUBLE_EQ(model.armyShare, 0.5);
  EXPECT_DOUBLE_EQ(model.economyShare, 0.5);
  EXPECT_DOUBLE_EQ(model.techShare, 0.7);
}

TEST_F(ProductionModelTest, EconomyGateClosesAtEightyFiveDronesOrSaturatedFields)
{
  struct Row
  {
    int drones;
    int mineralWorkers;
    int nearFields;
    bool open;
  };
  // Rows sit on both sides of each limit: 84 drones against 85, and 16 workers against 17 on 8
  // fields, two to a field. With no fields, zero workers do not exceed zero, so the gate stays
  // open.
  const Row rows[] = {{84, 16, 8, true}, {85, 0, 8, false}, {10, 17, 8, false}, {10, 16, 8, true}, {0, 0, 0, true}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.drones << " drones, " << row.mineralWorkers << " on " << row.nearFields);
    GateReadings readings = allOpen();
    readings.droneCount = row.drones;
    readings.mineralWorkers = row.mineralWorkers;
    readings.nearMineralFields = row.nearFields;
    ProductionModel model = halves();
    EXPECT_EQ(model.economyOpen(readings), row.open);
    model.evaluate(100.0, 1.0, 100.0, readings);
    EXPECT_EQ(model.economyMarginal > 0.0, row.open);
  }
}

TEST_F(ProductionModelTest, ArmyGateWeighsSharesAgainstArmyToDroneValue)
{
  struct Row
  {
    const char* name;
    int supplyUsed;
    double armyValue;
    double droneValue;
    int finishedArmyTech;
    bool open;
  };
  // With a = t = 0.5, a x 5 / t is 5: army worth less than five times the
  // drones opens the gate.
  const Row rows[] = {
    {"army small against drones", 100, 400.0, 100.0, 1, true},
    {"army six times drones", 100, 600.0, 100.0, 1, false},
    {"supply capped", 400, 100.0, 100.0, 1, false},
    {"no army tech finished", 400, 1000.0, 1.0, 0, true},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    GateReadings readings = allOpen();
    readings.supplyUsed = row.supplyUsed;
    // The readings carry logarithms, so a ratio becomes a difference: 400 against 100 is log 4,
    // below log 5, while 600 against 100 is log 6.
    readings.fightingValueLog = std::log(row.armyValue);
    readings.droneValueLog = std::log(row.droneValue);
    readings.finishedArmyTechBuildings = row.finishedArmyTech;
    EXPECT_EQ(halves().armyOpen(readings), row.open);
  }
}

TEST_F(ProductionModelTest, AdaptTowardMovesSharesByTheRateAndRecomputesMarginals)
{
  ProductionModel target;
  target.armyShare = 0.9;
  target.economyShare = 0.1;
  target.techShare = 0.1;
  for (double rate : {0.0, 0.25, 1.0})
  {
    SCOPED_TRACE(rate);
    adaptationRate = rate;
    ProductionModel model = halves();
    model.evaluate(100.0, 1.0, 100.0, allOpen());
    // Impossible values that would survive if adaptToward moved the shares without recomputing the
    // marginals.
    model.economyMarginal = model.armyMarginal = model.techMarginal = -1.0;
    model.adaptToward(target, allOpen());
    EXPECT_DOUBLE_EQ(model.armyShare, 0.5 + 0.4 * rate);
    EXPECT_DOUBLE_EQ(model.economyShare, 0.5 - 0.4 * rate);
    EXPECT_DOUBLE_EQ(model.techShare, 0.5 - 0.4 * rate);
    const double p = model.techShare * model.armyShare;
    // With both stocks at 100 and shares adding up to 1, the powers cancel and leave the bare
    // share. At rate 0.25 the shares are 0.6, 0.4 and 0.4, and the tech marginal is 100 x 0.24 =
    // 24.
    EXPECT_DOUBLE_EQ(model.economyMarginal, model.economyShare);
    EXPECT_DOUBLE_EQ(model.armyMarginal, model.armyShare);
    EXPECT_DOUBLE_EQ(model.techMarginal, std::pow(100.0, model.economyShare) * p * std::pow(100.0, model.armyShare));
  }
}

TEST_F(ProductionModelTest, AdaptTowardClearsWhatIsNotANumber)
{
  adaptationRate = 0.5;
  ProductionModel model = halves();
  // No army and no tech: evaluate leaves infinities and NaNs as IEEE gives them.
  model.evaluate(0.0, 0.0, 100.0, allOpen());
  // A zero stock raised to a negative power is infinite, and infinity times the zero from another
  // stock is not a number.
  EXPECT_TRUE(std::isnan(model.armyMarginal));
  EXPECT_TRUE(std::isnan(model.techMarginal));
  ProductionModel target = halves();
  // Moving toward this target makes the army share itself not a number; it must become 0 before
  // the marginals are computed from it.
  target.armyShare = std::numeric_limits<double>::quiet_NaN();
  model.adaptToward(target, allOpen());
  EXPECT_EQ(model.armyShare, 0.0);
  EXPECT_FALSE(std::isnan(model.economyMarginal));
  EXPECT_FALSE(std::isnan(model.armyMarginal));
  EXPECT_FALSE(std::isnan(model.techMarginal));
}

TEST_F(ProductionModelTest, MaxMarginalTakesTheLargest)
{
  ProductionModel model;
  // Each row holds economy, army, tech and the expected maximum. The largest value takes each
  // place in turn, followed by all zeros and a tie.
  const double cases[][4] = {{3, 1, 2, 3}, {1, 3, 2, 3}, {1, 2, 3, 3}, {0, 0, 0, 0}, {2, 2, 1, 2}};
  for (const auto& row : cases)
  {
    model.economyMarginal = row[0];
    model.armyMarginal = row[1];
    model.techMarginal = row[2];
    EXPECT_EQ(model.maxMarginal(), row[3]);
  }
}
} // namespace
