// BWAPI's events in BWAPI's order: per unit Create, Complete, Discover,
// Show/Hide; then Hide, Evade, Destroy for the dead; then Morph and
// Renegade; text and player events; onFrame last.
#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing::RecordingModule;

// A tile is 32 pixels wide, so tile 5 has its centre at 5 * 32 + 16 = 176.
Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// The calls of one frame: those after "frame N-1" up to and including "frame N".
std::vector<std::string> callsOfFrame(const RecordingModule& module, int frame) {
  // Needs recordFrames and relies on the frame line coming last in its frame. If either marker is
  // absent the result is empty; frame 0 has no line before it and so cannot be asked for.
  const auto begin = std::find(module.calls.begin(), module.calls.end(), "frame " + std::to_string(frame - 1));
  const auto end = std::find(module.calls.begin(), module.calls.end(), "frame " + std::to_string(frame));
  if (begin == module.calls.end() || end == module.calls.end()) return {};
  return std::vector<std::string>(begin + 1, end + 1);
}

TEST(EventsTest, OneFrameOfOwnChangesComesInBwapiOrder) {
  RecordingModule module;
  module.recordFrames = true;
  Scenario scenario(Scenario::flatMap(32, 32));
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(6, 5));
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(7, 5));
  // The script mixes the kinds and kills unit 1 before unit 0, yet the expected list is grouped by
  // kind and has unit 0 first. The order therefore comes from the engine's rules and not from the
  // order of the changes. The drones are 0 to 2, so the overlord becomes 3.
  scenario.at(5, [](World& world) {
    world.createUnit(0, UnitTypes::Zerg_Overlord, tileCentre(8, 8));
    world.killUnit(1);
    world.changeType(2, UnitTypes::Zerg_Hatchery);
    world.killUnit(0);
  });
  auto run = scenario.start();
  run->step(6);

  const std::vector<std::string> expected = {
      "create Zerg_Overlord 3", "complete Zerg_Overlord 3", "discover Zerg_Overlord 3", "show Zerg_Overlord 3",
      "hide Zerg_Drone 0",      "evade Zerg_Drone 0",       "destroy Zerg_Drone 0",     "hide Zerg_Drone 1",
      "evade Zerg_Drone 1",     "destroy Zerg_Drone 1",     "morph Zerg_Hatchery 2",    "frame 5"};
  EXPECT_EQ(callsOfFrame(module, 5), expected);
  // A morphed unit completes anew on the next frame.
  EXPECT_EQ(callsOfFrame(module, 6), (std::vector<std::string>{"complete Zerg_Hatchery 2", "frame 6"}));
}

TEST(EventsTest, EnemiesBornInFogAreDiscoveredNotCreatedAndOnlyDeathsInSightAreReported) {
  RecordingModule module;
  module.recordFrames = true;
  Scenario scenario(Scenario::flatMap(48, 16));
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  // The only own unit stands at tile 5, and the marines appear 35 tiles or more away, out of its
  // sight. Frame 3 must therefore bring nothing but its frame line.
  scenario.at(3, [foe](World& world) {
    world.createUnit(foe, UnitTypes::Terran_Marine, tileCentre(40, 5));  // id 1, in fog
    world.createUnit(foe, UnitTypes::Terran_Marine, tileCentre(41, 5));  // id 2, in fog
  });
  // Brings marine 1 to three tiles from the drone, while marine 2 stays in the fog. It is reported
  // complete and discovered but never created, since its birth was not seen.
  scenario.at(6, [](World& world) { world.moveUnit(1, tileCentre(8, 5)); });
  scenario.at(9, [](World& world) {
    world.killUnit(1);
    world.killUnit(2);
  });
  auto run = scenario.start();
  run->step(3);
  EXPECT_EQ(callsOfFrame(module, 3), (std::vector<std::string>{"frame 3"}));
  run->step(3);
  EXPECT_EQ(callsOfFrame(module, 6), (std::vector<std::string>{"complete Terran_Marine 1", "discover Terran_Marine 1",
                                                               "show Terran_Marine 1", "frame 6"}));
  // Fetch the handle while the marine is alive and visible; the checks after its death use this
  // same handle.
  Unit dying = run->view(me).getUnit(1);
  run->step(3);
  EXPECT_EQ(callsOfFrame(module, 9), (std::vector<std::string>{"hide Terran_Marine 1", "evade Terran_Marine 1",
                                                               "destroy Terran_Marine 1", "frame 9"}));
  // A unit that died in sight keeps answering what it last was.
  EXPECT_EQ(dying->getType(), UnitTypes::Terran_Marine);
  // Its type and owner stay readable although it no longer exists.
  EXPECT_FALSE(dying->exists());
  EXPECT_EQ(dying->getPlayer(), run->view(me).enemy());
  // One that died in fog stays unknown.
  EXPECT_EQ(run->view(me).getUnit(2)->getType(), UnitTypes::Unknown);
}

TEST(EventsTest, AGeyserTakenOverMorphsThenChangesOwner) {
  RecordingModule module;
  module.recordFrames = true;
  MapData map = Scenario::flatMap(32, 16);
  // The map's neutral unit takes id 0 ahead of the drone added below, and the script and checks
  // use that number.
  map.neutrals.push_back({UnitTypes::Resource_Vespene_Geyser, 5000, {8, 4}, 4, 2});
  Scenario scenario(map);
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  // Both changes fall in one frame, and the unit keeps its id: the module gets a morph and a
  // renegade, with no destroy or create.
  scenario.at(4, [me](World& world) {
    world.changeType(0, UnitTypes::Zerg_Extractor);
    world.changeOwner(0, me);
  });
  auto run = scenario.start();
  run->step(4);
  EXPECT_EQ(callsOfFrame(module, 4),
            (std::vector<std::string>{"morph Zerg_Extractor 0", "renegade Zerg_Extractor 0", "frame 4"}));
  // The unit leaves the geyser set because its type has changed, and joins the player's units
  // under the same handle.
  EXPECT_TRUE(run->view(me).getGeysers().empty());
  EXPECT_TRUE(run->view(me).self()->getUnits().contains(run->view(me).getUnit(0)));
}

TEST(EventsTest, ChatReachesTheOtherPlayerOnTheNextFrameBeforeItsOnFrame) {
  RecordingModule talker;
  RecordingModule listener;
  // Only the listener's list is cut by frame, so only it needs the frame lines.
  listener.recordFrames = true;
  talker.onFrameAction = [] {
    // Tied to one frame so that the text goes out once. It also checks that the arguments are
    // formatted before sending.
    if (Broodwar->getFrameCount() == 2) Broodwar->sendText("gl %s", "hf");
  };
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.player("Talker", Races::Zerg, inProcess(talker));
  scenario.player("Listener", Races::Protoss, inProcess(listener));
  auto run = scenario.start();
  run->step(3);
  // Nothing arrives on the frame of sending, but the log files the text under that frame, as
  // "[2]".
  EXPECT_EQ(callsOfFrame(listener, 2), (std::vector<std::string>{"frame 2"}));
  EXPECT_EQ(callsOfFrame(listener, 3), (std::vector<std::string>{"receive Talker gl hf", "frame 3"}));
  const auto& lines = run->log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[2] Talker: gl hf"), lines.end());
  // The sender must not get its own text back.
  EXPECT_TRUE(std::none_of(talker.calls.begin(), talker.calls.end(),
                           [](const std::string& call) { return call.rfind("receive", 0) == 0; }));
}

}  // namespace
}  // namespace quorl::engine
