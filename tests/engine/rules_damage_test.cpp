/*
 * Pins down the damage arithmetic: what one hit takes from shields and hit points, how upgrades
 * raise damage, how splash weakens with distance, and how losses are rounded for reporting.
 * Amounts are fixed-point integers in which kFp8One is one point, so halves and quarters compare
 * exactly. The hit cases run through a parameterised test that hands a built DefenderState to
 * resolveHit, while the other rules are checked by direct calls.
 */
#include "rules/Damage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorl::engine {
namespace {

// Takes whole points and scales them to fixed point. Armor stays in whole points, and the shield
// fields keep the defaults of DefenderState.
DefenderState unshielded(int hp, int armor, UnitSize size) {
  DefenderState d;
  d.hitPointsFp8 = hp * kFp8One;
  d.armor = armor;
  d.size = size;
  return d;
}

// The four integers run hit points, shields, armor, shield armor; swapping two of them still
// compiles, so check the order when adding a case.
DefenderState shielded(int hp, int shields, int armor, int shieldArmor, UnitSize size) {
  DefenderState d = unshielded(hp, armor, size);
  d.hasShields = true;
  d.shieldsFp8 = shields * kFp8One;
  d.shieldArmor = shieldArmor;
  return d;
}

struct HitCase {
  // Used both as the printed form of the case and as the test name suffix, so it must be unique
  // and hold just letters, digits and underscores, as GoogleTest requires.
  const char* name;
  int rawFp8;
  DamageKind kind;
  DefenderState defender;
  // Both expected losses are fixed point, like rawFp8, although their names do not say so.
  int shieldLoss;
  int hpLoss;
};

// GoogleTest finds this operator when it prints a parameter; without it a failure would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const HitCase& c) { return os << c.name; }

class HitTable : public testing::TestWithParam<HitCase> {};

TEST_P(HitTable, LossesMatchTheGame) {
  const HitCase& c = GetParam();
  const HitResult r = resolveHit(c.rawFp8, c.kind, c.defender);
  EXPECT_EQ(r.shieldLossFp8, c.shieldLoss);
  EXPECT_EQ(r.hitPointLossFp8, c.hpLoss);
}

// Multiply before dividing in the table: 19 * P / 2 is nine and a half points, whereas 19 / 2 * P
// would lose the half.
constexpr int P = kFp8One;

// Shields are charged first, without the size modifier; the rest loses armor and is then scaled by
// size. With 20 explosive damage on 8 shields, 12 spill over, armor 1 leaves 11, and a small
// target takes half, 5.5. Armor before size matters: (10 - 2) / 2 is 4, while 10 / 2 - 2 would be
// 3. A hit straight on hit points costs at least half a point, but that floor does not apply once
// shields took part: 10 on 9 shields and armor 3 costs no hit points.
INSTANTIATE_TEST_SUITE_P(
    Damage, HitTable,
    testing::Values(
        HitCase{"marine_vs_zergling", 6 * P, DamageKind::Normal, unshielded(35, 0, UnitSize::Small), 0, 6 * P},
        HitCase{"marine_vs_ultralisk_armor", 6 * P, DamageKind::Normal, unshielded(400, 1, UnitSize::Large), 0, 5 * P},
        HitCase{"armor_above_damage_floors_at_half", 5 * P, DamageKind::Normal, unshielded(25, 10, UnitSize::Small), 0,
                kFp8Half},
        HitCase{"explosive_vs_small_halves", 20 * P, DamageKind::Explosive, unshielded(35, 0, UnitSize::Small), 0, 10 * P},
        HitCase{"explosive_vs_medium", 20 * P, DamageKind::Explosive, unshielded(80, 0, UnitSize::Medium), 0, 15 * P},
        HitCase{"explosive_vs_large_full", 20 * P, DamageKind::Explosive, unshielded(400, 1, UnitSize::Large), 0, 19 * P},
        HitCase{"armor_before_size_modifier", 10 * P, DamageKind::Explosive, unshielded(35, 2, UnitSize::Small), 0, 4 * P},
        HitCase{"explosive_vs_small_at_armor_ge_damage", 10 * P, DamageKind::Explosive, unshielded(35, 10, UnitSize::Small),
                0, kFp8Half},
        HitCase{"concussive_vs_large", 20 * P, DamageKind::Concussive, unshielded(200, 0, UnitSize::Large), 0, 5 * P},
        HitCase{"concussive_vs_medium", 20 * P, DamageKind::Concussive, unshielded(80, 1, UnitSize::Medium), 0,
                19 * P / 2},
        HitCase{"independent_size_takes_floor", 20 * P, DamageKind::Explosive, unshielded(100, 0, UnitSize::Independent), 0,
                kFp8Half},
        HitCase{"ignore_armor_skips_armor", 10 * P, DamageKind::IgnoreArmor, unshielded(100, 5, UnitSize::Large), 0, 10 * P},
        HitCase{"shields_absorb_at_full_value", 20 * P, DamageKind::Explosive, shielded(100, 60, 1, 0, UnitSize::Large),
                20 * P, 0},
        HitCase{"shield_only_hit_has_no_floor", 6 * P, DamageKind::Normal, shielded(100, 60, 5, 0, UnitSize::Small), 6 * P,
                0},
        HitCase{"shield_armor_subtracted", 6 * P, DamageKind::Normal, shielded(100, 60, 1, 2, UnitSize::Small), 4 * P, 0},
        HitCase{"shield_armor_floor_half", 6 * P, DamageKind::Normal, shielded(100, 60, 1, 9, UnitSize::Small), kFp8Half,
                0},
        HitCase{"spill_over_into_hp_with_armor_and_size", 20 * P, DamageKind::Explosive,
                shielded(100, 8, 1, 0, UnitSize::Small), 8 * P, (12 - 1) * P / 2},
        HitCase{"spill_over_after_shield_hit_has_no_floor", 10 * P, DamageKind::Normal,
                shielded(100, 9, 3, 0, UnitSize::Small), 9 * P, 0},
        HitCase{"shield_below_one_point_is_ignored", 6 * P, DamageKind::Normal, shielded(100, 0, 0, 0, UnitSize::Small), 0,
                6 * P},
        HitCase{"raw_below_half_raised", 32, DamageKind::Normal, unshielded(100, 0, UnitSize::Small), 0, kFp8Half},
        HitCase{"loss_capped_at_remaining_hp", 40 * P, DamageKind::Normal, unshielded(3, 0, UnitSize::Small), 0, 3 * P}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(Damage, UpgradesAddTheBonusPerLevel) {
  EXPECT_EQ(upgradedDamageFp8(6, 1, 0), 6 * P);
  EXPECT_EQ(upgradedDamageFp8(6, 1, 3), 9 * P);
  EXPECT_EQ(upgradedDamageFp8(20, 2, 2), 24 * P);
}

struct RingCase {
  int distance;
  bool burrowed;
  SplashRing ring;
};

TEST(Damage, SplashRingBoundaries) {
  // Siege tank rings: 10 / 25 / 40.
  const RingCase cases[] = {
      {0, false, SplashRing::Inner},   {10, false, SplashRing::Inner},  {11, false, SplashRing::Medium},
      {25, false, SplashRing::Medium}, {26, false, SplashRing::Outer},  {40, false, SplashRing::Outer},
      {41, false, SplashRing::Outside}, {10, true, SplashRing::Inner},  {11, true, SplashRing::Outside},
      {30, true, SplashRing::Outside},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << (c.burrowed ? " burrowed" : ""));
    EXPECT_EQ(splashRingAt(c.distance, 10, 25, 40, c.burrowed), c.ring);
  }
  EXPECT_EQ(splashScaledFp8(70 * P, SplashRing::Inner), 70 * P);
  EXPECT_EQ(splashScaledFp8(70 * P, SplashRing::Medium), 35 * P);
  // A quarter of 70 is 17.5 points, which fixed point keeps without rounding.
  EXPECT_EQ(splashScaledFp8(70 * P, SplashRing::Outer), 70 * P / 4);
  EXPECT_EQ(splashScaledFp8(70 * P, SplashRing::Outside), 0);
}

TEST(Damage, ReportedPointsRoundUp) {
  EXPECT_EQ(reportedPoints(0), 0);
  EXPECT_EQ(reportedPoints(-5), 0);
  EXPECT_EQ(reportedPoints(1), 1);
  EXPECT_EQ(reportedPoints(kFp8Half), 1);
  EXPECT_EQ(reportedPoints(P), 1);
  // The smallest excess over a whole point counts as another point, while zero and negative losses
  // report 0.
  EXPECT_EQ(reportedPoints(P + 1), 2);
  EXPECT_EQ(reportedPoints(35 * P), 35);
}

}  // namespace
}  // namespace quorl::engine
