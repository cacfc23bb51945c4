/*
 * Turns one weapon hit into shield and hit point losses with integer arithmetic in 1/256 points.
 * The raw damage comes from upgradedDamageFp8, is cut down by splashScaledFp8 for its ring, and
 * then goes to resolveHit, which computes the losses but leaves applying them to the caller.
 */
#include "Damage.h"

#include <algorithm>

namespace quorl::engine {

int upgradedDamageFp8(int damageAmount, int damageBonus, int upgradeLevel) {
  return (damageAmount + damageBonus * upgradeLevel) * kFp8One;
}

int sizeModifier256(DamageKind kind, UnitSize size) {
  switch (kind) {
    case DamageKind::Explosive:
      switch (size) {
        case UnitSize::Small: return 128;
        case UnitSize::Medium: return 192;
        case UnitSize::Large: return 256;
        case UnitSize::Independent: return 0;
      }
      return 0;
    case DamageKind::Concussive:
      switch (size) {
        case UnitSize::Small: return 256;
        case UnitSize::Medium: return 128;
        case UnitSize::Large: return 64;
        case UnitSize::Independent: return 0;
      }
      return 0;
    case DamageKind::Independent:
    case DamageKind::Normal:
    case DamageKind::IgnoreArmor:
      return 256;
  }
  return 256;
}

// Shields absorb first, and only the rest meets armor and then the size modifier. Example: 10
// explosive damage (2560) on a small unit with 5 shield points and 1 armor takes 1280 from the
// shields, then (1280 - 256) * 128 / 256 = 512, or 2 hit points.
HitResult resolveHit(int rawFp8, DamageKind kind, const DefenderState& defender) {
  HitResult result;
  int damage = std::max(rawFp8, kFp8Half);
  const bool ignoresArmor = kind == DamageKind::IgnoreArmor;

  bool shieldsHit = false;
  if (defender.hasShields && defender.shieldsFp8 >= kFp8One) {
    if (!ignoresArmor) damage = std::max(damage - defender.shieldArmor * kFp8One, kFp8Half);
    result.shieldLossFp8 = std::min(damage, defender.shieldsFp8);
    damage -= result.shieldLossFp8;
    shieldsHit = true;
  }

  if (damage > 0 && !ignoresArmor) damage = std::max(damage - defender.armor * kFp8One, 0);
  damage = damage * sizeModifier256(kind, defender.size) / 256;
  // The half-point minimum applies only when no shields were hit; otherwise a hit fully absorbed
  // by shields would still cost hit points.
  if (!shieldsHit && damage < kFp8Half) damage = kFp8Half;

  result.hitPointLossFp8 = std::min(damage, defender.hitPointsFp8);
  return result;
}

SplashRing splashRingAt(int distancePx, int inner, int medium, int outer, bool burrowed) {
  if (distancePx <= inner) return SplashRing::Inner;
  if (burrowed) return SplashRing::Outside;
  if (distancePx <= medium) return SplashRing::Medium;
  if (distancePx <= outer) return SplashRing::Outer;
  return SplashRing::Outside;
}

int splashScaledFp8(int rawFp8, SplashRing ring) {
  switch (ring) {
    case SplashRing::Inner: return rawFp8;
    case SplashRing::Medium: return rawFp8 / 2;
    case SplashRing::Outer: return rawFp8 / 4;
    case SplashRing::Outside: return 0;
  }
  return 0;
}

// Rounding up keeps a remaining fraction visible: 1 and 256 both report 1, and 257 reports 2.
int reportedPoints(int fp8) { return fp8 <= 0 ? 0 : (fp8 + kFp8One - 1) / kFp8One; }

}  // namespace quorl::engine
