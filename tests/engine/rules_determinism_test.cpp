// The same seed and the same modules give the same game: every event each
// module received, the game log, and the final state of every unit.

#include "Scenario.h"
#include "map/MapFile.h"
#include "opponents/Opponents.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quorl::engine {
namespace {

using namespace BWAPI;

// Holds its own copies of the events and log, so two games can be compared after their runs are
// gone.
struct GameRecord {
  std::vector<DeliveredEvent> events;
  std::vector<std::string> log;
  std::string finalState;
  MatchResult result;
};

// Plays one match to its end or to the frame limit and records it. The caller's seed is the sole
// input that differs between two plays of the same pairing.
GameRecord play(const std::string& first, Race firstRace, const std::string& second, Race secondRace,
                std::uint32_t seed, int frames) {
  const MapLoadResult loaded = loadMap(std::string(QUORL_TEST_MAPS_DIR) + "/python.qmap");
  EXPECT_TRUE(loaded) << loaded.error;
  Scenario scenario(*loaded.map);
  scenario.seed(seed).frameLimit(frames).meleeStart();
  scenario.player(first, firstRace, builtInOpponent(first));
  scenario.player(second, secondRace, builtInOpponent(second));
  auto run = scenario.start();
  GameRecord record;
  record.result = run->runToEnd();
  record.events = run->match().events();
  record.log = run->log().lines();
  std::ostringstream state;
  // Writes dead units too, with the alive flag, and hit points and shields in fixed point, so a
  // difference below one point still shows.
  for (const UnitState& u : run->world().units())
    state << u.id << ' ' << u.alive << ' ' << u.type.getID() << ' ' << u.position.x << ',' << u.position.y << ' '
          << u.hitPointsFp8 << ' ' << u.shieldsFp8 << ' ' << u.order.getID() << '\n';
  for (const PlayerState& p : run->world().players())
    state << p.name << ' ' << p.minerals << ' ' << p.gas << ' ' << p.killScore << ' ' << p.razingScore << '\n';
  record.finalState = state.str();
  return record;
}

TEST(Determinism, SameSeedSameGame) {
  const int seed = 20;
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  const GameRecord a = play("marine-medic", Races::Terran, "zealot-dragoon", Races::Protoss, seed, 16000);
  const GameRecord b = play("marine-medic", Races::Terran, "zealot-dragoon", Races::Protoss, seed, 16000);
  // Guards against two games that match merely because hardly anything happened in them.
  ASSERT_GT(a.events.size(), 1000u);
  EXPECT_EQ(a.result.frames, b.result.frames);
  EXPECT_EQ(a.result.winner, b.result.winner);
  EXPECT_EQ(a.log, b.log);
  // Must stop the test on unequal sizes, since the loop below indexes both lists with one counter.
  ASSERT_EQ(a.events.size(), b.events.size());
  // Stops at the first mismatch, because later events would mostly differ as a consequence of it.
  for (std::size_t i = 0; i < a.events.size(); ++i)
    ASSERT_EQ(a.events[i], b.events[i]) << "first difference at event " << i << ": " << describe(a.events[i])
                                        << " vs " << describe(b.events[i]);
  EXPECT_EQ(a.finalState, b.finalState);
}

// Shows that the seed reaches the game at all; otherwise the equality test above would pass even
// if the seed were ignored. One differing field in one unit is enough.
TEST(Determinism, AnotherSeedPlaysAnotherGame) {
  const GameRecord a = play("zergling-rush", Races::Zerg, "marine-medic", Races::Terran, 1, 9000);
  const GameRecord b = play("zergling-rush", Races::Zerg, "marine-medic", Races::Terran, 2, 9000);
  EXPECT_NE(a.finalState, b.finalState);
}

}  // namespace
}  // namespace quorl::engine
