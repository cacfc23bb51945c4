// Game::canBuildHere: the footprint on the map and on buildable ground, no
// ground unit in the way, creep for the Zerg buildings that need it and none
// for the others, depots kept away from resources, refineries on geysers.
#include "Scenario.h"

#include <gtest/gtest.h>

namespace quorl::engine {
namespace {

using namespace BWAPI;

// The tile is the top left corner of the footprint, not its centre.
struct PlacementCase {
  const char* name;
  UnitType type;
  TilePosition tile;
  bool allowed;
};

class CanBuildHereTest : public ::testing::TestWithParam<PlacementCase> {};

// A hatchery (creep around it) at tiles 4..7 x 4..6, a mineral field at
// tiles 30..31 x 10, a geyser at tiles 40..43 x 20, a drone at tile 50,25;
// tiles 20..22 x 26..28 are unbuildable.
TEST_P(CanBuildHereTest, AnswersAsBwapiDoes) {
  const PlacementCase& c = GetParam();
  // The 64 here is the map width, which the index into the buildable array below repeats. Both
  // must change together.
  MapData map = Scenario::flatMap(64, 32);
  map.neutrals.push_back({UnitTypes::Resource_Mineral_Field, 1500, {30, 10}, 2, 1});
  map.neutrals.push_back({UnitTypes::Resource_Vespene_Geyser, 5000, {40, 20}, 4, 2});
  for (int y = 26; y <= 28; ++y)
    for (int x = 20; x <= 22; ++x) map.buildable[static_cast<std::size_t>(y * 64 + x)] = 0;
  Scenario scenario(map);
  const int me = scenario.player("Me", Races::Zerg);
  scenario.player("Foe", Races::Terran);
  // Units are placed by their centre in pixels. A hatchery is 128 by 96 pixels, so the centre
  // 192,176 puts its top left corner at 128,128, which is tile 4,4.
  scenario.unit(me, UnitTypes::Zerg_Hatchery, Position(6 * 32, 5 * 32 + 16));
  scenario.unit(me, UnitTypes::Zerg_Drone, Position(50 * 32 + 16, 25 * 32 + 16));
  auto run = scenario.start();
  run->step(1);
  GameView& view = run->actAs(me);
  EXPECT_EQ(view.canBuildHere(c.tile, c.type), c.allowed);
  // The last error must agree with the answer: none when the place is accepted, some error when it
  // is refused. It is read right after the call because it describes that call.
  EXPECT_EQ(view.getLastError() == Errors::None, c.allowed);
}

// The mineral field ends at column 31, so a depot at 35 leaves three free columns and is allowed,
// while 34 leaves two and is refused. Below it, rows 14 and 13 give the same pair. The geyser ends
// at column 43, so 46 leaves only two. At the map edge a hatchery at 61 would need columns 61 to
// 64 of a map that ends at 63. The barracks at 19,25 covers tiles up to 22,27 and so overlaps the
// unbuildable block.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanBuildHereTest,
    ::testing::Values(PlacementCase{"depotThreeTilesFromMinerals", UnitTypes::Zerg_Hatchery, {35, 8}, true},
                      PlacementCase{"depotTwoTilesFromMinerals", UnitTypes::Zerg_Hatchery, {34, 8}, false},
                      PlacementCase{"depotBelowMinerals", UnitTypes::Zerg_Hatchery, {30, 14}, true},
                      PlacementCase{"depotTooCloseBelow", UnitTypes::Zerg_Hatchery, {30, 13}, false},
                      PlacementCase{"depotNearGeyser", UnitTypes::Zerg_Hatchery, {46, 20}, false},
                      PlacementCase{"poolOnCreep", UnitTypes::Zerg_Spawning_Pool, {9, 4}, true},
                      PlacementCase{"poolOffCreep", UnitTypes::Zerg_Spawning_Pool, {30, 20}, false},
                      PlacementCase{"hatcheryOffCreep", UnitTypes::Zerg_Hatchery, {12, 20}, true},
                      PlacementCase{"barracksOnCreep", UnitTypes::Terran_Barracks, {9, 4}, false},
                      PlacementCase{"barracksOffCreep", UnitTypes::Terran_Barracks, {30, 20}, true},
                      PlacementCase{"overTheMapEdge", UnitTypes::Zerg_Hatchery, {61, 10}, false},
                      PlacementCase{"onUnbuildableGround", UnitTypes::Terran_Barracks, {19, 25}, false},
                      PlacementCase{"onAUnit", UnitTypes::Zerg_Hatchery, {49, 24}, false},
                      PlacementCase{"extractorOnGeyser", UnitTypes::Zerg_Extractor, {40, 20}, true},
                      PlacementCase{"extractorBesideGeyser", UnitTypes::Zerg_Extractor, {41, 20}, false},
                      PlacementCase{"notABuilding", UnitTypes::Zerg_Drone, {30, 20}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the search against the placement rule itself and not against fixed tiles, so the search
// may change which place it prefers.
TEST(BuildLocationTest, FindsAPlaceThatCanBuildHereAccepts) {
  Scenario scenario(Scenario::flatMap(48, 32));
  const int me = scenario.player("Me", Races::Zerg);
  scenario.unit(me, UnitTypes::Zerg_Hatchery, Position(20 * 32, 15 * 32 + 16));
  scenario.unit(me, UnitTypes::Zerg_Drone, Position(20 * 32, 19 * 32));
  auto run = scenario.start();
  run->step(1);
  GameView& view = run->actAs(me);
  for (const UnitType type : {UnitTypes::Zerg_Spawning_Pool, UnitTypes::Zerg_Hatchery, UnitTypes::Zerg_Creep_Colony}) {
    SCOPED_TRACE(type.getName());
    const TilePosition found = view.getBuildLocation(type, TilePosition(20, 15));
    ASSERT_TRUE(found.isValid());
    // Unit 1 is the drone, the second unit added, and is passed as the builder.
    EXPECT_TRUE(view.canBuildHere(found, type, view.getUnit(1)));
  }
  // A type that is not a building has no place to be found.
  EXPECT_EQ(view.getBuildLocation(UnitTypes::Zerg_Drone, TilePosition(20, 15)), TilePositions::Invalid);
}

// The wall covers walk tiles 64 to 67, which are pixels 512 to 543, over the full height of the
// map. The points at x 100 and 400 lie on its left, the one at 700 on its right.
TEST(HasPathTest, GroundConnectsOnlyWhatWalkableTilesConnect) {
  MapData map = Scenario::flatMap(32, 16);
  // A wall of unwalkable walk tiles down column of build tile 16.
  for (int y = 0; y < map.walkHeight(); ++y)
    for (int x = 64; x < 68; ++x) map.walkable[static_cast<std::size_t>(y * map.walkWidth() + x)] = 0;
  Scenario scenario(map);
  const int me = scenario.player("Me", Races::Zerg);
  scenario.unit(me, UnitTypes::Zerg_Drone, Position(100, 100));
  scenario.unit(me, UnitTypes::Zerg_Overlord, Position(120, 100));
  auto run = scenario.start();
  GameView& view = run->actAs(me);
  EXPECT_TRUE(view.hasPath(Position(100, 100), Position(400, 300)));
  EXPECT_FALSE(view.hasPath(Position(100, 100), Position(700, 300)));
  EXPECT_FALSE(view.getUnit(0)->hasPath(Position(700, 300)));
  // The overlord flies, so the wall that stops the drone does not matter to it.
  EXPECT_TRUE(view.getUnit(1)->hasPath(Position(700, 300)));
}

}  // namespace
}  // namespace quorl::engine
