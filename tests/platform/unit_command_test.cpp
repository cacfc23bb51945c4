/*
 * Checks how BWAPI's UnitCommand packs an order into a type, a target, two coordinates and one
 * extra number, and how its getters read them back. A table of factory calls runs through one
 * parameterised test that compares the raw fields; the later tests cover conversion between tiles
 * and pixels, getters asked about a foreign command type, and equality. The table needs the fake
 * game installed first, because one row depends on the map size. The later tests build commands
 * without a game, mostly with a null unit.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;
using quorl::test::FakeUnit;

// One row of the table: a factory call and the raw fields it must produce.
struct EncodingCase
{
  const char* name;
  // Receives both fixture units, so a row can name a target before the fixture exists. Rows
  // without a unit target ignore the second argument.
  std::function<UnitCommand(Unit self, Unit other)> make;
  UnitCommandType type;
  // False means that the command must hold a null target, not merely a different unit.
  bool targetsOther;
  // Holds pixels or tiles, depending on the command: build and land store the tile unscaled, while
  // move and attack store pixels.
  int x;
  int y;
  // One number with several meanings: the queue flag as 0 or 1, a unit, tech or upgrade id, or a
  // training slot.
  int extra;
  // Kept apart from extra, since a non-zero extra means queued for some command types only. The
  // build row has a type id in extra and still expects false.
  bool queued;
};

class UnitCommandEncoding : public testing::TestWithParam<EncodingCase>
{
protected:
  void SetUp() override
  {
    // The clamping row relies on this size: 128 tiles of 32 pixels make 4096 pixels, so the
    // largest valid coordinate is 4095 and (-5, 9000) becomes (0, 4095).
    game.width = 128;
    game.height = 128;
    game.install();
  }

  FakeGame game;
  FakeUnit self{UnitTypes::Zerg_Drone, Position(100, 100)};
  FakeUnit other{UnitTypes::Resource_Mineral_Field, Position(300, 100)};
};

TEST_P(UnitCommandEncoding, StoresTypeTargetCoordinatesAndExtra)
{
  const EncodingCase& c = GetParam();
  // Adds the row's name to a failure message, as the generated test names carry just an index.
  SCOPED_TRACE(c.name);
  const UnitCommand cmd = c.make(&self, &other);
  EXPECT_EQ(&self, cmd.getUnit());
  EXPECT_EQ(c.type, cmd.getType());
  EXPECT_EQ(c.targetsOther ? &other : nullptr, cmd.getTarget());
  EXPECT_EQ(c.x, cmd.x);
  EXPECT_EQ(c.y, cmd.y);
  EXPECT_EQ(c.extra, cmd.extra);
  EXPECT_EQ(c.queued, cmd.isQueued());
}

// Commands without a position hold these values instead of zero, which would be a real place in
// the map's corner.
const int noX = Positions::None.x;
const int noY = Positions::None.y;

// Pairs of rows show how arguments choose the type: attack and right click split by position or
// unit, cancelTrain by whether a slot is given, and useTech with a null target becomes Use_Tech.
// Where a queue flag is passed as true, extra is 1.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitCommandEncoding,
    testing::Values(
        EncodingCase{"attack a position",
                     [](Unit u, Unit) { return UnitCommand::attack(u, Position(500, 600), true); },
                     UnitCommandTypes::Attack_Move, false, 500, 600, 1, true},
        EncodingCase{"attack a position off the map is clamped",
                     [](Unit u, Unit) { return UnitCommand::attack(u, Position(-5, 9000)); },
                     UnitCommandTypes::Attack_Move, false, 0, 4095, 0, false},
        EncodingCase{"attack a unit", [](Unit u, Unit t) { return UnitCommand::attack(u, t); },
                     UnitCommandTypes::Attack_Unit, true, noX, noY, 0, false},
        EncodingCase{"build keeps the tile",
                     [](Unit u, Unit) {
                       return UnitCommand::build(u, TilePosition(7, 9), UnitTypes::Zerg_Spawning_Pool);
                     },
                     UnitCommandTypes::Build, false, 7, 9, UnitTypes::Enum::Zerg_Spawning_Pool, false},
        EncodingCase{"morph keeps the type",
                     [](Unit u, Unit) { return UnitCommand::morph(u, UnitTypes::Zerg_Lurker); },
                     UnitCommandTypes::Morph, false, noX, noY, UnitTypes::Enum::Zerg_Lurker, false},
        EncodingCase{"research keeps the tech",
                     [](Unit u, Unit) { return UnitCommand::research(u, TechTypes::Lurker_Aspect); },
                     UnitCommandTypes::Research, false, noX, noY, TechTypes::Enum::Lurker_Aspect, false},
        EncodingCase{"upgrade keeps the upgrade",
                     [](Unit u, Unit) { return UnitCommand::upgrade(u, UpgradeTypes::Metabolic_Boost); },
                     UnitCommandTypes::Upgrade, false, noX, noY, UpgradeTypes::Enum::Metabolic_Boost, false},
        EncodingCase{"move", [](Unit u, Unit) { return UnitCommand::move(u, Position(33, 44), true); },
                     UnitCommandTypes::Move, false, 33, 44, 1, true},
        EncodingCase{"stop", [](Unit u, Unit) { return UnitCommand::stop(u); }, UnitCommandTypes::Stop, false, noX,
                     noY, 0, false},
        EncodingCase{"gather", [](Unit u, Unit t) { return UnitCommand::gather(u, t, true); },
                     UnitCommandTypes::Gather, true, noX, noY, 1, true},
        EncodingCase{"return cargo", [](Unit u, Unit) { return UnitCommand::returnCargo(u); },
                     UnitCommandTypes::Return_Cargo, false, noX, noY, 0, false},
        EncodingCase{"burrow", [](Unit u, Unit) { return UnitCommand::burrow(u); }, UnitCommandTypes::Burrow, false,
                     noX, noY, 0, false},
        EncodingCase{"unburrow", [](Unit u, Unit) { return UnitCommand::unburrow(u); },
                     UnitCommandTypes::Unburrow, false, noX, noY, 0, false},
        EncodingCase{"right click a position",
                     [](Unit u, Unit) { return UnitCommand::rightClick(u, Position(1, 2)); },
                     UnitCommandTypes::Right_Click_Position, false, 1, 2, 0, false},
        EncodingCase{"right click a unit", [](Unit u, Unit t) { return UnitCommand::rightClick(u, t, true); },
                     UnitCommandTypes::Right_Click_Unit, true, noX, noY, 1, true},
        EncodingCase{"land keeps the tile", [](Unit u, Unit) { return UnitCommand::land(u, TilePosition(4, 5)); },
                     UnitCommandTypes::Land, false, 4, 5, 0, false},
        EncodingCase{"cancel the last of the queue", [](Unit u, Unit) { return UnitCommand::cancelTrain(u); },
                     UnitCommandTypes::Cancel_Train, false, noX, noY, 0, false},
        EncodingCase{"cancel a slot", [](Unit u, Unit) { return UnitCommand::cancelTrain(u, 3); },
                     UnitCommandTypes::Cancel_Train_Slot, false, noX, noY, 3, false},
        EncodingCase{"use a tech on a position",
                     [](Unit u, Unit) { return UnitCommand::useTech(u, TechTypes::Ensnare, Position(8, 9)); },
                     UnitCommandTypes::Use_Tech_Position, false, 8, 9, TechTypes::Enum::Ensnare, false},
        EncodingCase{"use a tech without a unit target",
                     [](Unit u, Unit) { return UnitCommand::useTech(u, TechTypes::Burrowing, nullptr); },
                     UnitCommandTypes::Use_Tech, false, noX, noY, TechTypes::Enum::Burrowing, false}));

// The same stored pair is read as tiles or pixels according to the command type, so both getters
// must know which unit it is in.
TEST(UnitCommandTargets, TileAndPixelTargetsRoundTrip)
{
  const UnitCommand build = UnitCommand::build(nullptr, TilePosition(7, 9), UnitTypes::Zerg_Hatchery);
  EXPECT_EQ(TilePosition(7, 9), build.getTargetTilePosition());
  // A tile becomes its top left pixel: 7 * 32 = 224 and 9 * 32 = 288.
  EXPECT_EQ(Position(224, 288), build.getTargetPosition());
  EXPECT_EQ(UnitTypes::Zerg_Hatchery, build.getUnitType());

  const UnitCommand move = UnitCommand::move(nullptr, Position(250, 70));
  EXPECT_EQ(Position(250, 70), move.getTargetPosition());
  // Division drops the remainder: 250 / 32 gives 7 and 70 / 32 gives 2. Going from pixels to tiles
  // and back would therefore not restore the position.
  EXPECT_EQ(TilePosition(7, 2), move.getTargetTilePosition());
  EXPECT_EQ(UnitTypes::None, move.getUnitType());
}

// Since extra is shared, a getter must check the command type before reading it as an id.
// Otherwise a tech id would come back as some unrelated unit or upgrade.
TEST(UnitCommandTargets, TypeGettersAnswerOnlyForTheirCommands)
{
  const UnitCommand research = UnitCommand::research(nullptr, TechTypes::Burrowing);
  EXPECT_EQ(TechTypes::Burrowing, research.getTechType());
  EXPECT_EQ(UpgradeTypes::None, research.getUpgradeType());
  EXPECT_EQ(UnitTypes::None, research.getUnitType());
  // Slot 0 is a possible slot number, so the absence of a slot is reported as -1.
  EXPECT_EQ(-1, research.getSlot());

  const UnitCommand upgrade = UnitCommand::upgrade(nullptr, UpgradeTypes::Grooved_Spines);
  EXPECT_EQ(UpgradeTypes::Grooved_Spines, upgrade.getUpgradeType());
  EXPECT_EQ(TechTypes::None, upgrade.getTechType());

  const UnitCommand train = UnitCommand::train(nullptr, UnitTypes::Zerg_Zergling);
  EXPECT_EQ(UnitTypes::Zerg_Zergling, train.getUnitType());
  // A type id in extra is not a queue flag.
  EXPECT_FALSE(train.isQueued());
}

// Two commands are equal when they ask for the same thing, whoever carries it out. Type, target
// and extra still count.
TEST(UnitCommandEquality, IgnoresTheCommandedUnit)
{
  FakeUnit a(UnitTypes::Zerg_Drone, Position(0, 0));
  FakeUnit b(UnitTypes::Zerg_Drone, Position(0, 0));
  EXPECT_EQ(UnitCommand::stop(&a), UnitCommand::stop(&b));
  // Same type and no target on either side, so the queue flag in extra is the sole difference.
  EXPECT_NE(UnitCommand::stop(&a), UnitCommand::stop(&a, true));
  EXPECT_NE(UnitCommand::gather(&a, &b), UnitCommand::gather(&a, &a));
  // A default command has to read as no order at all, with an invalid position rather than (0, 0).
  const UnitCommand blank;
  EXPECT_EQ(UnitCommandTypes::None, blank.getType());
  EXPECT_EQ(Positions::None, blank.getTargetPosition());
  EXPECT_EQ(nullptr, blank.getUnit());
}
} // namespace
