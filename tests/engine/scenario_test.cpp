// The scenario builder and the match loop on small games: callbacks arrive in
// BWAPI's order, the game ends at its frame limit, and each module sees the
// game through its own view.
#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing::RecordingModule;

TEST(ScenarioTest, StartsWithOnStartThenFrameZeroAndEndsAtTheFrameLimit) {
  RecordingModule module;
  module.recordFrames = true;
  Scenario scenario(Scenario::flatMap(16, 16));
  // Frame 0 is played as well, so a limit of 3 gives four onFrame calls.
  scenario.frameLimit(3);
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.unit(me, UnitTypes::Zerg_Drone, Position(100, 100));
  auto run = scenario.start();
  const MatchResult& result = run->runToEnd();

  EXPECT_TRUE(result.over);
  EXPECT_EQ(result.frames, 3);
  // Units placed by the scenario are announced between onStart and frame 0, each in the order
  // create, complete, discover, show.
  const std::vector<std::string> expected = {"start",   "create Zerg_Drone 0", "complete Zerg_Drone 0",
                                             "discover Zerg_Drone 0", "show Zerg_Drone 0", "frame 0",
                                             "frame 1", "frame 2", "frame 3"};
  // The one extra entry is the end of the game. It is checked by its prefix alone, so this test
  // does not depend on who won.
  ASSERT_EQ(module.calls.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(module.calls.begin(), module.calls.end() - 1), expected);
  EXPECT_EQ(module.calls.back().rfind("end ", 0), 0U);
}

TEST(ScenarioTest, EachModuleHasItsOwnStableHandles) {
  RecordingModule first;
  RecordingModule second;
  BWAPI::Game* firstGame = nullptr;
  BWAPI::Game* secondGame = nullptr;
  // BroodwarPtr is one global that points to the game of the module being called, so each module
  // has to note its own inside a callback.
  first.onStartAction = [&firstGame] { firstGame = BroodwarPtr; };
  second.onStartAction = [&secondGame] { secondGame = BroodwarPtr; };
  Scenario scenario(Scenario::flatMap(16, 16));
  const int a = scenario.player("A", Races::Zerg, inProcess(first));
  scenario.player("B", Races::Terran, inProcess(second));
  scenario.unit(a, UnitTypes::Zerg_Drone, Position(100, 100));
  auto run = scenario.start();

  ASSERT_NE(firstGame, nullptr);
  ASSERT_NE(secondGame, nullptr);
  EXPECT_NE(firstGame, secondGame);
  EXPECT_EQ(firstGame->self()->getName(), "A");
  EXPECT_EQ(secondGame->self()->getName(), "B");
  BWAPI::Unit drone = firstGame->getUnit(0);
  run->step(10);
  // A handle is the same pointer for the whole game, so a module may keep it from frame to frame.
  EXPECT_EQ(firstGame->getUnit(0), drone);
  EXPECT_NE(secondGame->getUnit(0), drone);
  EXPECT_TRUE(firstGame->self()->getUnits().contains(drone));
}

TEST(ScenarioTest, MeleeStartGivesEachRaceItsStartingUnitsAndSupply) {
  struct Case {
    Race race;
    UnitType depot;
    UnitType worker;
    // In BWAPI's halves: 18 is 9 on screen and 20 is 10. The four workers take 2 each, which makes
    // the 8 used.
    int supplyTotal;
  };
  const Case cases[] = {{Races::Zerg, UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Drone, 18},
                        {Races::Terran, UnitTypes::Terran_Command_Center, UnitTypes::Terran_SCV, 20},
                        {Races::Protoss, UnitTypes::Protoss_Nexus, UnitTypes::Protoss_Probe, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race.getName());
    MapData map = Scenario::flatMap(64, 64);
    // Given in build tiles. The first player added gets the first of them.
    map.startLocations = {{4, 4}, {50, 50}};
    Scenario scenario(map);
    const int me = scenario.player("Me", c.race);
    scenario.player("Foe", Races::Zerg);
    scenario.meleeStart();
    auto run = scenario.start();
    Player self = run->view(me).self();
    EXPECT_EQ(self->completedUnitCount(c.depot), 1);
    EXPECT_EQ(self->completedUnitCount(c.worker), 4);
    EXPECT_EQ(self->supplyUsed(), 8);
    EXPECT_EQ(self->supplyTotal(), c.supplyTotal);
    EXPECT_EQ(self->minerals(), 50);
    EXPECT_EQ(self->getStartLocation(), TilePosition(4, 4));
    EXPECT_EQ(run->view(me).getStartLocations().size(), 2U);
  }
}

