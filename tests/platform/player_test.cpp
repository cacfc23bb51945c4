/*
 * Checks the player queries that are computed from stored unit counts and upgrade levels. A table
 * of cases covers unit requirements: each row arranges a fresh fake player, then asks whether it
 * has enough of a type. Two plain tests cover the incomplete count and the values that upgrades
 * change, the latter by reading them before and after the levels are set on the same player.
 */
#include "fakes/FakePlayer.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace BWAPI;
using quorl::test::FakePlayer;

struct RequirementCase
{
  const char* name;
  // Runs on a new player with nothing set, so a row states its complete starting position.
  std::function<void(FakePlayer&)> arrange;
  UnitType required;
  int amount;
  bool met;
};

class UnitTypeRequirement : public testing::TestWithParam<RequirementCase>
{
};

// Units of the required type itself count once completed, but higher forms count even while
// unfinished: a lair in progress still satisfies a hatchery requirement. It does not work
// downwards, so a hatchery never satisfies a lair.
TEST_P(UnitTypeRequirement, CountsCompletedUnitsAndEveryHigherForm)
{
  const RequirementCase& c = GetParam();
  SCOPED_TRACE(c.name);
  FakePlayer player;
  c.arrange(player);
  EXPECT_EQ(c.met, player.hasUnitTypeRequirement(c.required, c.amount));
}

// Raises the total without the completed count, which is what makes the unit incomplete.
// FakePlayer::own adds to both.
void unfinished(FakePlayer& p, UnitType type)
{
  p.allCounts[type] += 1;
}

// Rows give name, arrangement, required type, amount and expected answer. Pairs of rows differ in
// one respect, such as an unfinished hatchery (false) against an unfinished lair (true) for the
// same requirement.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitTypeRequirement,
    testing::Values(
        RequirementCase{"nothing is always there", [](FakePlayer&) {}, UnitTypes::None, 1, true},
        RequirementCase{"a completed hatchery", [](FakePlayer& p) { p.own(UnitTypes::Zerg_Hatchery); },
                        UnitTypes::Zerg_Hatchery, 1, true},
        RequirementCase{"an unfinished hatchery", [](FakePlayer& p) { unfinished(p, UnitTypes::Zerg_Hatchery); },
                        UnitTypes::Zerg_Hatchery, 1, false},
        RequirementCase{"an unfinished lair counts as a hatchery",
                        [](FakePlayer& p) { unfinished(p, UnitTypes::Zerg_Lair); }, UnitTypes::Zerg_Hatchery, 1,
                        true},
        RequirementCase{"a hive counts as a lair", [](FakePlayer& p) { unfinished(p, UnitTypes::Zerg_Hive); },
                        UnitTypes::Zerg_Lair, 1, true},
        RequirementCase{"a hatchery is no lair", [](FakePlayer& p) { p.own(UnitTypes::Zerg_Hatchery); },
                        UnitTypes::Zerg_Lair, 1, false},
        RequirementCase{"a greater spire counts as a spire",
                        [](FakePlayer& p) { unfinished(p, UnitTypes::Zerg_Greater_Spire); }, UnitTypes::Zerg_Spire,
                        1, true},
        RequirementCase{"two needed, a hatchery and a lair",
                        [](FakePlayer& p) {
                          p.own(UnitTypes::Zerg_Hatchery);
                          // One hatchery plus one lair makes 2, so counts are summed over the
                          // forms.
                          p.own(UnitTypes::Zerg_Lair);
                        },
                        UnitTypes::Zerg_Hatchery, 2, true},
        RequirementCase{"two needed, one there", [](FakePlayer& p) { p.own(UnitTypes::Zerg_Spawning_Pool); },
                        UnitTypes::Zerg_Spawning_Pool, 2, false},
        RequirementCase{"an unfinished pool", [](FakePlayer& p) { unfinished(p, UnitTypes::Zerg_Spawning_Pool); },
                        UnitTypes::Zerg_Spawning_Pool, 1, false}));

TEST(PlayerCounts, IncompleteIsAllMinusCompleted)
{
  FakePlayer player;
  player.own(UnitTypes::Zerg_Drone, 3);
  unfinished(player, UnitTypes::Zerg_Drone);
  unfinished(player, UnitTypes::Zerg_Drone);
  // 3 owned and 2 unfinished give 5 in all, less 3 completed.
  EXPECT_EQ(2, player.incompleteUnitCount(UnitTypes::Zerg_Drone));
  EXPECT_EQ(0, player.incompleteUnitCount(UnitTypes::Zerg_Overlord));
}

TEST(PlayerUpgradedValues, ApplyTheUpgradesOfThePlayer)
{
  FakePlayer player;
  // Baselines with no upgrades; without them the later checks could not show that an upgrade made
  // the difference.
  EXPECT_EQ(128, player.weaponMaxRange(WeaponTypes::Needle_Spines));
  EXPECT_NEAR(UnitTypes::Zerg_Overlord.topSpeed(), player.topSpeed(UnitTypes::Zerg_Overlord), 1e-12);
  EXPECT_EQ(8, player.weaponDamageCooldown(UnitTypes::Zerg_Zergling));
  EXPECT_EQ(288, player.sightRange(UnitTypes::Zerg_Overlord));
  EXPECT_EQ(10, player.damage(WeaponTypes::Needle_Spines));
  EXPECT_EQ(1, player.armor(UnitTypes::Zerg_Ultralisk));

  player.upgradeLevels[UpgradeTypes::Grooved_Spines] = 1;
  player.upgradeLevels[UpgradeTypes::Pneumatized_Carapace] = 1;
  player.upgradeLevels[UpgradeTypes::Metabolic_Boost] = 1;
  player.upgradeLevels[UpgradeTypes::Adrenal_Glands] = 1;
  player.upgradeLevels[UpgradeTypes::Antennae] = 1;
  player.upgradeLevels[UpgradeTypes::Zerg_Missile_Attacks] = 2;
  player.upgradeLevels[UpgradeTypes::Zerg_Carapace] = 3;
  player.upgradeLevels[UpgradeTypes::Chitinous_Plating] = 1;
  player.upgradeLevels[UpgradeTypes::Gamete_Meiosis] = 1;
  // Grooved_Spines adds 32 to the 128 from before.
  EXPECT_EQ(160, player.weaponMaxRange(WeaponTypes::Needle_Spines));
  // The overlord's 1.5x would stay slow; the floor lifts it.
  EXPECT_NEAR(853.0 / 256.0, player.topSpeed(UnitTypes::Zerg_Overlord), 1e-12);
  EXPECT_NEAR(UnitTypes::Zerg_Zergling.topSpeed() * 1.5, player.topSpeed(UnitTypes::Zerg_Zergling), 1e-12);
  // Not a plain halving, which would turn 8 into 4: the result is 5.
  EXPECT_EQ(5, player.weaponDamageCooldown(UnitTypes::Zerg_Zergling));
  // Antennae adds 64 pixels, two tiles of 32, to 288.
  EXPECT_EQ(352, player.sightRange(UnitTypes::Zerg_Overlord));
  // Base 10 plus 1 for each of the two attack levels.
  EXPECT_EQ(12, player.damage(WeaponTypes::Needle_Spines));
  // Base armor 1, three carapace levels and 2 from Chitinous_Plating make 6.
  EXPECT_EQ(1 + 3 + 2, player.armor(UnitTypes::Zerg_Ultralisk));
  EXPECT_EQ(250, player.maxEnergy(UnitTypes::Zerg_Queen));
}
} // namespace
