#pragma once
// The damage a single hit does, as the game computes it: hit points and
// shields are held in 1/256 points ("fp8") so that half-point floors and
// splash fractions are exact.

namespace quorl::engine {

constexpr int kFp8One = 256;
constexpr int kFp8Half = 128;

// Values equal BWAPI's DamageType ids.
enum class DamageKind : int { Independent = 0, Explosive = 1, Concussive = 2, Normal = 3, IgnoreArmor = 4 };

// Values equal BWAPI's UnitSizeType ids.
enum class UnitSize : int { Independent = 0, Small = 1, Medium = 2, Large = 3 };

enum class SplashRing : int { Inner = 0, Medium = 1, Outer = 2, Outside = 3 };

struct DefenderState {
  int hitPointsFp8 = 0;
  int shieldsFp8 = 0;
  bool hasShields = false;
  int armor = 0;        // base armor plus the armor upgrade level (and unit-specific bonuses)
  int shieldArmor = 0;  // the owner's Plasma Shields level
  UnitSize size = UnitSize::Small;
};

struct HitResult {
  int shieldLossFp8 = 0;
  int hitPointLossFp8 = 0;
};

// Weapon damage per hit including the attacker's upgrades, in fp8.
int upgradedDamageFp8(int damageAmount, int damageBonus, int upgradeLevel);

// Size modifier of a damage kind, in 1/256.
int sizeModifier256(DamageKind kind, UnitSize size);

// The losses one hit of rawFp8 damage (already scaled for its splash ring)
// inflicts on the defender. Losses never exceed what the defender has.
HitResult resolveHit(int rawFp8, DamageKind kind, const DefenderState& defender);

// Which splash ring a unit whose box is distancePx from the impact falls in.
// Burrowed units only take the inner ring.
SplashRing splashRingAt(int distancePx, int inner, int medium, int outer, bool burrowed);

// The damage a splash ring lets through: full, half, quarter, none.
int splashScaledFp8(int rawFp8, SplashRing ring);

// What BWAPI's getHitPoints()/getShields() report for an fp8 amount: rounded up.
int reportedPoints(int fp8);

}  // namespace quorl::engine
