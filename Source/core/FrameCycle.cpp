// The module's heartbeat: every frame it brings the knowledge up to date,
// takes the module-wide decisions production reads, and on command frames
// times the frame for the history line.
#include "core/FrameCycle.h"

#include "knowledge/UnitLedger.h"

#include <BWAPI.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace BWAPI;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kSupplyCap = 400;
constexpr double kSlowFrameMs = 55.0;
constexpr double kVerySlowFrameMs = 1000.0;
constexpr double kStalledFrameMs = 10000.0;

double logOrZero(double x)
{
  return x > 0.0 ? std::log(x) : 0.0;
}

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

// The share of gas in the bank on a logarithmic scale; 99999 for a bank of at
// most one mineral and one gas.
double gasShare(Player self)
{
  const double gasLog = logOrZero(self->gas());
  const double mineralLog = logOrZero(self->minerals());
  if (mineralLog > 0.0 || gasLog > 0.0)
    return gasLog / (gasLog + mineralLog);
  return 99999.0;
}

// Supply headroom from overlords over the supply total, both logarithmic.
double supplyRatio(Player self)
{
  const int overlords = countOfType(UnitTypes::Zerg_Overlord, selfProfile.units);
  const double provided = static_cast<double>(UnitTypes::Zerg_Overlord.supplyProvided()) * overlords;
  const double headroomLog = logOrZero(provided - self->supplyUsed());
  const double totalLog = logOrZero(self->supplyTotal());
  return totalLog > 0.0 ? headroomLog / totalLog : 0.0;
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
  if (queue.frontGasPrice() > 0 && countOfType(UnitTypes::Zerg_Extractor, selfProfile.units) == 0)
    queue.clear();
}

GasReadings readGas(const QuorlAIModule& module, Player self)
{
  GasReadings readings;
  readings.gasShareTarget = module.gasShareTarget;
  readings.gasShare = gasShare(self);
  readings.preferTech = preferTech;
  readings.gas = self->gas();
  readings.buildQueueEmpty = module.buildQueue.isEmpty();
  // No building is planned yet, so nothing of the bank is reserved.
  readings.unreservedGas = std::max(0, self->gas());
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

  checkOpening(buildQueue);

  gasWanted = gasWantedBy(readGas(*this, self));
  supplyWanted = supplyWantedBy(supplySlackTarget, supplyRatio(self), self->supplyTotal());

  enemyProfile.units.summarize();

  const int latency = Broodwar->getLatencyFrames();
  if (latency > 0 && frame % latency != 0)
    return;

  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  countFrameTime(*this, elapsed.count());
}
