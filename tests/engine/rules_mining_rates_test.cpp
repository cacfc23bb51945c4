// Mining on a real map's main base against the real game's measured rates:
// drones per game minute (1428 frames) within 10%.

#include "Scenario.h"
#include "map/MapFile.h"
#include "rules_world_fixture.h"

#include <BWAPI.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

// The length of the counting window. Gathered totals are read at its start and end, and the
// difference is the rate.
constexpr int kGameMinute = 1428;
// Frames run before counting starts, so that the first walk from the spawn point to the field or
// geyser does not lower the measured rate.
constexpr int kWarmUpFrames = 400;

// A failed load is recorded with ADD_FAILURE, because the ASSERT macros need a function returning
// void. The blank map only gives the caller something to go on with; the test has failed by then.
MapData realMap() {
  MapLoadResult loaded = loadMap(std::string(QUORL_TEST_MAPS_DIR) + "/fighting-spirit.qmap");
  if (!loaded) ADD_FAILURE() << loaded.error;
  return loaded ? *loaded.map : MapData::blank(64, 64);
}

// Fewer drones than fields take fields spread evenly from the nearest to the
// farthest, so that they mine at the average distance the measured rates
// are averages over; more drones than fields go round them.
std::size_t spreadField(int drone, int drones, std::size_t fields) {
  const auto n = static_cast<std::size_t>(drones);
  const auto i = static_cast<std::size_t>(drone);
  // With 9 fields, 4 drones get the indexes 0, 2, 4 and 6, while drones 9 to 15 of 16 go back to 0
  // to 6. There must be at least one field, or the remainder divides by zero.
  return n <= fields ? i * fields / n : i % fields;
}

// Ids of what the drones work with at the main base. The geyser stays kNoUnit when the map has
// none, which the gas test checks before using it.
struct Base {
  UnitId hatchery = kNoUnit;
  std::vector<UnitId> fields;  // nearest first
  UnitId geyser = kNoUnit;
};

// Puts a finished hatchery on the map's first start location, then makes one pass over the units
// for the mineral fields near it and the nearest geyser.
Base settle(RulesWorld& w) {
  Base base;
  const BuildTile start = w.world.map().startLocations.front();
  // Units are placed by their centre. A hatchery covers 4 by 3 tiles, 128 by 96 pixels, so its
  // centre lies 64 right of and 48 below the corner of the start tile.
  const Position centre(start.x * 32 + 64, start.y * 32 + 48);
  base.hatchery = w.add(w.zerg, UnitTypes::Zerg_Hatchery, centre.x, centre.y);
  std::vector<std::pair<int, UnitId>> fields;
  int nearestGeyser = 1 << 30;
  for (const UnitState& u : w.world.units()) {
    if (!u.alive) continue;
    // Horizontal plus vertical distance between centres, which is enough for ranking. The 12 tile
    // limit below, 384 pixels, keeps the fields of other bases out.
    const int d = std::abs(u.position.x - centre.x) + std::abs(u.position.y - centre.y);
    if (u.type.isMineralField() && d < 12 * 32) fields.push_back({d, u.id});
    if (u.type == UnitTypes::Resource_Vespene_Geyser && d < nearestGeyser) {
      nearestGeyser = d;
      base.geyser = u.id;
    }
  }
  // Pairs compare by distance first and by id second, so fields equally far away keep the same
  // order in every run.
  std::sort(fields.begin(), fields.end());
  for (const auto& f : fields) base.fields.push_back(f.second);
  return base;
}

// The expected value is the total of all drones together, not the rate of one.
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
  // With at least 8 fields, spreadField gives each drone of the 4 and 8 drone cases a field of its
  // own, which the rate of 67.1 each depends on.
  ASSERT_GE(base.fields.size(), 8u);
  const UnitState& hatch = w.unit(base.hatchery);
  for (int i = 0; i < c.drones; ++i) {
    // The drones start in a row just under the hatchery, at five places from 40 pixels left to 40
    // right of its centre; the sixth starts where the first did.
    const UnitId d = w.add(w.zerg, UnitTypes::Zerg_Drone, hatch.position.x - 40 + 20 * (i % 5), hatch.bottom() + 12);
    w.command(d, UnitCommandTypes::Gather, base.fields[spreadField(i, c.drones, base.fields.size())]);
  }
  w.run(kWarmUpFrames);
  const int before = w.player(w.zerg).gatheredMinerals;
  w.run(kGameMinute);
  const int mined = w.player(w.zerg).gatheredMinerals - before;
  RecordProperty("mined", mined);
  std::printf("%d drones: %d minerals per game minute (expected %.0f)\n", c.drones, mined, c.expectedPerMinute);
  EXPECT_NEAR(mined, c.expectedPerMinute, c.expectedPerMinute * 0.10);
}

// 16 workers lie three quarters of the way from 13 to 17: 741 + 0.75 * 155 = 857.25, and times
// 67.1 / 65 that is about 885.
INSTANTIATE_TEST_SUITE_P(FightingSpirit, MineralRates,
                         testing::Values(RateCase{4, 4 * 67.1}, RateCase{8, 8 * 67.1},
                                         RateCase{16, (741 + 0.75 * (896 - 741)) * 67.1 / 65.0}));

TEST(GasRate, ThreeDronesOnAnExtractor) {
  RulesWorld w(realMap(), 5);
  const Base base = settle(w);
  ASSERT_NE(base.geyser, kNoUnit);
  // The geyser itself becomes the player's extractor and keeps its id, so the drones can be sent
  // to base.geyser at once, with no drone used up and no building time.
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
  // Passes from 279 to 339 gas.
  EXPECT_NEAR(gas, 309, 309 * 0.10);
}

