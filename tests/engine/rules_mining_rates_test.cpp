// Mining on a real map's main base against the real game's measured rates:
// drones per game minute (1428 frames) within 10%.

#include "map/MapFile.h"
#include "rules_world_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

constexpr int kGameMinute = 1428;
constexpr int kWarmUpFrames = 400;

MapData realMap() {
  MapLoadResult loaded = loadMap(std::string(QUORL_TEST_MAPS_DIR) + "/fighting-spirit.qmap");
  if (!loaded) ADD_FAILURE() << loaded.error;
  return loaded ? *loaded.map : MapData::blank(64, 64);
}

struct Base {
  UnitId hatchery = kNoUnit;
  std::vector<UnitId> fields;  // nearest first
  UnitId geyser = kNoUnit;
};

Base settle(RulesWorld& w) {
  Base base;
  const BuildTile start = w.world.map().startLocations.front();
  const Position centre(start.x * 32 + 64, start.y * 32 + 48);
  base.hatchery = w.add(w.zerg, UnitTypes::Zerg_Hatchery, centre.x, centre.y);
  std::vector<std::pair<int, UnitId>> fields;
  int nearestGeyser = 1 << 30;
  for (const UnitState& u : w.world.units()) {
    if (!u.alive) continue;
    const int d = std::abs(u.position.x - centre.x) + std::abs(u.position.y - centre.y);
    if (u.type.isMineralField() && d < 12 * 32) fields.push_back({d, u.id});
    if (u.type == UnitTypes::Resource_Vespene_Geyser && d < nearestGeyser) {
      nearestGeyser = d;
      base.geyser = u.id;
    }
  }
  std::sort(fields.begin(), fields.end());
  for (const auto& f : fields) base.fields.push_back(f.second);
  return base;
}

struct RateCase {
  int drones;
  double expectedPerMinute;
};

class MineralRates : public testing::TestWithParam<RateCase> {};

// Drone 67.1 per minute each while no patch has two; 16 on a base follows the
// saturation table (13 -> 741, 17 -> 896 for SCVs) scaled by 67.1 / 65.
TEST_P(MineralRates, MatchTheMeasuredRates) {
  const RateCase c = GetParam();
  RulesWorld w(realMap(), 5);
  const Base base = settle(w);
  ASSERT_GE(base.fields.size(), 8u);
  const UnitState& hatch = w.unit(base.hatchery);
  for (int i = 0; i < c.drones; ++i) {
    const UnitId d = w.add(w.zerg, UnitTypes::Zerg_Drone, hatch.position.x - 40 + 20 * (i % 5), hatch.bottom() + 12);
    w.command(d, UnitCommandTypes::Gather, base.fields[static_cast<std::size_t>(i) % base.fields.size()]);
  }
  w.run(kWarmUpFrames);
  const int before = w.player(w.zerg).gatheredMinerals;
  w.run(kGameMinute);
  const int mined = w.player(w.zerg).gatheredMinerals - before;
  RecordProperty("mined", mined);
  std::printf("%d drones: %d minerals per game minute (expected %.0f)\n", c.drones, mined, c.expectedPerMinute);
  EXPECT_NEAR(mined, c.expectedPerMinute, c.expectedPerMinute * 0.10);
}

INSTANTIATE_TEST_SUITE_P(FightingSpirit, MineralRates,
                         testing::Values(RateCase{4, 4 * 67.1}, RateCase{8, 8 * 67.1},
                                         RateCase{16, (741 + 0.75 * (896 - 741)) * 67.1 / 65.0}));

TEST(GasRate, ThreeDronesOnAnExtractor) {
  RulesWorld w(realMap(), 5);
  const Base base = settle(w);
  ASSERT_NE(base.geyser, kNoUnit);
  w.world.changeOwner(base.geyser, w.zerg);
  w.world.changeType(base.geyser, UnitTypes::Zerg_Extractor);
  const UnitState& hatch = w.unit(base.hatchery);
  for (int i = 0; i < 3; ++i) {
    const UnitId d = w.add(w.zerg, UnitTypes::Zerg_Drone, hatch.position.x - 20 + 20 * i, hatch.top() - 12);
    w.command(d, UnitCommandTypes::Gather, base.geyser);
  }
  w.run(kWarmUpFrames);
  const int before = w.player(w.zerg).gatheredGas;
  w.run(kGameMinute);
  const int gas = w.player(w.zerg).gatheredGas - before;
  std::printf("3 drones: %d gas per game minute (expected 309)\n", gas);
  EXPECT_NEAR(gas, 309, 309 * 0.10);
}

}  // namespace
}  // namespace quorl::engine
