// Fog of war as BWAPI shows it: enemy units exist for a player only while
// seen, sight is cut by higher ground, explored tiles are remembered, and an
// inaccessible unit answers as BWAPI's do.
#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing::RecordingModule;

// A tile is 32 pixels wide, so tile (5, 5) gives pixel (176, 176). With both units at tile centres
// on one row, their distance is a whole number of tiles.
Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// The viewer stands on tile 5 of row 5 and the target on the same row, so the distance under test
// is targetTileX - 5 tiles.
struct SightCase {
  const char* name;
  UnitType viewer;
  int targetTileX;
  bool seen;
};

class SightRangeTest : public ::testing::TestWithParam<SightCase> {};

// Drone sight is 7 tiles, Overlord 9, measured between tile centres.
TEST_P(SightRangeTest, AnEnemyIsAccessibleExactlyInsideTheSightCircle) {
  const SightCase& c = GetParam();
  Scenario scenario(Scenario::flatMap(32, 16));
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.unit(me, c.viewer, tileCentre(5, 5));
  const int marine = scenario.unit(foe, UnitTypes::Terran_Marine, tileCentre(c.targetTileX, 5));
  auto run = scenario.start();
  // The number from scenario.unit belongs to the scenario; run->unitId turns it into the engine's
  // id. The handle is fetched whether or not the marine is in sight, so the negative cases can ask
  // it too.
  Unit seen = run->view(me).getUnit(run->unitId(marine));
  // The unit handle, the set of accessible units and the tile's visibility must all give the same
  // answer.
  EXPECT_EQ(seen->exists(), c.seen);
  EXPECT_EQ(run->view(me).getAllUnits().contains(seen), c.seen);
  EXPECT_EQ(run->view(me).isVisible(c.targetTileX, 5), c.seen);
}

