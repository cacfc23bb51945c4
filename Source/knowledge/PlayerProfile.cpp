/*
 * Brings a player's profile up to date, the own one from the live unit list and another player's
 * from memory. Both paths refresh and summarise the units first, because the tech ledger and the
 * stocks are worked out from that ledger. The own path then evaluates the production model and
 * compares its marginals, while the other path puts estimated shares and stocks straight into the
 * model without computing marginals.
 */
#include "knowledge/PlayerProfile.h"

#include "core/QuorlAIModule.h"
#include "production/UnitChoice.h"

#include <algorithm>

using namespace BWAPI;

namespace
{
// Every this many game seconds the own shares move toward the enemy's.
constexpr int kAdaptationPeriodSeconds = 15;
// An opponent's estimate grows by one worker per base every this many frames.
constexpr double kFramesPerWorker = 300.0;
constexpr double kStartingWorkers = 4.0;
constexpr double kMaxEstimatedWorkers = 85.0;

double clampShare(double share)
{
  // The lower bound also keeps the army share above 0, which estimateShares divides by.
  return std::min(0.95, std::max(0.05, share));
}
} // namespace

void PlayerProfile::updateSelf(const PlayerProfile& enemy)
{
  player = Broodwar->self();
  refreshOwnUnits();
  tech.update(player, units);
  const int economy = units.workerCount * stockValueOf(UnitTypes::Zerg_Drone);
  model.evaluate(units.fightingValue, tech.investment, economy);
  // Holds for every update made during a matching second, second 0 included. It comes after
  // evaluate, so the marginals are recomputed from this update's stocks.
  if (Broodwar->elapsedTime() % kAdaptationPeriodSeconds == 0)
    adaptModel(enemy);
  setPreferenceFlags();
  model.sporeBeatsSunken =
    pickUnitBySimulation({UnitTypes::Zerg_Sunken_Colony, UnitTypes::Zerg_Spore_Colony}, tech.upgradeLevels) ==
    UnitTypes::Zerg_Spore_Colony;
  model.guardianBeatsLurker =
    pickUnitBySimulation({UnitTypes::Zerg_Guardian, UnitTypes::Zerg_Lurker}, tech.upgradeLevels) ==
    UnitTypes::Zerg_Guardian;
}

void PlayerProfile::refreshOwnUnits()
{
  units.addOrRefresh(player->getUnits());
  units.purgeNonUnits();
  // The null test must come first, since exists() is called through the pointer.
  units.eraseIf([](const UnitRecord& record) { return record.unit == nullptr || !record.unit->exists(); });
  units.summarize();
}

void PlayerProfile::adaptModel(const PlayerProfile& enemy)
{
  if (enemy.units.fightingValue > 0)
  {
    model.adaptToward(enemy.model);
    return;
  }
  // Against no army, the learned shares stand; the marginals follow at the
  // next evaluation.
  model.armyShare = armyExponent;
  model.economyShare = economyExponent;
  model.techShare = techExponentFactor;
}

void PlayerProfile::setPreferenceFlags() const
{
  // Exact comparison works because maxMarginal returns one of the three values unchanged; equal
  // marginals raise several flags.
  const double best = model.maxMarginal();
  preferTech = model.techMarginal == best;
  preferArmy = model.armyMarginal == best;
  preferEconomy = model.economyMarginal == best;
}

void PlayerProfile::updateOther(Player p)
{
  player = p;
  units.refreshFromMemory(p);
  units.purgeNonUnits();
  units.summarize();
  tech.update(p, units);
  estimateWorkers();
  estimateShares();
}

void PlayerProfile::estimateWorkers()
{
  if (Broodwar->getFrameCount() == 0)
  {
    estimatedWorkers = kStartingWorkers;
    return;
  }
  // With no depot known one base is still assumed. Three bases add 3 / 300 = 0.01 workers per
  // update.
  const int bases = std::max(units.resourceDepotCount, 1);
  estimatedWorkers = std::min(kMaxEstimatedWorkers, estimatedWorkers + bases / kFramesPerWorker);
}

void PlayerProfile::estimateShares()
{
  const int economy = static_cast<int>(stockValueOf(UnitTypes::Zerg_Drone) * estimatedWorkers);
  const int army = units.fightingValue;
  const int techStock = tech.investment;
  // Adding 1 keeps the ratio defined for empty stocks. An army of 299 against an economy of 99
  // gives 300 / 100 = 3, so an army share of 0.75 and an economy share of 0.25; a tech stock of 60
  // then gives 60 / 100 x 0.25 / 0.75 = 0.2.
  const double ratio = (army + 1.0) / (economy + 1.0);
  model.armyShare = clampShare(ratio / (ratio + 1.0));
  model.economyShare = clampShare(1.0 - model.armyShare);
  model.techShare = clampShare(techStock / (economy + 1.0) * model.economyShare / model.armyShare);
  model.economyStock = economy;
  model.armyStock = army;
  model.techStock = techStock;
}
