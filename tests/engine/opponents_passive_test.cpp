// The passive player of every race mines, trains workers and keeps its supply
// ahead, and never sends a unit out of its base.

#include "Scenario.h"
#include "map/MapFile.h"
#include "opponents/Opponents.h"

#include <gtest/gtest.h>

#include <string>

namespace quorl::engine {
namespace {

using namespace BWAPI;

class PassivePlayer : public testing::TestWithParam<Race> {};

TEST_P(PassivePlayer, MinesAndBuildsButNeverLeavesHome) {
  const MapLoadResult loaded = loadMap(std::string(QUORL_TEST_MAPS_DIR) + "/fighting-spirit.qmap");
  ASSERT_TRUE(loaded) << loaded.error;
  Scenario scenario(*loaded.map);
  scenario.seed(4).meleeStart();
  const int passive = scenario.player("passive", GetParam(), builtInOpponent("passive"));
  scenario.player("idle", Races::Terran);
  auto run = scenario.start();
  // About four game minutes, enough for the economy checks below.
  run->step(6000);

  Game& game = run->actAs(passive);
  const Player self = game.self();
  const Race race = self->getRace();
  EXPECT_GT(self->gatheredMinerals(), 2000);
  EXPECT_GE(self->completedUnitCount(race.getWorker()), 12);
  // A Zerg melee start already includes an Overlord, so two means that another was made. The other
  // races start without a supply provider, so one is enough.
  EXPECT_GE(self->allUnitCount(race.getSupplyProvider()), race == Races::Zerg ? 2 : 1);
  const Position home(self->getStartLocation());
  for (Unit unit : self->getUnits()) {
    // Workers can attack too, so they are exempted. Any other unit able to attack counts as army.
    EXPECT_FALSE(unit->getType().canAttack() && !unit->getType().isWorker()) << unit->getType() << " is an army unit";
    // The limit is in pixels: 800 is 25 build tiles from the start location.
    EXPECT_LT(unit->getDistance(home), 800) << unit->getType() << " left home";
  }
  // This pointer is a BWAPI global. Clearing it keeps it from outliving the run, which is
  // destroyed when the test returns.
  BroodwarPtr = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EveryRace, PassivePlayer, testing::Values(Races::Zerg, Races::Terran, Races::Protoss),
                         [](const testing::TestParamInfo<Race>& info) { return info.param.getName(); });

}  // namespace
}  // namespace quorl::engine
