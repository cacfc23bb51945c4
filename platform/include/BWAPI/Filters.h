/*
 * Supplies the vocabulary for unit queries, each constant wrapping a plain function that takes a
 * Unit. Predicates answer bool directly; properties yield a value and become a predicate once
 * compared with something. The results combine into one UnitFilter, which the Game queries apply
 * to their candidate units.
 */
#pragma once
// Ready-made unit predicates and unit properties for the radius, rectangle
// and closest-unit queries, e.g. `Filter::IsOwned && Filter::GetType ==
// UnitTypes::Zerg_Drone`. Ownership tests are relative to Broodwar->self().

#include <BWAPI/BestFilter.h>
#include <BWAPI/ComparisonFilter.h>
#include <BWAPI/Order.h>
#include <BWAPI/Race.h>
#include <BWAPI/UnaryFilter.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

namespace BWAPI
{
class UnitInterface;
typedef UnitInterface* Unit;
class PlayerInterface;
typedef PlayerInterface* Player;

// The general type that query parameters use. It also accepts nullptr, which is how the Game
// queries express their default of no condition.
typedef UnaryFilter<Unit> UnitFilter;
// Stores a bare function pointer, so such a filter cannot capture state; a condition that depends
// on local variables has to be a UnitFilter.
typedef UnaryFilter<Unit, bool (*)(Unit)> PtrUnitFilter;
typedef BestFilter<Unit> BestUnitFilter;
typedef CompareFilter<Unit, int, int (*)(Unit)> PtrIntCompareUnitFilter;

namespace Filter
{
extern const PtrUnitFilter IsTransport, CanProduce, CanAttack, CanMove, IsFlyer, IsFlying,
    RegeneratesHP, IsSpellcaster, HasPermanentCloak, IsOrganic, IsMechanical, IsRobotic,
    IsDetector, IsResourceContainer, IsResourceDepot, IsRefinery, IsWorker, RequiresPsi,
    RequiresCreep, IsBurrowable, IsCloakable, IsBuilding, IsAddon, IsFlyingBuilding, IsNeutral,
    IsHero, IsPowerup, IsBeacon, IsFlagBeacon, IsSpecialBuilding, IsSpell, ProducesLarva,
    IsMineralField, IsCritter, CanBuildAddon, Exists, IsAttacking, IsBeingConstructed,
    IsBeingGathered, IsBeingHealed, IsBlind, IsBraking, IsBurrowed, IsCarryingGas,
    IsCarryingMinerals, IsCarryingSomething, IsCloaked, IsCompleted, IsConstructing,
    IsDefenseMatrixed, IsDetected, IsEnsnared, IsFollowing, IsGatheringGas, IsGatheringMinerals,
    IsHallucination, IsHoldingPosition, IsIdle, IsInterruptible, IsInvincible, IsIrradiated,
    IsLifted, IsLoaded, IsLockedDown, IsMaelstrommed, IsMorphing, IsMoving, IsParasited,
    IsPatrolling, IsPlagued, IsRepairing, IsResearching, IsSieged, IsStartingAttack, IsStasised,
    IsStimmed, IsStuck, IsTraining, IsUnderAttack, IsUnderDarkSwarm, IsUnderDisruptionWeb,
    IsUnderStorm, IsPowered, IsVisible, IsEnemy, IsAlly, IsOwned;

// Every property here is an int, percentages included, so HP_Percent < 50 compares whole numbers
// and any fraction is gone before the comparison.
extern const PtrIntCompareUnitFilter HP, MaxHP, HP_Percent, Shields, MaxShields, Shields_Percent,
    Energy, MaxEnergy, Energy_Percent, Armor, MineralPrice, GasPrice, BuildTime, SupplyRequired,
    SupplyProvided, SpaceRequired, SpaceRemaining, SpaceProvided, BuildScore, DestroyScore,
    SightRange, WeaponCooldown, Resources, ResourceGroup, AcidSporeCount, InterceptorCount,
    ScarabCount, SpiderMineCount, MaxWeaponCooldown, SpellCooldown, DefenseMatrixPoints,
    DefenseMatrixTime, EnsnareTime, IrradiateTime, LockdownTime, MaelstromTime, OrderTime,
    PlagueTimer, RemoveTime, StasisTime, StimTime, RemainingBuildTime, RemainingTrainTime, GetLeft,
    GetTop, GetRight, GetBottom;

extern const CompareFilter<Unit, UpgradeType, UpgradeType (*)(Unit)> ArmorUpgrade;
// Kept as double because speeds in pixels per frame are often fractional; an int property would
// merge distinct speeds.
extern const CompareFilter<Unit, double, double (*)(Unit)> TopSpeed;
extern const CompareFilter<Unit, UnitSizeType, UnitSizeType (*)(Unit)> SizeType;
extern const CompareFilter<Unit, WeaponType, WeaponType (*)(Unit)> GroundWeapon, AirWeapon;
extern const CompareFilter<Unit, UnitType, UnitType (*)(Unit)> GetType, BuildType;
extern const CompareFilter<Unit, Race, Race (*)(Unit)> GetRace;
// Players are pointers, so comparison is by identity: GetPlayer == somePlayer asks for that very
// object, not for one with equal properties.
extern const CompareFilter<Unit, Player, Player (*)(Unit)> GetPlayer;
extern const CompareFilter<Unit, Unit, Unit (*)(Unit)> Target, OrderTarget;
extern const CompareFilter<Unit, Order, Order (*)(Unit)> CurrentOrder, SecondaryOrder;
} // namespace Filter
} // namespace BWAPI
