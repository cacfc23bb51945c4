// A whole game set up on a real map: each player sees its own start, every
// static resource on frame 0 and, afterwards, only what is in sight.
#include "Scenario.h"
#include "map/MapFile.h"

#include <gtest/gtest.h>

namespace quorl::engine {
namespace {

using namespace BWAPI;

TEST(RealMapTest, AMeleeStartOnFightingSpiritShowsEachPlayerOnlyItsOwnCorner) {
  const MapLoadResult loaded = loadMap(QUORL_TEST_MAPS_DIR "/fighting-spirit.qmap");
  ASSERT_TRUE(loaded.map) << loaded.error;
  Scenario scenario(*loaded.map);
  const int me = scenario.player("Me", Races::Zerg);
  const int foe = scenario.player("Foe", Races::Terran);
  scenario.meleeStart().frameLimit(200);
  auto run = scenario.start();
  GameView& mine = run->view(me);
  EXPECT_EQ(mine.mapFileName(), "(4)Fighting Spirit.scx");
  EXPECT_EQ(mine.mapWidth(), 128);
  EXPECT_EQ(mine.getStaticMinerals().size(), 108U);
  EXPECT_EQ(mine.getStaticGeysers().size(), 14U);
  EXPECT_EQ(mine.getMinerals().size(), 108U);
  EXPECT_EQ(mine.self()->getUnits().size(), 8U);
  EXPECT_TRUE(mine.enemy()->getUnits().empty());
  EXPECT_TRUE(mine.isExplored(mine.self()->getStartLocation().x, mine.self()->getStartLocation().y));
  EXPECT_FALSE(mine.isExplored(run->view(foe).self()->getStartLocation().x,
                               run->view(foe).self()->getStartLocation().y));

  run->step(1);
  const std::size_t mineralsInSight = mine.getMinerals().size();
  EXPECT_GT(mineralsInSight, 0U);
  EXPECT_LT(mineralsInSight, 20U);
  run->runToEnd();
  EXPECT_EQ(run->frame(), 200);
}

}  // namespace
}  // namespace quorl::engine
