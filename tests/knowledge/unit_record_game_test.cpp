// Unit-built records and their refresh, on live units of a small game.
#include "KnowledgeGame.h"

#include "knowledge/UnitRecord.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
TEST(UnitRecordGameTest, UnitBuiltRecordReadsTheLiveUnit)
{
  KnowledgeGame game;
  const int hydra = game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(330, 300));
  game.start();
  // Hit points are stored in 256ths, so this sets 40. It has to happen before the record is built,
  // since the constructor reads the live unit.
  game.state(hydra).hitPointsFp8 = 40 * 256;
  const UnitRecord record(game.unit(hydra));
  EXPECT_EQ(record.unit, game.unit(hydra));
  EXPECT_EQ(record.unitId, game.unit(hydra)->getID());
  EXPECT_EQ(record.type, UnitTypes::Zerg_Hydralisk);
  EXPECT_EQ(record.position, Position(330, 300));
  EXPECT_TRUE(record.positionValid);
  EXPECT_EQ(record.phase, "None");
  EXPECT_EQ(record.hitPoints, 40);
  EXPECT_EQ(record.totalHealth, 40);
  EXPECT_EQ(record.stockValue, 156);
  // Current value follows health: 40 of a hydralisk's 80 hit points halves 156 to 78. The
  // projected value starts at the full stock value despite the damage.
  EXPECT_EQ(record.currentValue, 78);
  EXPECT_EQ(record.projectedValue, 156);
  EXPECT_EQ(record.smoothedProjectedValue, 156);
  EXPECT_EQ(record.perimeter, 88);
  EXPECT_FALSE(record.isFlying);
}

TEST(UnitRecordGameTest, RefreshSmoothsTheProjectionAndKeepsTheModulesOwnFields)
{
  KnowledgeGame game;
  const int zergling = game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(200, 200));
  const int mineral = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(500, 200), 1500);
  game.start();
  UnitRecord record(game.unit(zergling));
  // The projection is set to 0 so that only the old smoothed value can contribute to the results
  // below.
  record.projectedValue = 0;
  record.smoothedProjectedValue = 1000;
  record.phase = "Attacking";
  record.assignedResource = game.unit(mineral);
  record.releasedFrame = 17;
  const int id = record.unitId;
  record.update(game.unit(zergling));
  // One update keeps a hundredth of the old smoothed value, so 1000 becomes 10. The next would
  // leave 0.1, which is cut to 0.
  EXPECT_EQ(record.smoothedProjectedValue, 10);
  record.update(game.unit(zergling));
  EXPECT_EQ(record.smoothedProjectedValue, 0);
  // Other code sets these fields, so a refresh from the live unit must carry them over; each was
  // given a value that a reset would have wiped.
  EXPECT_EQ(record.phase, "Attacking");
  EXPECT_EQ(record.assignedResource, game.unit(mineral));
  EXPECT_EQ(record.releasedFrame, 17);
  EXPECT_EQ(record.unitId, id);
}

TEST(UnitRecordGameTest, AMorphResetsTheValuesWithoutSmoothing)
{
  KnowledgeGame game;
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(400, 400));
  game.start();
  UnitRecord record(game.unit(drone));
  // Zeros make a missed reset visible: smoothing would let the old 0 pull the result below the new
  // stock value.
  record.projectedValue = 0;
  record.smoothedProjectedValue = 0;
  // The unit keeps its identity and only its type changes, so update has to notice the morph by
  // comparing types.
  game.run->world().changeType(game.run->unitId(drone), UnitTypes::Zerg_Spawning_Pool);
  record.update(game.unit(drone));
  EXPECT_EQ(record.type, UnitTypes::Zerg_Spawning_Pool);
  EXPECT_EQ(record.stockValue, stockValueOf(UnitTypes::Zerg_Spawning_Pool));
  EXPECT_EQ(record.projectedValue, record.stockValue);
  EXPECT_EQ(record.smoothedProjectedValue, record.stockValue);
  EXPECT_EQ(record.perimeter, UnitRecord(UnitTypes::Zerg_Spawning_Pool).perimeter);
}

TEST(UnitRecordGameTest, CommandFramesAndVelocityAreRead)
{
  KnowledgeGame game;
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(400, 400));
  game.start();
  ASSERT_TRUE(game.unit(drone)->move(Position(900, 400)));
  // The move was ordered at frame 0, so ten steps give exactly ten frames since the command.
  game.step(10);
  const UnitRecord record(game.unit(drone));
  EXPECT_EQ(record.lastCommand.getType(), UnitCommandTypes::Move);
  EXPECT_EQ(record.framesSinceCommand, Broodwar->getFrameCount() - game.unit(drone)->getLastCommandFrame());
  EXPECT_EQ(record.framesSinceCommand, 10);
  // The record holds whole numbers, so the fraction of the velocity is dropped toward zero.
  EXPECT_EQ(record.velocityX, static_cast<int>(game.unit(drone)->getVelocityX()));
  // Ground height is looked up by tile, so pixels are divided by 32: 400 falls in tile 12. The
  // record's position is used because the drone has left its starting point.
  EXPECT_EQ(record.groundHeight, Broodwar->getGroundHeight(record.position.x / 32, record.position.y / 32));
}
} // namespace
