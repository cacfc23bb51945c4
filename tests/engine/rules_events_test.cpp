// What a module sees of the rules through the BWAPI interface: the orders and
// state tests of each mining stage, and the events of the Zerg morphs.

#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing::RecordingModule;

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// Needs the whole recorded line to match, so the expected text must include the unit type and the
// ID.
bool contains(const std::vector<std::string>& calls, const std::string& line) {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// Member order matters: the scenario must exist before the player is added, the module before it
// is handed over, and the player number before the hatchery uses it. The integers are scenario
// numbers, which become unit IDs through unitId once the game has started.
struct ZergGame {
  RecordingModule module;
  Scenario scenario{Scenario::flatMap(48, 48)};
  int me = scenario.player("Me", Races::Zerg, inProcess(module));
  int hatchery = scenario.unit(me, UnitTypes::Zerg_Hatchery, Position(12 * 32, 11 * 32 + 16));
};

TEST(RulesThroughBwapi, EachMiningStageShowsItsOrderAndState) {
  ZergGame game;
  const int field = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(6 * 32, 11 * 32 + 16), 1500);
  const int droneNumber = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, tileCentre(9, 14));
  auto run = game.scenario.start();
  GameView& view = run->view(game.me);
  Unit drone = view.getUnit(run->unitId(droneNumber));
  Unit mineral = view.getUnit(run->unitId(field));
  Unit depot = view.getUnit(run->unitId(game.hatchery));
  ASSERT_TRUE(drone->gather(mineral));
  // Commands take effect after the latency, so the order is not read before those frames and one
  // more have passed.
  run->step(view.getLatencyFrames() + 1);

  struct Stage {
    Order order;
    bool carrying;
    Unit orderTarget;
  };
  // MoveToMinerals appears twice because the last stage is the drone setting out again after
  // delivery. The order target switches to the depot just for the return trip.
  const Stage stages[] = {
      {Orders::MoveToMinerals, false, mineral},
      {Orders::MiningMinerals, false, mineral},
      {Orders::ReturnMinerals, true, depot},
      {Orders::MoveToMinerals, false, mineral},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.order.getName());
    // Stops as soon as the order shows, and gives up after 300 frames so that a stuck drone fails
    // the assertion below instead of hanging the test.
    for (int i = 0; i < 300 && drone->getOrder() != stage.order; ++i) run->step(1);
    // The return stage is read one frame after its order first appears; the other stages are read
    // in the same frame.
    if (stage.order == Orders::ReturnMinerals) run->step(1);
    ASSERT_EQ(drone->getOrder(), stage.order);
    EXPECT_TRUE(drone->isGatheringMinerals());
    EXPECT_FALSE(drone->isGatheringGas());
    EXPECT_EQ(drone->isCarryingMinerals(), stage.carrying);
    EXPECT_EQ(drone->getOrderTarget(), stage.orderTarget);
    EXPECT_FALSE(drone->isIdle());
    run->step(1);
  }
  // Four stages cover exactly one delivery, hence a single load of 8.
  EXPECT_EQ(view.self()->gatheredMinerals(), 8);
}

TEST(RulesThroughBwapi, ExtractorIsTheGeyserMorphedAndTakenOverAndTheDroneIsDestroyed) {
  // The geyser is the map's, as BWAPI's static geysers are.
  MapData map = Scenario::flatMap(48, 48);
  NeutralUnit placed;
  placed.type = UnitTypes::Resource_Vespene_Geyser;
  placed.resources = 5000;
  placed.tile = {10, 4};
  placed.tileWidth = 4;
  placed.tileHeight = 2;
  map.neutrals.push_back(placed);
  RecordingModule module;
  Scenario scenario(map);
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.unit(me, UnitTypes::Zerg_Hatchery, Position(12 * 32, 11 * 32 + 16));
  // Exactly the price of an extractor.
  scenario.money(me, 50);
  const int droneNumber = scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(12, 8));
  auto run = scenario.start();
  GameView& view = run->view(me);
  Unit drone = view.getUnit(run->unitId(droneNumber));
  // The map holds one geyser, so the first of the static set is the one placed above.
  Unit geyser = *view.getStaticGeysers().begin();
  ASSERT_TRUE(drone->build(UnitTypes::Zerg_Extractor, geyser->getTilePosition())) << view.getLastError();
  // Marks the end of the calls so far, so that the lines checked below come from the construction
  // alone.
  const std::size_t before = module.calls.size();
  for (int i = 0; i < 200 && drone->exists(); ++i) run->step(1);
  // One further frame lets events that follow the drone's disappearance reach the module.
  run->step(1);
  const auto calls = module.callsSince(before);
  const std::string droneId = std::to_string(drone->getID());
  const std::string geyserId = std::to_string(geyser->getID());
  // Either name is accepted, since the drone's type may no longer be readable when the module
  // hears of its destruction.
  EXPECT_TRUE(contains(calls, "destroy Unknown " + droneId) || contains(calls, "destroy Zerg_Drone " + droneId))
      << ::testing::PrintToString(calls);
  // The same ID as the geyser is expected in the morph and renegade lines: the unit changes type
  // and owner, and no new unit is created.
  EXPECT_TRUE(contains(calls, "morph Zerg_Extractor " + geyserId)) << ::testing::PrintToString(calls);
  EXPECT_TRUE(contains(calls, "renegade Zerg_Extractor " + geyserId)) << ::testing::PrintToString(calls);
  EXPECT_EQ(geyser->getPlayer(), view.self());
  EXPECT_TRUE(geyser->isMorphing());
  EXPECT_FALSE(view.getGeysers().contains(geyser));
  run->step(UnitTypes::Zerg_Extractor.buildTime());
  // Searches the full record, because the earlier list was taken before the building time had
  // passed.
  EXPECT_TRUE(contains(module.calls, "complete Zerg_Extractor " + geyserId));
}

