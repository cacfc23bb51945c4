// The module's frame cycle keeping the resource ledger, the world state and
// the spending reserve up to date in a whole game.
#include "Scenario.h"

#include "core/QuorlAIModule.h"
#include "knowledge/ProductionGates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

using namespace BWAPI;
using quorl::engine::NeutralUnit;
using quorl::engine::Scenario;
using quorl::engine::ScenarioRun;

namespace
{
NeutralUnit neutral(UnitType type, int tileX, int tileY, int resources)
{
  NeutralUnit unit;
  unit.type = type.getID();
  unit.resources = resources;
  unit.tile = {tileX, tileY};
  unit.tileWidth = type.tileWidth();
  unit.tileHeight = type.tileHeight();
  return unit;
}

// The module reads and writes its history relative to the working directory:
// each game runs in a fresh folder.
class FrameCycleMapGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // The old directory has to be saved before the change, since TearDown returns to it. The
    // random suffix keeps test processes running side by side out of each other's folders.
    previous = std::filesystem::current_path();
    folder = std::filesystem::temp_directory_path() / ("quorl-map-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }

  void TearDown() override
  {
    // The game ends first, while the module it runs still exists and its folder is still the
    // working directory. That folder is left before it is deleted, because some platforms refuse
    // to remove a directory in use.
    run.reset();
    resetUnitKnowledge();
    std::filesystem::current_path(previous);
    // The error_code overload reports a failed removal instead of throwing, so a leftover folder
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Zerg at tile (6, 6) with two of the map's mineral fields and a geyser
  // beside its hatchery and one field far away; the Terran far off.
  void startGame()
  {
    quorl::engine::MapData map = Scenario::flatMap(64, 64);
    map.neutrals.push_back(neutral(UnitTypes::Resource_Mineral_Field, 12, 6, 1500));
    map.neutrals.push_back(neutral(UnitTypes::Resource_Mineral_Field_Type_2, 12, 8, 1500));
    map.neutrals.push_back(neutral(UnitTypes::Resource_Mineral_Field, 40, 30, 1500));
    map.neutrals.push_back(neutral(UnitTypes::Resource_Vespene_Geyser, 6, 11, 5000));
    Scenario scenario(map);
    scenario.seed(3).latency(2);
    me = scenario.player("Me", Races::Zerg, quorl::engine::inProcess(module), TilePosition(6, 6));
    scenario.player("Foe", Races::Terran, nullptr, TilePosition(52, 52));
    scenario.money(me, 50, 100);
    // Placed through the scenario rather than the map's neutrals, so the ledger is expected to
    // leave it out although it stands in the game.
    scenario.resource(UnitTypes::Resource_Mineral_Field, Position(700, 200), 1500);
    scenario.meleeStart();
    run = scenario.start();
    aimBroodwarAtMe();
  }

  void step(int frames = 1)
  {
    // Points the global Broodwar at this player's view again once the frames have run, as the test
    // bodies read the game through it straight afterwards.
    run->step(frames);
    aimBroodwarAtMe();
  }

  void aimBroodwarAtMe() { BroodwarPtr = &run->view(me); }

  Unit firstOwn(UnitType type)
  {
    for (Unit unit : Broodwar->self()->getUnits())
    {
      if (unit->getType() == type)
        return unit;
    }
    return nullptr;
  }

  std::filesystem::path previous;
  std::filesystem::path folder;
  QuorlAIModule module;
  std::unique_ptr<ScenarioRun> run;
  int me = 0;
};

TEST_F(FrameCycleMapGameTest, TheFirstFrameTakesTheMapsOwnResources)
{
  startGame();
  EXPECT_EQ(resourceLedger.size(), 4u) << "three static fields and the geyser; the placed field is no map resource";
  for (Unit resource : Broodwar->getStaticMinerals())
    EXPECT_NE(resourceLedger.find(resource), nullptr);
  for (Unit resource : Broodwar->getStaticGeysers())
    EXPECT_NE(resourceLedger.find(resource), nullptr);
}

TEST_F(FrameCycleMapGameTest, EveryFrameTakesTheCensusAndCountsTheBasesFields)
{
  startGame();
  step(10);
  EXPECT_EQ(worldState.censusCount(UnitTypes::Zerg_Drone), 4);
  EXPECT_EQ(worldState.censusCount(UnitTypes::Zerg_Overlord), 1);
  EXPECT_EQ(worldState.hatcheryCount, 1);
  EXPECT_EQ(worldState.nearMineralFields, 2);
  // Uses the bank of 50 minerals and 100 gas set in startGame: 4.605 / (4.605 + 3.912) is about
  // 0.54, where a plain ratio would give 0.67.
  EXPECT_DOUBLE_EQ(worldState.gasShare(), std::log(100.0) / (std::log(100.0) + std::log(50.0)));

  const GateReadings gates = readGateReadings();
  EXPECT_EQ(gates.droneCount, 4);
  EXPECT_EQ(gates.nearMineralFields, 2);
  EXPECT_DOUBLE_EQ(gates.droneValueLog, std::log(400.0));
}

TEST_F(FrameCycleMapGameTest, TheReserveStartsEmptyAndKeepsOnlyPlansSomeUnitCarriesOut)
{
  // Leftovers planted before the game starts, as if from an earlier one: the checks after
  // startGame pass only if the start clears them.
  module.reserve.plannedBuildings[UnitTypes::Zerg_Spire] = TilePosition(1, 1);
  module.reserve.reservedGas = 150;
  module.reserve.lastPlanFrame = 77;
  startGame();
  EXPECT_TRUE(module.reserve.plannedBuildings.empty());
  EXPECT_EQ(module.reserve.reservedGas, 0);
  EXPECT_EQ(module.reserve.lastPlanFrame, 0);

  step(4);
  module.buildQueue.clear();
  module.buildQueue.parseOpening("drone drone");
  run->actAs(me);
  // The target, pixel (640, 640), is the corner of tile (20, 20), the site planned for the spire
  // below. That gives the spire's plan a unit on its way and leaves the den's plan without one.
  ASSERT_TRUE(firstOwn(UnitTypes::Zerg_Drone)->move(Position(20 * 32, 20 * 32)));
  module.reserve.addPlan(UnitTypes::Zerg_Spire, TilePosition(20, 20));
  module.reserve.addPlan(UnitTypes::Zerg_Hydralisk_Den, TilePosition(30, 30));
  step();
  EXPECT_EQ(module.reserve.plannedBuildings.size(), 1u) << "no unit heads for the den's site";
  EXPECT_EQ(module.reserve.reservedGas, 150);
  EXPECT_FALSE(module.gasWanted) << "the spire holds all 100 gas back";

  // Dropping the plan frees its 150 gas, more than the 100 in the bank, so the next frame can want
  // gas again.
  module.reserve.removePlan(UnitTypes::Zerg_Spire);
  step();
  EXPECT_TRUE(module.gasWanted) << "the opening wants its unreserved gas";
}
} // namespace