// The same measurement by a module that only has the BWAPI interface: it sends
// its drones to the fields nearest its start, or builds an extractor and puts
// three drones on it, and reads what its player gathered.
class MiningModule : public AIModule {
 public:
  explicit MiningModule(bool gas) : gas_(gas) {}

  // Minerals: frame 1 sends the drones out and fixes the window. Gas: frame 1 orders the
  // extractor, and each later frame returns early until it stands. The window's ends are matched
  // by equality, so this must be called on both of those exact frames.
  void onFrame() override {
    const int frame = Broodwar->getFrameCount();
    Player self = Broodwar->self();
    std::vector<Unit> drones;
    for (Unit u : self->getUnits())
      if (u->getType() == UnitTypes::Zerg_Drone) drones.push_back(u);
    // A unit set has no defined order. Sorting by id fixes which drone builds and which field each
    // one gets.
    std::sort(drones.begin(), drones.end(), [](Unit a, Unit b) { return a->getID() < b->getID(); });
    if (frame == 1) start(drones);
    if (gas_ && startFrame_ < 0) {
      for (Unit u : self->getUnits())
        if (u->getType() == UnitTypes::Zerg_Extractor && u->isCompleted()) {
          // The list was gathered anew in this frame, so the drone that became the extractor is
          // not in it. The remaining ones leave the minerals they were sent to in start().
          for (Unit d : drones) d->gather(u);
          startFrame_ = frame + kWarmUpFrames;
        }
      return;
    }
    if (frame == startFrame_) before_ = gas_ ? self->gatheredGas() : self->gatheredMinerals();
    if (frame == startFrame_ + kGameMinute) gathered = (gas_ ? self->gatheredGas() : self->gatheredMinerals()) - before_;
  }

  // Stays at -1 until the window has closed, so the test can tell an unfinished measurement from a
  // rate of zero.
  int gathered = -1;

 private:
  void start(const std::vector<Unit>& drones) {
    // This is the corner of the start tile, not the hatchery's centre as in settle(), so distances
    // here differ a little from those there.
    const Position home(Broodwar->self()->getStartLocation());
    std::vector<Unit> fields;
    for (Unit m : Broodwar->getMinerals())
      if (m->getDistance(home) < 12 * 32) fields.push_back(m);
    std::sort(fields.begin(), fields.end(), [&](Unit a, Unit b) {
      return a->getDistance(home) != b->getDistance(home) ? a->getDistance(home) < b->getDistance(home)
                                                          : a->getID() < b->getID();
    });
    std::size_t first = 0;
    if (gas_) {
      // Both getGeysers() calls refer to the same set, so the two iterators belong together. The
      // map must have a geyser, as the result is dereferenced directly.
      Unit geyser = *std::min_element(Broodwar->getGeysers().begin(), Broodwar->getGeysers().end(),
                                      [&](Unit a, Unit b) { return a->getDistance(home) < b->getDistance(home); });
      // An extractor is placed on the geyser's own tile, and the 50 minerals of a melee start pay
      // for it. Starting at index 1 below keeps the gather orders from replacing this build order.
      EXPECT_TRUE(drones.front()->build(UnitTypes::Zerg_Extractor, geyser->getTilePosition()));
      first = 1;
    } else {
      startFrame_ = kWarmUpFrames;
    }
    const int miners = static_cast<int>(drones.size() - first);
    for (int i = 0; i < miners; ++i)
      EXPECT_TRUE(drones[first + static_cast<std::size_t>(i)]->gather(fields[spreadField(i, miners, fields.size())]));
  }

  bool gas_;
  // Frame at which counting begins; negative while the extractor is not finished.
  int startFrame_ = -1;
  int before_ = 0;
};

struct ModuleRateCase {
  int drones;  // for gas: one builds the extractor, the others mine it
  bool gas;
  double expectedPerMinute;
};

class ModuleMiningRates : public testing::TestWithParam<ModuleRateCase> {};

TEST_P(ModuleMiningRates, ThroughTheBwapiInterface) {
  const ModuleRateCase c = GetParam();
  const MapData map = realMap();
  MiningModule module(c.gas);
  Scenario scenario(map);
  // The limit must leave room for the whole window: for gas the extractor has to stand by frame
  // 4000 - 400 - 1428 = 2172. The mineral window runs from frame 400 to 1828.
  scenario.seed(4).frameLimit(4000).meleeStart();
  const int me = scenario.player("miner", Races::Zerg, inProcess(module));
  const BuildTile start = map.startLocations.front();
  // A melee start already brings four drones, so only the fifth and later ones are added here.
  for (int i = 4; i < c.drones; ++i)
    scenario.unit(me, UnitTypes::Zerg_Drone, Position(start.x * 32 + 16 + 20 * (i % 6), start.y * 32 + 120 + 16 * (i / 6)));
  auto run = scenario.start();
  run->runToEnd();
  std::printf("module, %d drones%s: %d per game minute (expected %.0f)\n", c.drones, c.gas ? " (gas)" : "",
              module.gathered, c.expectedPerMinute);
  ASSERT_GE(module.gathered, 0) << "the measurement did not finish";
  EXPECT_NEAR(module.gathered, c.expectedPerMinute, c.expectedPerMinute * 0.10);
}

// The gas case has four drones because one turns into the extractor; 309 is the rate of the three
// left.
INSTANTIATE_TEST_SUITE_P(FightingSpirit, ModuleMiningRates,
                         testing::Values(ModuleRateCase{4, false, 4 * 67.1}, ModuleRateCase{8, false, 8 * 67.1},
                                         ModuleRateCase{16, false, (741 + 0.75 * (896 - 741)) * 67.1 / 65.0},
                                         ModuleRateCase{4, true, 309}));

}  // namespace
}  // namespace quorl::engine
