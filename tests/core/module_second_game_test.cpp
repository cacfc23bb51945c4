// Two games of the module in one process, as the engine's in-process hosting
// plays them: the second starts from clean knowledge.
#include "Scenario.h"

#include "core/QuorlAIModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

using namespace BWAPI;
using quorl::engine::Scenario;

namespace
{
// Each test runs with a new temporary folder as the working directory, so files opened by relative
// path stay out of the source tree and don't carry over between tests.
class SecondGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    previous = std::filesystem::current_path();
    folder = std::filesystem::temp_directory_path() / ("quorl-core-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }

  void TearDown() override
  {
    // Step out of the folder before deleting it. The error_code overload keeps a failed removal
    // from throwing.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A melee start; the module's own units differ from game to game in place.
  static std::unique_ptr<quorl::engine::ScenarioRun> play(QuorlAIModule& module, TilePosition start, int frames)
  {
    Scenario scenario(Scenario::flatMap(64, 64));
    scenario.seed(3);
    scenario.player("Me", Races::Zerg, quorl::engine::inProcess(module), start);
    scenario.player("Foe", Races::Terran, nullptr, TilePosition(52, 52));
    scenario.meleeStart();
    auto run = scenario.start();
    run->step(frames);
    return run;
  }

  std::filesystem::path previous;
  std::filesystem::path folder;
};

TEST_F(SecondGameTest, StartsWithoutTheFirstGamesUnits)
{
  {
    QuorlAIModule first;
    auto run = play(first, TilePosition(6, 6), 50);
    // If the first game left no records, the checks on the second would prove nothing.
    ASSERT_FALSE(selfProfile.units.empty());
  }
  QuorlAIModule second;
  auto run = play(second, TilePosition(30, 6), 10);
  // The checks run outside any module callback, so the global game pointer is aimed at player 0's
  // view by hand.
  BroodwarPtr = &run->view(0);
  const Player self = Broodwar->self();
  EXPECT_EQ(selfProfile.units.size(), self->getUnits().size());
  for (const UnitRecord& record : selfProfile.units)
  {
    ASSERT_TRUE(record.unit->exists());
    EXPECT_EQ(record.unit->getPlayer(), self);
    // The bases start at x 6 and x 30; the limit of 26 allows four tiles to the left of the second
    // start.
    EXPECT_GE(record.unit->getTilePosition().x, 26) << "a record of the first game's base";
  }
  BroodwarPtr = nullptr;
}
} // namespace
