// The module's heartbeat: every frame it brings the knowledge up to date,
// takes the module-wide decisions production reads, and on command frames
// times the frame for the history line.
#include "core/FrameCycle.h"

#include <BWAPI.h>

#include <chrono>
#include <climits>
#include <cmath>

using namespace BWAPI;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kSupplyCap = 400;
constexpr double kSlowFrameMs = 55.0;
constexpr double kVerySlowFrameMs = 1000.0;
constexpr double kStalledFrameMs = 10000.0;

Player neutralPlayer()
{
  for (Player player : Broodwar->getPlayers())
  {
    if (player->isNeutral())
      return player;
  }
  return nullptr;
}

void updatePlayerModels()
{
  enemyProfile.updateOther(Broodwar->enemy());
  if (const Player neutral = neutralPlayer())
    neutralProfile.updateOther(neutral);
  selfProfile.updateSelf(enemyProfile);
}

// The map's own mineral fields and geysers, as they stand on the first frame.
ResourceLedger staticResources()
{
  return merge(ResourceLedger(Broodwar->getStaticMinerals()), ResourceLedger(Broodwar->getStaticGeysers()));
}

// An opening whose next step needs gas while the module has no extractor
// would wait for ever: it is abandoned.
void checkOpening(BuildQueue& queue)
{
  if (queue.isEmpty())
  {
    queue.exhausted = true;
    return;
  }
  if (queue.frontGasPrice() > 0 && worldState.censusCount(UnitTypes::Zerg_Extractor) == 0)
    queue.clear();
}

void updateSpacings()
{
  const double width = 32.0 * Broodwar->mapWidth();
  const double height = 32.0 * Broodwar->mapHeight();
  const double diagonal = std::sqrt(width * width + height * height);
  worldState.startSpacing = spacingOver(diagonal, Broodwar->getStartLocations().size());
  worldState.candidateSpacing = spacingOver(diagonal, worldState.expansionCandidates.size());
}

GasReadings readGas(const QuorlAIModule& module, Player self)
{
  GasReadings readings;
  readings.gasShareTarget = module.gasShareTarget;
  readings.gasShare = worldState.gasShare();
  readings.preferTech = preferTech;
  readings.gas = self->gas();
  readings.buildQueueEmpty = module.buildQueue.isEmpty();
  readings.unreservedGas = module.reserve.unreservedGas();
  return readings;
}
} // namespace

bool gasWantedBy(const GasReadings& r)
{
  return (r.gasShareTarget > r.gasShare && r.gasTechWanted) || (r.gasTechWanted && r.gas < 125) ||
         (!r.buildQueueEmpty && r.unreservedGas > 0) || (r.preferTech && r.techWanted && r.gas < 200);
}

bool supplyWantedBy(double supplySlackTarget, double supplyRatio, int supplyTotal)
{
  return supplySlackTarget > supplyRatio && supplyTotal < kSupplyCap;
}

int spacingOver(double mapDiagonal, std::size_t items)
{
  // Converting an infinite quotient to int is undefined: answer its limit.
  if (items == 0)
    return INT_MIN;
  return static_cast<int>(mapDiagonal / static_cast<double>(items));
}

void countFrameTime(QuorlAIModule& module, double milliseconds)
{
  if (milliseconds > kSlowFrameMs)
    ++module.framesOver55ms;
  if (milliseconds > kVerySlowFrameMs)
    ++module.framesOver1s;
  if (milliseconds > kStalledFrameMs)
    ++module.framesOver10s;
}

void QuorlAIModule::onFrame()
{
  if (Broodwar->isReplay() || Broodwar->isPaused() || Broodwar->self() == nullptr)
    return;
  const Clock::time_point start = Clock::now();
  const int frame = Broodwar->getFrameCount();
  const Player self = Broodwar->self();

  updatePlayerModels();
  refreshSimulations(combatSim, stillSim, selfProfile.units, selfProfile.tech.upgradeLevels, enemyProfile.units,
                     enemyProfile.tech.upgradeLevels);
  resourceLedger.refresh(selfProfile.units, enemyProfile.units);
  worldState.updateEveryFrame(selfProfile.units, resourceLedger);
  updateSpacings();
  // Whatever discovery put into the ledger before is dropped.
  if (frame == 0)
    resourceLedger = staticResources();

  checkOpening(buildQueue);
  reserve.reconcile(selfProfile.units);

  gasWanted = gasWantedBy(readGas(*this, self));
  supplyWanted = supplyWantedBy(supplySlackTarget, worldState.supplyRatio(), self->supplyTotal());

  enemyProfile.units.summarize();

  const int latency = Broodwar->getLatencyFrames();
  if (latency > 0 && frame % latency != 0)
    return;

  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  countFrameTime(*this, elapsed.count());
}