TEST(RulesThroughBwapi, LarvaToEggToTwoZerglings) {
  ZergGame game;
  // Pays for exactly one pair of zerglings, so the balance can be checked against 0. The overlord
  // and the spawning pool below supply the remaining requirements.
  game.scenario.money(game.me, 50);
  game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, tileCentre(20, 20));
  game.scenario.unit(game.me, UnitTypes::Zerg_Spawning_Pool, Position(17 * 32 + 16, 11 * 32));
  auto run = game.scenario.start();
  GameView& view = run->view(game.me);
  // The view is read after a first frame, when the hatchery is expected to have larvae.
  run->step(1);
  Unit hatch = view.getUnit(run->unitId(game.hatchery));
  ASSERT_FALSE(hatch->getLarva().empty());
  Unit larva = *hatch->getLarva().begin();
  ASSERT_TRUE(larva->morph(UnitTypes::Zerg_Zergling));
  // The cost shows in the view at once, before a frame has been stepped.
  EXPECT_EQ(view.self()->minerals(), 0);
  run->step(3);
  EXPECT_EQ(larva->getType(), UnitTypes::Zerg_Egg);
  EXPECT_EQ(larva->getBuildType(), UnitTypes::Zerg_Zergling);
  EXPECT_TRUE(larva->isMorphing());
  // The larva keeps its ID through egg and zergling, so this one string serves for both morph
  // lines.
  const std::string id = std::to_string(larva->getID());
  EXPECT_TRUE(contains(game.module.calls, "morph Zerg_Egg " + id));
  const std::size_t before = game.module.calls.size();
  run->step(UnitTypes::Zerg_Zergling.buildTime());
  const auto calls = game.module.callsSince(before);
  EXPECT_TRUE(contains(calls, "morph Zerg_Zergling " + id)) << ::testing::PrintToString(calls);
  // Compares just the start of the line, because the second zergling's ID is not known in advance.
  // One of the pair arrives as a morph of the egg, so a single create is expected for two
  // zerglings.
  const auto created = std::count_if(calls.begin(), calls.end(),
                                     [](const std::string& c) { return c.rfind("create Zerg_Zergling", 0) == 0; });
  EXPECT_EQ(created, 1) << ::testing::PrintToString(calls);
  EXPECT_EQ(view.self()->allUnitCount(UnitTypes::Zerg_Zergling), 2);
  // BWAPI counts supply in half units, so two zerglings at half a supply each make 2.
  EXPECT_EQ(view.self()->supplyUsed(), 2);
}

TEST(RulesThroughBwapi, ABunkerShowsTheMarinesItHolds) {
  RecordingModule module;
  Scenario scenario(Scenario::flatMap(32, 32));
  const int me = scenario.player("Me", Races::Terran, inProcess(module));
  const int bunkerNumber = scenario.unit(me, UnitTypes::Terran_Bunker, Position(10 * 32, 10 * 32 + 16));
  const int marineNumber = scenario.unit(me, UnitTypes::Terran_Marine, tileCentre(10, 14));
  auto run = scenario.start();
  GameView& view = run->view(me);
  Unit bunker = view.getUnit(run->unitId(bunkerNumber));
  Unit marine = view.getUnit(run->unitId(marineNumber));
  ASSERT_TRUE(marine->rightClick(bunker)) << view.getLastError();
  // Ends early once the marine is inside; after 100 frames without loading, the checks below fail.
  for (int i = 0; i < 100 && !marine->isLoaded(); ++i) run->step(1);
  EXPECT_TRUE(marine->isLoaded());
  // The link is checked from both sides, marine to bunker and bunker to marine.
  EXPECT_EQ(marine->getTransport(), bunker);
  EXPECT_TRUE(bunker->getLoadedUnits().contains(marine));
}

}  // namespace
}  // namespace quorl::engine