// The circle's edge counts as seen: a drone on tile 5 sees tile 12, 7 tiles away, but not tile 13.
// For the Overlord the last seen tile is 14, 9 tiles away.
INSTANTIATE_TEST_SUITE_P(Edges, SightRangeTest,
                         ::testing::Values(SightCase{"drone6", UnitTypes::Zerg_Drone, 11, true},
                                           SightCase{"drone7", UnitTypes::Zerg_Drone, 12, true},
                                           SightCase{"drone8", UnitTypes::Zerg_Drone, 13, false},
                                           SightCase{"overlord9", UnitTypes::Zerg_Overlord, 14, true},
                                           SightCase{"overlord10", UnitTypes::Zerg_Overlord, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeightCase {
  const char* name;
  UnitType viewer;
  int viewerTileX;
  int targetTileX;
  bool seen;
};

class HigherGroundTest : public ::testing::TestWithParam<HeightCase> {};

// Tiles 8 and 9 are a high-ground ridge across low ground.
TEST_P(HigherGroundTest, GroundUnitsDoNotSeeUpOrPastHigherGround) {
  const HeightCase& c = GetParam();
  Scenario scenario(Scenario::flatMap(32, 16));
  // The ridge spans rows 0 to 15, the whole height of the map, so no low ground leads around it.
  scenario.groundHeight(8, 0, 9, 15, 2);
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.unit(me, c.viewer, tileCentre(c.viewerTileX, 5));
  const int marine = scenario.unit(foe, UnitTypes::Terran_Marine, tileCentre(c.targetTileX, 5));
  auto run = scenario.start();
  EXPECT_EQ(run->view(me).getUnit(run->unitId(marine))->exists(), c.seen);
}

// No pair is more than 5 tiles apart, and the Overlord sees over the same tile pairs, 4 to 9 and 6
// to 11, at which the Hydralisk fails. Height therefore decides these cases, not range. A step of
// one tile, 7 to 8, is the exception that lets a ground unit see up.
INSTANTIATE_TEST_SUITE_P(
    Ridge, HigherGroundTest,
    ::testing::Values(HeightCase{"lowSeesLow", UnitTypes::Zerg_Hydralisk, 4, 7, true},
                      HeightCase{"lowDoesNotSeeHigh", UnitTypes::Zerg_Hydralisk, 4, 9, false},
                      HeightCase{"lowSeesTheNextTileUp", UnitTypes::Zerg_Hydralisk, 7, 8, true},
                      HeightCase{"lowDoesNotSeePastTheRidge", UnitTypes::Zerg_Hydralisk, 6, 11, false},
                      HeightCase{"highSeesLow", UnitTypes::Zerg_Hydralisk, 9, 13, true},
                      HeightCase{"airSeesHigh", UnitTypes::Zerg_Overlord, 4, 9, true},
                      HeightCase{"airSeesPastTheRidge", UnitTypes::Zerg_Overlord, 6, 11, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FogTest, AnEnemyAppearsWhenItComesIntoSightAndIsForgottenAfterTheNextVisionRefresh) {
  RecordingModule module;
  Scenario scenario(Scenario::flatMap(48, 16));
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  const int marine = scenario.unit(foe, UnitTypes::Terran_Marine, tileCentre(30, 5));
  // The marine was added last, so back() is the marine. It jumps from 25 tiles away to 4 tiles
  // from the drone, inside the drone's 7.
  scenario.at(10, [](World& world) { world.moveUnit(world.units().back().id, tileCentre(9, 5)); });
  // Id 0 is the drone, the first unit added on a map without neutrals. Its new place is 31 columns
  // from the marine, far out of sight.
  scenario.at(50, [](World& world) { world.moveUnit(0, tileCentre(40, 12)); });
  auto run = scenario.start();
  GameView& view = run->view(me);
  Unit enemy = view.getUnit(run->unitId(marine));
  // Calls recorded during the start are left out of the comparison below.
  const std::size_t before = module.calls.size();

  run->step(10);
  EXPECT_TRUE(enemy->exists());
  EXPECT_EQ(enemy->getType(), UnitTypes::Terran_Marine);
  EXPECT_EQ(enemy->getPosition(), tileCentre(9, 5));
  EXPECT_EQ(enemy->getPlayer(), view.enemy());
  EXPECT_TRUE(view.enemy()->getUnits().contains(enemy));
  // The whole list is compared, so the order complete, discover, show is part of the expectation,
  // and an extra call would fail the test.
  const std::vector<std::string> appeared = {"complete Terran_Marine " + std::to_string(enemy->getID()),
                                             "discover Terran_Marine " + std::to_string(enemy->getID()),
                                             "show Terran_Marine " + std::to_string(enemy->getID())};
  EXPECT_EQ(module.callsSince(before), appeared);

  // The drone left at frame 50, but the tiles it saw stay visible until frame 100.
  run->step(89);
  // This is frame 99, 10 + 89, the last one before the refresh.
  EXPECT_TRUE(enemy->exists());
  EXPECT_EQ(enemy->getPosition(), tileCentre(9, 5));
  const std::size_t beforeRefresh = module.calls.size();
  run->step(1);
  ASSERT_EQ(run->frame(), 100);
  EXPECT_FALSE(enemy->exists());
  // The handle already reads as Unknown when these callbacks run, because the marine is
  // inaccessible by then; only its id still tells which unit it was.
  const std::vector<std::string> vanished = {"hide Unknown " + std::to_string(enemy->getID()),
                                             "evade Unknown " + std::to_string(enemy->getID())};
  EXPECT_EQ(module.callsSince(beforeRefresh), vanished);
}

TEST(FogTest, AnInaccessibleUnitAnswersAsBwapiDoes) {
  Scenario scenario(Scenario::flatMap(48, 16));
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  const int marine = scenario.unit(foe, UnitTypes::Terran_Marine, tileCentre(40, 5));
  auto run = scenario.start();
  GameView& view = run->view(me);
  // The marine is 35 tiles from the drone and was never seen, yet it has a handle, which the
  // checks below rely on.
  Unit hidden = view.getUnit(run->unitId(marine));

  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->getID(), run->unitId(marine));
  EXPECT_FALSE(hidden->exists());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(hidden->getType(), UnitTypes::Unknown);
  EXPECT_EQ(hidden->getPosition(), Positions::Unknown);
  // The owner reads as the neutral player, so code that compares owners does not take a hidden
  // unit for an enemy.
  EXPECT_EQ(hidden->getPlayer(), view.neutral());
  EXPECT_EQ(hidden->getHitPoints(), 0);
  EXPECT_EQ(hidden->getOrder(), Orders::None);
  EXPECT_FALSE(view.getAllUnits().contains(hidden));
  EXPECT_TRUE(view.enemy()->getUnits().empty());
  // The search is centred on the marine's true position, so an empty result shows that area
  // queries do not leak hidden units.
  EXPECT_TRUE(view.getUnitsInRadius(tileCentre(40, 5), 64).empty());
  EXPECT_EQ(view.enemy()->allUnitCount(UnitTypes::Terran_Marine), 0);
  // The enemy's own view sees it, with its true state.
  EXPECT_TRUE(run->view(foe).getUnit(run->unitId(marine))->exists());
}

TEST(FogTest, ExploredTilesAreRememberedAfterTheViewerLeaves) {
  Scenario scenario(Scenario::flatMap(48, 16));
  const int me = scenario.player("Me", Races::Zerg);
  scenario.player("Foe", Races::Terran);
  const int drone = scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  scenario.at(20, [](World& world) { world.moveUnit(0, tileCentre(40, 5)); });
  auto run = scenario.start();
  // The scheduled move above names the drone by the literal id 0; this stops the test if that no
  // longer holds.
  ASSERT_EQ(run->unitId(drone), 0);
  GameView& view = run->view(me);
  EXPECT_TRUE(view.isVisible(5, 5));
  EXPECT_FALSE(view.isExplored(40, 5));

  // The run must reach frame 100: tiles the drone has left stay visible until the refresh there,
  // although it moved at frame 20.
  run->step(100);
  EXPECT_FALSE(view.isVisible(5, 5));
  EXPECT_TRUE(view.isExplored(5, 5));
  EXPECT_TRUE(view.isVisible(40, 5));
  EXPECT_TRUE(view.isExplored(40, 5));
  // Sight reaches tile 12 from the first place and starts at tile 33 from the second. Tile 24
  // stays unexplored because moveUnit jumps and does not travel.
  EXPECT_FALSE(view.isExplored(24, 5));
}

TEST(FogTest, NeutralUnitsAreAllAccessibleOnFrameZeroOnly) {
  RecordingModule module;
  MapData map = Scenario::flatMap(64, 16);
  // Only this patch lies next to the drone; the other patch and the geyser are over 40 tiles away.
  // Ids follow the order of this list, so id 1 is the far patch with 1200 minerals and id 2 the
  // geyser.
  map.neutrals.push_back({UnitTypes::Resource_Mineral_Field, 1500, {6, 5}, 2, 1});
  map.neutrals.push_back({UnitTypes::Resource_Mineral_Field, 1200, {50, 5}, 2, 1});
  map.neutrals.push_back({UnitTypes::Resource_Vespene_Geyser, 5000, {50, 10}, 4, 2});
  Scenario scenario(map);
  const int me = scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.player("Foe", Races::Terran);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  auto run = scenario.start();
  GameView& view = run->view(me);
  EXPECT_EQ(view.getStaticMinerals().size(), 2U);
  EXPECT_EQ(view.getStaticGeysers().size(), 1U);
  EXPECT_EQ(view.getMinerals().size(), 2U);
  EXPECT_EQ(view.getGeysers().size(), 1U);
  Unit far = view.getUnit(1);
  EXPECT_EQ(far->getResources(), 1200);

  const std::size_t before = module.calls.size();
  run->step(1);
  // One frame later only what the drone sees is left in the lists.
  EXPECT_EQ(view.getMinerals().size(), 1U);
  EXPECT_TRUE(view.getGeysers().empty());
  EXPECT_FALSE(far->exists());
  // What the map placed stays known through the initial values.
  EXPECT_EQ(far->getInitialType(), UnitTypes::Resource_Mineral_Field);
  EXPECT_EQ(far->getInitialResources(), 1200);
  EXPECT_EQ(far->getInitialTilePosition(), TilePosition(50, 5));
  // They were accessible but never visible: no Hide, only Evade.
  const std::vector<std::string> evaded = {"evade Unknown 1", "evade Unknown 2"};
  EXPECT_EQ(module.callsSince(before), evaded);
}

// The two expectations differ in one case: a cloaked enemy without a detector exists but is not
// detected, while a burrowed one does not exist at all.
struct DetectionCase {
  const char* name;
  bool burrowed;   // else cloaked
  bool detector;   // an Overlord of the viewer stands beside the drone
  bool exists;
  bool detected;
};

class DetectionTest : public ::testing::TestWithParam<DetectionCase> {};

// An enemy zergling two tiles from the viewer's drone, burrowed or cloaked.
TEST_P(DetectionTest, HiddenEnemiesNeedADetector) {
  const DetectionCase& c = GetParam();
  Scenario scenario(Scenario::flatMap(32, 16));
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Zerg);
  scenario.unit(me, UnitTypes::Zerg_Drone, tileCentre(5, 5));
  // The zergling is 2 tiles from the drone and 3 from the Overlord, within sight of both, so only
  // detection can change the result.
  if (c.detector) scenario.unit(me, UnitTypes::Zerg_Overlord, tileCentre(4, 5));
  const int hidden = scenario.unit(foe, UnitTypes::Zerg_Zergling, tileCentre(7, 5));
  scenario.at(1, [&c](World& world) {
    // The zergling is added last with or without the Overlord, so back() finds it in every case.
    // Exactly one of the two flags is set.
    UnitState& zergling = world.unit(world.units().back().id);
    zergling.burrowed = c.burrowed;
    zergling.cloaked = !c.burrowed;
  });
  auto run = scenario.start();
  // The flags change at frame 1, so the check has to come after it.
  run->step(30);
  Unit seen = run->view(me).getUnit(run->unitId(hidden));
  EXPECT_EQ(seen->exists(), c.exists);
  EXPECT_EQ(seen->isDetected(), c.detected);
  // The owner always knows its own unit.
  EXPECT_TRUE(run->view(foe).getUnit(run->unitId(hidden))->isDetected());
}

INSTANTIATE_TEST_SUITE_P(Cases, DetectionTest,
                         ::testing::Values(DetectionCase{"burrowedUndetected", true, false, false, false},
                                           DetectionCase{"burrowedDetected", true, true, true, true},
                                           DetectionCase{"cloakedUndetected", false, false, true, false},
                                           DetectionCase{"cloakedDetected", false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl::engine
