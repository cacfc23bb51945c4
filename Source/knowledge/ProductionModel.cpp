/*
 * Computes the marginal returns of army, economy and tech from the stored shares and stocks, and
 * multiplies each by a gate of 1 or 0. Both evaluate and adaptToward end in computeMarginals; the
 * overloads without readings take a fresh snapshot first.
 */
#include "knowledge/ProductionModel.h"

#include "core/QuorlAIModule.h"

#include <cmath>

namespace
{
// Drones beyond this many are never wanted.
constexpr int kDroneCap = 85;
// 200 supply in doubled units.
constexpr int kSupplyCap = 400;

double gate(bool open)
{
  return open ? 1.0 : 0.0;
}

void zeroIfNotANumber(double& value)
{
  if (std::isnan(value))
    value = 0.0;
}
} // namespace

void ProductionModel::evaluate(double army, double tech, double economy)
{
  evaluate(army, tech, economy, readGateReadings());
}

void ProductionModel::evaluate(double army, double tech, double economy, const GateReadings& readings)
{
  economyStock = economy;
  armyStock = army;
  techStock = tech;
  // Shares of 0.6 and 0.2 become 0.75 and 0.25. The tech share stays out of the sum because it is
  // only a factor on the army share.
  const double sum = armyShare + economyShare;
  armyShare = armyShare / sum;
  economyShare = economyShare / sum;
  computeMarginals(readings);
}

void ProductionModel::adaptToward(const ProductionModel& other)
{
  adaptToward(other, readGateReadings());
}

void ProductionModel::adaptToward(const ProductionModel& other, const GateReadings& readings)
{
  // Each call closes a fixed fraction of the gap: at a rate of 0.1, a share of 0.5 facing 0.7
  // becomes 0.52.
  armyShare += (other.armyShare - armyShare) * adaptationRate;
  economyShare += (other.economyShare - economyShare) * adaptationRate;
  techShare += (other.techShare - techShare) * adaptationRate;
  // Cleared before the marginals are computed, or one bad share would spread into them. The
  // marginals need their own pass because empty stocks can produce 0 / 0; infinities are left as
  // they are.
  zeroIfNotANumber(armyShare);
  zeroIfNotANumber(economyShare);
  zeroIfNotANumber(techShare);
  computeMarginals(readings);
  zeroIfNotANumber(economyMarginal);
  zeroIfNotANumber(armyMarginal);
  zeroIfNotANumber(techMarginal);
}

void ProductionModel::computeMarginals(const GateReadings& readings)
{
  const double a = armyShare;
  const double e = economyShare;
  const double p = techShare * armyShare;
  const double A = armyStock;
  const double E = economyStock;
  const double T = techStock;
  // (A / E)^a equals A^a x E^(e - 1) when a + e = 1. With A = 400, E = 100, both shares 0.5 and a
  // tech factor of 1, the economy marginal is 2 x 0.5 = 1 and the army marginal 0.5 x 0.5 = 0.25.
  economyMarginal = std::pow(A / E, a) * std::pow(T, p) * e * gate(economyOpen(readings));
  armyMarginal = std::pow(E / A, e) * a * std::pow(T, p) * gate(armyOpen(readings));
  techMarginal = std::pow(E, e) * p * std::pow(T, p - 1.0) * std::pow(A, a) * gate(readings.techWanted);
}

double ProductionModel::maxMarginal() const
{
  double largest = economyMarginal;
  if (armyMarginal > largest)
    largest = armyMarginal;
  if (techMarginal > largest)
    largest = techMarginal;
  return largest;
}

bool ProductionModel::armyOpen() const
{
  return armyOpen(readGateReadings());
}

bool ProductionModel::armyOpen(const GateReadings& readings) const
{
  if (readings.finishedArmyTechBuildings <= 0)
    return true;
  // The exponentials turn the logarithms back into values. An army share of 0.4 and a tech share
  // of 0.5 give a limit of 4, so the gate closes once the fighting value reaches four times the
  // drone value.
  return readings.supplyUsed < kSupplyCap &&
         armyShare * 5.0 / techShare > std::exp(readings.fightingValueLog) / std::exp(readings.droneValueLog);
}

bool ProductionModel::economyOpen() const
{
  return economyOpen(readGateReadings());
}

bool ProductionModel::economyOpen(const GateReadings& readings) const
{
  // Eight mineral fields keep the gate open up to and including 16 workers.
  return readings.mineralWorkers <= 2 * readings.nearMineralFields && readings.droneCount < kDroneCap;
}
