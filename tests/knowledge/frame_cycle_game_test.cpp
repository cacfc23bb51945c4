// The module's frame cycle in whole games: the knowledge it keeps up to date
// every frame and the gate that leaves a paused game alone.
#include "Scenario.h"

#include "core/QuorlAIModule.h"

#include <gtest/gtest.h>

#include "opponents/Opponents.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace BWAPI;
using quorl::engine::Scenario;
using quorl::engine::ScenarioRun;

namespace
{
// The module reads and writes its history relative to the working directory:
// each game runs in a fresh folder.
class FrameCycleGameTest : public testing::Test
{
protected:
  // The fixture's members, the module among them, are built before this runs, so the folder change
  // affects what the module does once a game starts, not its construction.
  void SetUp() override
  {
    previous = std::filesystem::current_path();
    // The random number gives each test a folder name of its own, so that games in separate
    // processes do not share history files.
    folder = std::filesystem::temp_directory_path() / ("quorl-knowledge-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    resetModuleWideState();
  }

  void TearDown() override
  {
    // The run goes first, while its folder is still the working directory and before the profiles
    // are reset, so nothing it does on the way out can refill them for the next test.
    run.reset();
    resetModuleWideState();
    // The working directory has to move away before the folder is removed, since some platforms
    // refuse to delete the directory a process is in. With the error code, a failed removal is
    // dropped instead of throwing.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The profiles are globals that outlive both the module and the run. Without this reset a test
  // would start with the players and units of the game before it.
  static void resetModuleWideState()
  {
    selfProfile = PlayerProfile();
    enemyProfile = PlayerProfile();
    neutralProfile = PlayerProfile();
  }

  // Zerg against Terran on a flat map, each at its own start with the usual
  // depot, workers and (for the module) overlord and larvae.
  void startMeleeGame(int latency = 2)
  {
    Scenario scenario(Scenario::flatMap(64, 64));
    scenario.seed(5).latency(latency);
    me = scenario.player("Me", Races::Zerg, quorl::engine::inProcess(module), TilePosition(6, 6));
    scenario.player("Foe", Races::Terran, nullptr, TilePosition(52, 52));
    scenario.resource(UnitTypes::Resource_Mineral_Field, Position(120, 330), 1500);
    scenario.meleeStart();
    // Assigning here destroys any earlier run, but only after the new game has started. The test
    // that plays four games through one fixture relies on this.
    run = scenario.start();
  }

  // Lets the test body read the game through the same view the module has. The pointer belongs to
  // the current run, so this must follow startMeleeGame.
  void aimBroodwarAtMe() { BroodwarPtr = &run->view(me); }

  std::filesystem::path previous;
  std::filesystem::path folder;
  // Declared before run, which is handed a reference to it: members are destroyed in reverse
  // order, so the run is gone before the module.
  QuorlAIModule module;
  std::unique_ptr<ScenarioRun> run;
  int me = 0;
};

TEST_F(FrameCycleGameTest, EveryFrameRefreshesThePlayerModels)
{
  startMeleeGame();
  run->step(300);
  aimBroodwarAtMe();
  const Player self = Broodwar->self();
  EXPECT_EQ(selfProfile.player, self);
  EXPECT_EQ(selfProfile.units.size(), self->getUnits().size());
  EXPECT_EQ(selfProfile.units.workerCount, 4);
  EXPECT_EQ(selfProfile.units.resourceDepotCount, 1);
  EXPECT_EQ(enemyProfile.player, Broodwar->enemy());
  // At frame 300, for example, the estimate is 4.0 + 300 / 300.0 = 5.0. The tolerance covers
  // rounding only.
  EXPECT_NEAR(enemyProfile.estimatedWorkers, 4.0 + Broodwar->getFrameCount() / 300.0, 1e-9)
    << "one assumed base adds a worker every 300 frames";
  ASSERT_NE(neutralProfile.player, nullptr);
  EXPECT_TRUE(neutralProfile.player->isNeutral());

  const double best = selfProfile.model.maxMarginal();
  // Each flag is compared with the maximum by itself, so when two marginals tie for the best, both
  // flags are expected to be set.
  EXPECT_EQ(preferArmy, selfProfile.model.armyMarginal == best);
  EXPECT_EQ(preferEconomy, selfProfile.model.economyMarginal == best);
  EXPECT_EQ(preferTech, selfProfile.model.techMarginal == best);
  EXPECT_GE(selfProfile.tech.upgradeLevels.size(), 63u);
}

TEST_F(FrameCycleGameTest, APausedGameChangesNothing)
{
  startMeleeGame();
  run->step(10);
  aimBroodwarAtMe();
  run->view(me).pauseGame();
  // From here the test plants values that a running frame would overwrite. If they survive the 30
  // paused steps, the frame's work was skipped.
  module.gasWanted = true;
  module.supplyWanted = true;
  const double workers = enemyProfile.estimatedWorkers;
  const std::size_t known = selfProfile.units.size();
  const int slowFrames = module.framesOver55ms;
  // Emptying the known units makes a refresh visible: a single running frame fills them up again,
  // as the step after resuming shows.
  selfProfile.units.eraseIf([](const UnitRecord&) { return true; });
  run->step(30);
  EXPECT_TRUE(module.gasWanted);
  EXPECT_TRUE(module.supplyWanted);
  EXPECT_DOUBLE_EQ(enemyProfile.estimatedWorkers, workers);
  EXPECT_TRUE(selfProfile.units.empty());
  EXPECT_EQ(module.framesOver55ms, slowFrames);

  run->view(me).resumeGame();
  run->step(1);
  EXPECT_EQ(selfProfile.units.size(), known);
  EXPECT_FALSE(module.gasWanted) << "no opening gas and nothing to research";
}
TEST_F(FrameCycleGameTest, AnOpeningWaitingForGasWithoutAnExtractorIsAbandoned)
{
  struct Row
  {
    const char* opening;
    bool withExtractor;
    bool kept;
  };
  // In the first row speed is first in line and there is no extractor, so the opening is dropped.
  // An extractor saves the same opening in the second row, and a drone ahead of speed saves it in
  // the third.
  const Row rows[] = {
    {"speed drone", false, false},
    {"speed drone", true, true},
    {"drone speed", false, true},
    {"overlord speed", false, true},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.opening << (row.withExtractor ? " with" : " without") << " an extractor");
    resetModuleWideState();
    // One module serves all the rows. The first row ends with exhausted set, and a new queue keeps
    // that from reaching the second.
    module.buildQueue = BuildQueue();
    startMeleeGame();
    if (row.withExtractor)
      run->world().createUnit(me, UnitTypes::Zerg_Extractor, Position(600, 600));
    // The opening is set after the start of the game, so that anything the start put into the
    // queue is gone.
    module.buildQueue.clear();
    module.buildQueue.parseOpening(row.opening);
    run->step(1);
    EXPECT_EQ(!module.buildQueue.isEmpty(), row.kept);
    EXPECT_FALSE(module.buildQueue.exhausted) << "emptied this frame, found empty the next";
    run->step(1);
    EXPECT_EQ(module.buildQueue.exhausted, !row.kept);
  }
}

TEST_F(FrameCycleGameTest, AnOpeningWantsItsUnreservedGas)
{
  startMeleeGame();
  module.buildQueue.clear();
  module.buildQueue.parseOpening("drone drone");
  run->step(1);
  EXPECT_FALSE(module.gasWanted) << "no gas in the bank";
  // Drones cost no gas, so the whole bank of 8 is unreserved, which is what the rule asks for
  // while the queue still holds items.
  run->world().player(me).gas = 8;
  run->step(1);
  EXPECT_TRUE(module.gasWanted);
  module.buildQueue.clear();
  run->step(1);
  EXPECT_FALSE(module.gasWanted) << "without an opening the rule never applies";
}
TEST_F(FrameCycleGameTest, AWholeGameAgainstARushRunsEveryFrameWithoutFault)
{
  Scenario scenario(Scenario::flatMap(64, 64));
  scenario.seed(11).frameLimit(2400);
  me = scenario.player("Me", Races::Zerg, quorl::engine::inProcess(module), TilePosition(6, 6));
  scenario.player("Foe", Races::Zerg, quorl::engine::builtInOpponent("zergling-rush"), TilePosition(52, 52));
  for (int i = 0; i < 6; ++i)
  {
    scenario.resource(UnitTypes::Resource_Mineral_Field, Position(100 + 40 * i, 120), 1500);
    scenario.resource(UnitTypes::Resource_Mineral_Field, Position(1700 + 40 * i, 1920), 1500);
  }
  scenario.meleeStart();
  run = scenario.start();
  const quorl::engine::MatchResult& result = run->runToEnd();
  EXPECT_TRUE(result.over);
  EXPECT_GT(result.frames, 1000) << result.reason;
  // Faults are looked for in the log's text, because a module that fails need not stop the match
  // or throw into the test.
  for (const std::string& line : run->log().lines())
  {
    EXPECT_EQ(line.find("crashed"), std::string::npos) << line;
    EXPECT_EQ(line.find("threw"), std::string::npos) << line;
  }
  EXPECT_EQ(selfProfile.player != nullptr, true);
  EXPECT_GE(enemyProfile.estimatedWorkers, 4.0);
}
TEST_F(FrameCycleGameTest, AReplayIsOnlyWatched)
{
  quorl::engine::World world(Scenario::flatMap(64, 64), 3);
  const quorl::engine::PlayerIndex watched = world.addPlayer("Me", Races::Zerg, TilePosition(6, 6));
  world.addPlayer("Foe", Races::Terran, TilePosition(52, 52));
  world.start();
  world.createUnit(watched, UnitTypes::Zerg_Drone, Position(300, 300));
  world.refresh();
  std::vector<std::unique_ptr<quorl::engine::PlayerModule>> modules;
  // The modules are listed in the order the players were added: the tested module for the watched
  // player, then the passive one.
  modules.push_back(std::make_unique<quorl::engine::InProcessModule>("module", module));
  modules.push_back(std::make_unique<quorl::engine::InProcessModule>(
    "passive", [] { return quorl::engine::makeBuiltInOpponent("passive"); }));
  quorl::engine::MatchSettings settings;
  settings.replay = true;
  quorl::engine::GameLog log;
  quorl::engine::Match match(world, std::move(modules), settings, log);
  match.start();
  for (int frame = 0; frame < 20; ++frame)
    match.step();
  // The profiles are still as SetUp left them after 20 frames, so none of those frames ran the
  // refresh.
  EXPECT_EQ(selfProfile.player, nullptr);
  EXPECT_TRUE(selfProfile.units.empty());
  EXPECT_EQ(enemyProfile.player, nullptr);
  EXPECT_DOUBLE_EQ(enemyProfile.estimatedWorkers, 0.0);
}
} // namespace
