// Every scripted opponent beats the passive player on every real map by
// destroying all its buildings within the frame limit.

#include "Scenario.h"
#include "map/MapCatalog.h"
#include "map/MapFile.h"
#include "opponents/Opponents.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace quorl::engine {
namespace {

using namespace BWAPI;

constexpr int kFrameLimit = 36000;  // about 25 game minutes

struct Opponent {
  const char* name;
  Race race;
};

// Test parameters refer to these entries by index, so the order matters and a new entry needs a
// wider range in the instantiation below.
const Opponent kOpponents[] = {
    {"marine-medic", Races::Terran},
    {"zealot-dragoon", Races::Protoss},
    {"zergling-rush", Races::Zerg},
};

// Called while the suite is being instantiated, so the maps in the directory at that moment decide
// which cases exist.
std::vector<std::string> mapFiles() {
  std::vector<std::string> files;
  for (const auto& path : listMaps(QUORL_TEST_MAPS_DIR)) files.push_back(path.string());
  return files;
}

const Race kPassiveRaces[] = {Races::Zerg, Races::Terran, Races::Protoss};

using Matchup = std::tuple<int, int, std::string>;  // opponent, passive race, map file

class OpponentBeatsPassive : public testing::TestWithParam<Matchup> {};

TEST_P(OpponentBeatsPassive, DestroysEveryBuilding) {
  const Opponent& opponent = kOpponents[std::get<0>(GetParam())];
  const Race passiveRace = kPassiveRaces[std::get<1>(GetParam())];
  const MapLoadResult loaded = loadMap(std::get<2>(GetParam()));
  ASSERT_TRUE(loaded) << loaded.error;
  Scenario scenario(*loaded.map);
  scenario.seed(11).frameLimit(kFrameLimit).meleeStart();
  // The name does double duty: it labels the player and selects the scripted opponent.
  const int attacker = scenario.player(opponent.name, opponent.race, builtInOpponent(opponent.name));
  const int passive = scenario.player("passive", passiveRace, builtInOpponent("passive"));
  auto run = scenario.start();
  const MatchResult& result = run->runToEnd();
  EXPECT_TRUE(result.over);
  EXPECT_FALSE(result.draw) << result.reason;
  EXPECT_EQ(result.winner, attacker) << result.reason;
  // Looks at the loser's own state as well as the winner, since losing the last building is what
  // marks a player as defeated.
  EXPECT_TRUE(run->world().player(passive).defeated) << result.reason;
  std::printf("%s vs passive %s on %s: %s at frame %d\n", opponent.name, passiveRace.getName().c_str(),
              loaded.map->fileName.c_str(), result.reason.c_str(), result.frames);
}

std::string caseName(const testing::TestParamInfo<Matchup>& info) {
  // Uses the name stored in the map and not its path, which would bring directories into the test
  // name.
  std::string name = std::string(kOpponents[std::get<0>(info.param)].name) + "_vs_" +
                     kPassiveRaces[std::get<1>(info.param)].getName() + "_" +
                     mapSlug(loadMap(std::get<2>(info.param)).map->fileName);
  // Hyphens are not allowed in test names, so "marine-medic_vs_Zerg_fighting-spirit" becomes
  // "marine_medic_vs_Zerg_fighting_spirit".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Range leaves out its end, so each index runs over 0, 1 and 2, matching the three entries of both
// arrays. That makes nine games per map.
INSTANTIATE_TEST_SUITE_P(RealMaps, OpponentBeatsPassive,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 3), testing::ValuesIn(mapFiles())),
                         caseName);

}  // namespace
}  // namespace quorl::engine