TEST(ScenarioTest, ARandomPlayersRaceIsUnknownToOthersUntilOneOfItsUnitsIsSeen) {
  Scenario scenario(Scenario::flatMap(48, 16));
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Random);
  scenario.unit(me, UnitTypes::Zerg_Drone, Position(100, 100));
  scenario.unit(foe, UnitTypes::Zerg_Drone, Position(1400, 100));
  // Units are numbered in the order they are placed, so 1 is the foe's drone. It moves from 1300
  // pixels away to 100 pixels from the other drone, into its sight.
  scenario.at(5, [](World& world) { world.moveUnit(1, Position(200, 100)); });
  auto run = scenario.start();
  // The real race is drawn by the time start() returns, and need not be that of the drone placed
  // for the foe.
  const Race actual = run->world().player(foe).race;
  EXPECT_NE(actual, Races::Random);
  EXPECT_EQ(run->view(foe).self()->getRace(), actual);
  EXPECT_EQ(run->view(me).enemy()->getRace(), Races::Unknown);
  run->step(5);
  EXPECT_EQ(run->view(me).enemy()->getRace(), actual);
}

TEST(ScenarioTest, PlaysAModuleFromASharedLibraryInItsOwnDataFolder) {
  // The random number in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorl-scenario-" + std::to_string(std::random_device()()));
  {
    Scenario scenario(Scenario::flatMap(16, 16));
    scenario.frameLimit(5);
    const int me = scenario.player("Foreign", Races::Zerg, sharedLibrary(QUORL_FOREIGN_MODULE, folder));
    scenario.unit(me, UnitTypes::Zerg_Drone, Position(100, 100));
    // The match is a temporary that ends with this statement, and the scenario ends with the
    // block, so the report is read only when both are gone.
    scenario.start()->runToEnd();
  }
  std::ifstream report(folder / "write" / "foreign-report.txt");
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(report, line)) lines.push_back(line);
  // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
  // the folder behind.
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[1].rfind("start Foreign Zerg", 0), 0U);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "frame 5"), 1);
  EXPECT_EQ(lines.back().rfind("end ", 0), 0U);
}

TEST(ScenarioTest, AModuleThatCannotBeLoadedIsReportedAtStart) {
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.player("Missing", Races::Zerg,
                  sharedLibrary("/nonexistent/bot.so", std::filesystem::temp_directory_path() / "quorl-missing-bot"));
  // Adding the player does not fail yet. The library is loaded in start(), and the exception comes
  // from there.
  EXPECT_THROW(scenario.start(), std::runtime_error);
}

TEST(ScenarioTest, APausedGameKeepsCallingOnFrameWithoutAdvancingUntilResumed) {
  RecordingModule module;
  module.recordFrames = true;
  module.onFrameAction = [&module] {
    // The module records a frame before it runs this action, so the count includes the current
    // call. The game is paused on the first call for frame 2 and resumed on the third.
    const auto frames = std::count(module.calls.begin(), module.calls.end(), "frame 2");
    if (Broodwar->getFrameCount() == 2 && frames == 1) Broodwar->pauseGame();
    if (Broodwar->getFrameCount() == 2 && frames == 3) Broodwar->resumeGame();
  };
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.player("Me", Races::Zerg, inProcess(module));
  auto run = scenario.start();
  // A step while paused still calls the module but does not advance the frame. Frame 0 came with
  // start(), and the five steps give frames 1, 2, 2, 2 and 3.
  run->step(5);
  const std::vector<std::string> expected = {"frame 0", "frame 1", "frame 2", "frame 2", "frame 2", "frame 3"};
  EXPECT_EQ(module.callsSince(1), expected);
}

TEST(ScenarioTest, APlayerWhoLeavesLosesAndTheOtherIsToldAndWins) {
  RecordingModule leaver;
  RecordingModule stayer;
  leaver.onFrameAction = [] {
    if (Broodwar->getFrameCount() == 4) Broodwar->leaveGame();
  };
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.frameLimit(100);
  scenario.player("Leaver", Races::Zerg, inProcess(leaver));
  scenario.player("Stayer", Races::Protoss, inProcess(stayer));
  auto run = scenario.start();
  const MatchResult& result = run->runToEnd();
  // Winners are given by player index, and 1 is the second player added.
  EXPECT_EQ(result.winner, 1);
  // The game ends on the frame the player leaves, far below the limit of 100.
  EXPECT_EQ(result.frames, 4);
  EXPECT_TRUE(run->world().player(0).leftGame);
  EXPECT_EQ(leaver.calls.back(), "end lost");
  // The player who stays hears of the departure first and then of the end, in that order.
  const std::vector<std::string> last = {"left Leaver", "end won"};
  EXPECT_EQ(std::vector<std::string>(stayer.calls.end() - 2, stayer.calls.end()), last);
}

}  // namespace
}  // namespace quorl::engine
