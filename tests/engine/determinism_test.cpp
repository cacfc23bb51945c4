// The same scenario with the same seed gives the same game: the same events
// delivered to every player and the same game log.
#include "Scenario.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <random>

namespace quorl::engine {
namespace {

using namespace BWAPI;

// Sends every own unit somewhere new every few frames; where depends only on
// the unit and the frame.
class Wanderer : public AIModule {
 public:
  void onFrame() override {
    const int frame = Broodwar->getFrameCount();
    if (frame % 8 != 0) return;
    for (Unit unit : Broodwar->self()->getUnits()) {
      const int seed = unit->getID() * 7919 + frame;
      unit->move(Position(32 + seed * 37 % 900, 32 + seed * 53 % 900));
    }
  }
};

Scenario randomScenario(std::uint32_t seed) {
  Scenario scenario(Scenario::flatMap(32, 32));
  scenario.seed(seed).frameLimit(400);
  const int a = scenario.player("A", Races::Random,
                                inProcess([] { return std::unique_ptr<AIModule>(new Wanderer()); }, "wanderer"));
  const int b = scenario.player("B", Races::Random,
                                inProcess([] { return std::unique_ptr<AIModule>(new Wanderer()); }, "wanderer"));
  scenario.unit(a, UnitTypes::Zerg_Zergling, Position(100, 100));
  scenario.unit(b, UnitTypes::Zerg_Zergling, Position(900, 900));
  for (int frame = 10; frame < 400; frame += 30)
    scenario.at(frame, [a, b](World& world) {
      std::uniform_int_distribution<int> coordinate(40, 980);
      const PlayerIndex owner = world.random()() % 2 == 0 ? a : b;
      world.createUnit(owner, UnitTypes::Zerg_Zergling, Position(coordinate(world.random()), coordinate(world.random())));
    });
  return scenario;
}

struct Played {
  std::vector<DeliveredEvent> events;
  std::vector<std::string> log;
};

Played play(std::uint32_t seed) {
  auto run = randomScenario(seed).start();
  run->runToEnd();
  return {run->match().events(), run->log().lines()};
}

TEST(DeterminismTest, TheSameSeedGivesTheSameEventsAndLog) {
  for (const std::uint32_t seed : {1U, 20261222U}) {
    SCOPED_TRACE(seed);
    const Played first = play(seed);
    const Played second = play(seed);
    ASSERT_EQ(first.events.size(), second.events.size());
    for (std::size_t i = 0; i < first.events.size(); ++i)
      ASSERT_EQ(first.events[i], second.events[i]) << describe(first.events[i]) << " vs " << describe(second.events[i]);
    EXPECT_EQ(first.log, second.log);
  }
}

// Sets are walked in the order of the handles' addresses, which the views keep
// the same from game to game.
std::vector<int> unitOrderSeenByAModule() {
  std::vector<int> order;
  Scenario scenario(Scenario::flatMap(32, 32));
  const int me = scenario.player("Me", Races::Zerg);
  for (int i = 0; i < 40; ++i) scenario.unit(me, UnitTypes::Zerg_Zergling, Position(40 + 20 * i, 300));
  auto run = scenario.start();
  for (Unit unit : run->view(me).self()->getUnits()) order.push_back(unit->getID());
#if defined(__linux__) && defined(__x86_64__)
  EXPECT_TRUE(run->view(me).stableHandles());
#endif
  return order;
}

TEST(DeterminismTest, ModulesWalkTheirUnitSetsInTheSameOrderEveryGame) {
  const std::vector<int> first = unitOrderSeenByAModule();
  const std::vector<int> second = unitOrderSeenByAModule();
  EXPECT_EQ(first.size(), 40U);
  EXPECT_EQ(first, second);
}

TEST(DeterminismTest, AnotherSeedGivesAnotherGame) {
  EXPECT_NE(play(1).events, play(2).events);
}

}  // namespace
}  // namespace quorl::engine
