// Building simulation units: weapons, special types, upgrades, stim, ranges.

#include "combat_armies.h"

#include "knowledge/SimUnit.h"
#include "knowledge/UnitRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace BWAPI;

namespace
{
// One row: adjust alters the record before the build, levels go to buildSimUnit, and check looks
// at the finished unit. name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BuildCase
{
  const char* name;
  UnitType type;
  UpgradeLevels levels;
  std::function<void(UnitRecord&)> adjust;
  std::function<void(const SimUnit&)> check;
};

// Rows that leave the record alone still need a callable, since calling an empty std::function
// throws.
void noChange(UnitRecord&) {}

class BuildSimUnit : public ::testing::TestWithParam<BuildCase>
{
};

// The record stands at (100, 200) but the build is given (7, 9), which proves that the position
// comes from the argument. The checks here hold for each row; the row's own check follows them.
TEST_P(BuildSimUnit, TakesTheTypesWeaponsAndUpgrades)
{
  const BuildCase& row = GetParam();
  RecordStore store;
  UnitRecord& record = addRecord(store, row.type, Position(100, 200));
  row.adjust(record);
  const SimUnit unit = buildSimUnit(record, Position(7, 9), row.levels);
  EXPECT_EQ(unit.x, 7);
  EXPECT_EQ(unit.y, 9);
  EXPECT_EQ(unit.unitType, row.type);
  EXPECT_EQ(unit.record, &record);
  EXPECT_EQ(unit.stockValue, record.stockValue);
  // Set to 2 whatever the type is; the reference simulation reads it only when a bunker dies.
  EXPECT_EQ(unit.bunkerMarines, 2);
  row.check(unit);
}

// Holds no entry at all: an upgrade that isn't listed has to count as level 0.
const UpgradeLevels none;

INSTANTIATE_TEST_SUITE_P(
  Types, BuildSimUnit,
  ::testing::Values(
    BuildCase{"Zergling", UnitTypes::Zerg_Zergling, none, noChange,
              [](const SimUnit& u) {
                EXPECT_EQ(u.health, 35 * 256);
                EXPECT_EQ(u.maxHealth, 35 * 256);
                EXPECT_EQ(u.groundDamage, 5);
                EXPECT_EQ(u.groundCooldown, 8);
                // Ranges are kept squared, to be compared with squared distances without taking a
                // root.
                EXPECT_EQ(u.groundMaxRange, 15 * 15);
                EXPECT_EQ(u.airDamage, 0);
                EXPECT_EQ(u.unitSize, UnitSizeTypes::Small);
                EXPECT_TRUE(u.isOrganic);
                EXPECT_FLOAT_EQ(u.speed, 5.49f);
                EXPECT_FLOAT_EQ(u.speedSquared, 5.49f * 5.49f);
              }},
    BuildCase{"ZealotHitsTwicePerCooldown", UnitTypes::Protoss_Zealot, none, noChange,
              [](const SimUnit& u) {
                // Two hits per weapon cooldown of 22 become one hit every 11 steps, so the damage
                // stays that of a single hit.
                EXPECT_EQ(u.groundCooldown, 11);
                EXPECT_EQ(u.shields, 60 * 256);
                EXPECT_EQ(u.armor, 1);
                EXPECT_EQ(u.shieldArmor, 0);
              }},
    BuildCase{"ZealotWithPlasmaShieldsAndGroundUpgrades", UnitTypes::Protoss_Zealot,
              {{UpgradeTypes::Protoss_Plasma_Shields, 2}, {UpgradeTypes::Protoss_Ground_Weapons, 1},
               {UpgradeTypes::Protoss_Ground_Armor, 3}},
              noChange,
              [](const SimUnit& u) {
                EXPECT_EQ(u.shieldArmor, 2);
                // 8 per hit plus 1 for the weapon level; the armor below is 1 plus level 3.
                EXPECT_EQ(u.groundDamage, 9);
                EXPECT_EQ(u.armor, 4);
              }},
    BuildCase{"ZealotWithoutShieldsGetsNoShieldArmor", UnitTypes::Protoss_Zealot,
              {{UpgradeTypes::Protoss_Plasma_Shields, 2}}, [](UnitRecord& r) { r.shields = 0; },
              [](const SimUnit& u) {
                // Level 2 is ignored because the record has no shields. The damage rule adds
                // shield armor before it looks at whether shields are left, so a value here would
                // absorb small hits.
                EXPECT_EQ(u.shieldArmor, 0);
                EXPECT_EQ(u.shields, 0);
              }},
    BuildCase{"FirebatSplitsItsCooldownOverThreeHits", UnitTypes::Terran_Firebat, none, noChange,
              [](const SimUnit& u) {
                // The cooldown of 22 divided over three hits is 7.33, cut to 7.
                EXPECT_EQ(u.groundCooldown, 7);
                EXPECT_EQ(u.groundDamageType, DamageTypes::Concussive);
              }},
    BuildCase{"MarineWithShellsAndStim", UnitTypes::Terran_Marine,
              {{UpgradeTypes::U_238_Shells, 1}, {UpgradeTypes::Terran_Infantry_Weapons, 2}},
              [](UnitRecord& r) { r.isStimmed = true; },
              [](const SimUnit& u) {
                // Shells add one tile of 32 to the marine's 128. Stim halves the cooldown of 15 to
                // 7 and raises the speed from 4 to 6; speedSquared has to follow, or the reach of
                // one step would be wrong.
                EXPECT_EQ(u.groundMaxRange, 160 * 160);
                EXPECT_EQ(u.airMaxRange, 160 * 160);
                EXPECT_EQ(u.groundDamage, 8);
                EXPECT_EQ(u.airDamage, 8);
                EXPECT_EQ(u.groundCooldown, 7);
                EXPECT_EQ(u.airCooldown, 7);
                EXPECT_FLOAT_EQ(u.speed, 6.0f);
                EXPECT_FLOAT_EQ(u.speedSquared, 36.0f);
              }},
    BuildCase{"HydraliskWithGroovedSpinesAndMissileAttacks", UnitTypes::Zerg_Hydralisk,
              {{UpgradeTypes::Grooved_Spines, 1}, {UpgradeTypes::Zerg_Missile_Attacks, 1},
               {UpgradeTypes::Muscular_Augments, 1}},
              noChange,
              [](const SimUnit& u) {
                // One tile more than 128, and 10 + 1 damage. The expected speed further down,
                // about 5.49, is multiplied in float like the field it is compared with.
                EXPECT_EQ(u.groundMaxRange, 160 * 160);
                EXPECT_EQ(u.groundDamage, 11);
                EXPECT_EQ(u.groundDamageType, DamageTypes::Explosive);
                EXPECT_FLOAT_EQ(u.speed, static_cast<float>(3.66) * 1.5f);
              }},
    BuildCase{"GoliathChargesOnlyItsMissiles", UnitTypes::Terran_Goliath, {{UpgradeTypes::Charon_Boosters, 1}},
              noChange,
              [](const SimUnit& u) {
                // The ground range stays at six tiles; the upgrade takes the missiles from five
                // tiles, 160, to eight, 256.
                EXPECT_EQ(u.groundMaxRange, 192 * 192);
                EXPECT_EQ(u.airMaxRange, 256 * 256);
                EXPECT_EQ(u.airCooldown, 11);
              }},
    BuildCase{"SiegedTankKeepsItsMinimumRange", UnitTypes::Terran_Siege_Tank_Siege_Mode, none, noChange,
              [](const SimUnit& u) {
                // Targets nearer than 64 pixels can't be chosen, so the minimum has to survive the
                // build, squared like the maximum.
                EXPECT_EQ(u.groundMinRange, 64 * 64);
                EXPECT_EQ(u.groundMaxRange, 384 * 384);
              }},
    BuildCase{"BunkerFiresAsItsMarines", UnitTypes::Terran_Bunker, {{UpgradeTypes::Terran_Infantry_Weapons, 1}},
              noChange,
              [](const SimUnit& u) {
                // 6 for a marine plus 1 for the level. The range of 160 below is a tile more than
                // a marine's 128; the simulation takes that tile off again when the bunker dies.
                EXPECT_EQ(u.groundDamage, 7);
                EXPECT_EQ(u.airDamage, 7);
                EXPECT_EQ(u.groundCooldown, 7);
                EXPECT_EQ(u.airCooldown, 7);
                EXPECT_EQ(u.groundMaxRange, 160 * 160);
                EXPECT_EQ(u.airMaxRange, 160 * 160);
              }},
    BuildCase{"BunkerWithShellsReachesFarther", UnitTypes::Terran_Bunker, {{UpgradeTypes::U_238_Shells, 1}},
              noChange, [](const SimUnit& u) { EXPECT_EQ(u.groundMaxRange, 192 * 192); }},
    BuildCase{"CarrierFiresAsItsInterceptors", UnitTypes::Protoss_Carrier, {{UpgradeTypes::Protoss_Air_Weapons, 2}},
              noChange,
              [](const SimUnit& u) {
                // The carrier has no weapon of its own, so the values are an interceptor's: 6
                // damage plus 1 for each of the two levels.
                EXPECT_EQ(u.groundDamage, 6 + 2);
                EXPECT_EQ(u.airDamage, 6 + 2);
                EXPECT_EQ(u.groundCooldown, 19);
                EXPECT_EQ(u.airCooldown, 19);
                EXPECT_EQ(u.groundMaxRange, 256 * 256);
                EXPECT_EQ(u.airMaxRange, 256 * 256);
              }},
    BuildCase{"ReaverFiresScarabs", UnitTypes::Protoss_Reaver, {{UpgradeTypes::Scarab_Damage, 1}},
              noChange,
              [](const SimUnit& u) {
                // A scarab does 100 and this upgrade adds 25 for its level. It can't hit flyers,
                // hence the zero below.
                EXPECT_EQ(u.groundDamage, 100 + 25);
                EXPECT_EQ(u.airDamage, 0);
              }},
    BuildCase{"UltraliskWithChitinousPlating", UnitTypes::Zerg_Ultralisk,
              {{UpgradeTypes::Chitinous_Plating, 1}, {UpgradeTypes::Zerg_Carapace, 1}}, noChange,
              [](const SimUnit& u) { EXPECT_EQ(u.armor, 1 + 1 + 2); }},
    BuildCase{"OverlordWithCarapaceUpgradeIsFourTimesFaster", UnitTypes::Zerg_Overlord,
              {{UpgradeTypes::Pneumatized_Carapace, 1}}, noChange,
              [](const SimUnit& u) {
                EXPECT_FLOAT_EQ(u.speed, static_cast<float>(0.83) * 4.0f);
                EXPECT_TRUE(u.flying);
              }},
    BuildCase{"ScoutWithThrusters", UnitTypes::Protoss_Scout, {{UpgradeTypes::Gravitic_Thrusters, 1}}, noChange,
              [](const SimUnit& u) { EXPECT_FLOAT_EQ(u.speed, 5.0f * 1.3333334f); }},
    BuildCase{"WoundedUnitKeepsItsHealthAndCooldown", UnitTypes::Zerg_Mutalisk, none,
              [](UnitRecord& r) {
                // Three record fields the unit has to take over: 17 hit points become 4352, the
                // remaining air cooldown becomes cooldownRemaining, and the ground height becomes
                // the elevation.
                r.hitPoints = 17;
                r.airCooldown = 9;
                r.groundHeight = 2;
              },
              [](const SimUnit& u) {
                EXPECT_EQ(u.health, 17 * 256);
                // The maximum stays the type's 120, so regeneration still has the right cap for a
                // wounded unit.
                EXPECT_EQ(u.maxHealth, 120 * 256);
                EXPECT_EQ(u.cooldownRemaining, 9);
                EXPECT_EQ(u.elevation, 2);
              }}),
  [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

TEST(SimUnitDefaults, AreEmpty)
{
  const SimUnit unit;
  EXPECT_EQ(unit.groundDamageType, DamageTypes::None);
  EXPECT_EQ(unit.airDamageType, DamageTypes::None);
  EXPECT_EQ(unit.unitType, UnitTypes::None);
  EXPECT_EQ(unit.unitSize, UnitSizeTypes::None);
  EXPECT_EQ(unit.health, 0);
  EXPECT_EQ(unit.record, nullptr);
}

TEST(SurvivingValue, ScalesTheStockValueByWhatIsLeft)
{
  RecordStore store;
  SimUnit zealot = simUnit(store, UnitTypes::Protoss_Zealot, 0, 0);
  EXPECT_EQ(survivingValue(zealot), zealot.record->stockValue);
  zealot.health = 50 * 256;
  zealot.shields = 0;
  // 200 of stock value, 50 of 160 points left: 62.5.
  EXPECT_EQ(zealot.record->stockValue, 200);
  EXPECT_EQ(survivingValue(zealot), 62);
  // No record and no health: the answer has to be 0 rather than a read through the null record.
  SimUnit nothing;
  EXPECT_EQ(survivingValue(nothing), 0);
}
} // namespace
