/*
 * Pins down the state a UnitRecord has when it is built from nothing but a unit type: full health,
 * its stock value, no position and no live unit. Two parameterised suites run one check per table
 * row, where a row pairs a type with the answer expected for it. The plain tests cover placement,
 * perimeter, copying and moving.
 */
#include "knowledge/UnitRecord.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
struct PricedType
{
  UnitType type;
  int stockValue;
};

class StockValueTest : public testing::TestWithParam<PricedType>
{
};

// A bare type has no damage to account for, so current value must equal stock value, and total
// health is hit points plus shields. Both projected values start at 0 whatever the price.
TEST_P(StockValueTest, TypeBuiltRecordIsWorthItsStockValueAtFullHealth)
{
  const PricedType row = GetParam();
  const UnitRecord record(row.type);
  EXPECT_EQ(stockValueOf(row.type), row.stockValue);
  EXPECT_EQ(record.stockValue, row.stockValue);
  EXPECT_EQ(record.currentValue, row.stockValue);
  EXPECT_EQ(record.hitPoints, row.type.maxHitPoints());
  EXPECT_EQ(record.shields, row.type.maxShields());
  EXPECT_EQ(record.totalHealth, row.type.maxHitPoints() + row.type.maxShields());
  EXPECT_EQ(record.projectedValue, 0);
  EXPECT_EQ(record.smoothedProjectedValue, 0);
}

// The lambda makes the type's name the suffix of the test name. GoogleTest wants these unique
// within a suite, so a type may stand here once.
INSTANTIATE_TEST_SUITE_P(
  Prices, StockValueTest,
  testing::Values(PricedType{UnitTypes::Zerg_Drone, 100}, PricedType{UnitTypes::Zerg_Overlord, 100},
                  PricedType{UnitTypes::Zerg_Zergling, 37}, PricedType{UnitTypes::Zerg_Scourge, 71},
                  PricedType{UnitTypes::Zerg_Hydralisk, 156}, PricedType{UnitTypes::Zerg_Mutalisk, 325},
                  PricedType{UnitTypes::Zerg_Larva, 2}, PricedType{UnitTypes::Zerg_Egg, 2},
                  PricedType{UnitTypes::Zerg_Hatchery, 300}, PricedType{UnitTypes::Terran_Bunker, 200},
                  PricedType{UnitTypes::Terran_Marine, 100}, PricedType{UnitTypes::Spell_Scanner_Sweep, 0}),
  [](const testing::TestParamInfo<PricedType>& info) { return info.param.type.getName(); });

TEST(UnitRecordTest, TypeBuiltRecordStandsNowhere)
{
  const UnitRecord record(UnitTypes::Zerg_Hydralisk);
  EXPECT_EQ(record.type, UnitTypes::Zerg_Hydralisk);
  EXPECT_EQ(record.buildType, UnitTypes::None);
  EXPECT_EQ(record.position, Position(0, 0));
  EXPECT_FALSE(record.positionValid);
  EXPECT_EQ(record.unit, nullptr);
  EXPECT_EQ(record.assignedResource, nullptr);
  EXPECT_EQ(record.order, Orders::None);
  EXPECT_EQ(record.lastCommand.getType(), UnitCommandTypes::None);
  EXPECT_EQ(record.lastCommand.x, 32000);
  EXPECT_EQ(record.lastCommand.y, 32032);
  EXPECT_EQ(record.phase, "None");
  EXPECT_EQ(record.unitId, 0);
}

TEST(UnitRecordTest, PerimeterFollowsTheTypeDimensions)
{
  // Twice width plus height: the zergling's 16 by 16 gives 2 * (16 + 16) = 64, the hydralisk's 21
  // by 23 gives 2 * (21 + 23) = 88.
  EXPECT_EQ(UnitRecord(UnitTypes::Zerg_Zergling).perimeter, 64);
  EXPECT_EQ(UnitRecord(UnitTypes::Zerg_Hydralisk).perimeter, 88);
  EXPECT_EQ(UnitRecord(UnitTypes::Zerg_Drone).perimeter, 92);
}

TEST(UnitRecordTest, CopiesCarryEveryField)
{
  UnitRecord original(UnitTypes::Zerg_Mutalisk);
  // Both fields move away from what the constructor sets ("None" and 0), so a copy merely rebuilt
  // from the type would fail.
  original.phase = "Retreating";
  original.projectedValue = 123;
  UnitRecord copy = original;
  EXPECT_EQ(copy.phase, "Retreating");
  EXPECT_EQ(copy.projectedValue, 123);
  UnitRecord moved = std::move(copy);
  EXPECT_EQ(moved.phase, "Retreating");
  EXPECT_EQ(moved.stockValue, 325);
}

struct FightingCase
{
  UnitType type;
  bool fighting;
};

class FightingUnitTest : public testing::TestWithParam<FightingCase>
{
};

TEST_P(FightingUnitTest, NeedsATrustedPositionAndAFightingType)
{
  const FightingCase row = GetParam();
  UnitRecord record(row.type);
  EXPECT_FALSE(isFightingUnit(record)) << "a type-built record stands nowhere";
  // The position itself stays at (0, 0), so the answer turns on the flag and not on the
  // coordinates.
  record.positionValid = true;
  EXPECT_EQ(isFightingUnit(record), row.fighting);
}

// Fighting does not mean armed: the observer, dropship and shuttle count, while the drone and SCV,
// which can attack, do not.
INSTANTIATE_TEST_SUITE_P(
  Types, FightingUnitTest,
  testing::Values(FightingCase{UnitTypes::Zerg_Zergling, true}, FightingCase{UnitTypes::Zerg_Drone, false},
                  FightingCase{UnitTypes::Terran_SCV, false}, FightingCase{UnitTypes::Zerg_Larva, false},
                  FightingCase{UnitTypes::Zerg_Overlord, false}, FightingCase{UnitTypes::Protoss_Observer, true},
                  FightingCase{UnitTypes::Terran_Bunker, true}, FightingCase{UnitTypes::Terran_Dropship, true},
                  FightingCase{UnitTypes::Protoss_Shuttle, true}, FightingCase{UnitTypes::Zerg_Defiler, true},
                  FightingCase{UnitTypes::Zerg_Hatchery, false}, FightingCase{UnitTypes::Zerg_Sunken_Colony, true},
                  FightingCase{UnitTypes::Zerg_Egg, false}),
  [](const testing::TestParamInfo<FightingCase>& info) { return info.param.type.getName(); });
} // namespace
