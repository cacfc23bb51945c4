/*
 * Defines the ready-made unit filters that callers combine and compare to select units. Each one
 * wraps a small lambda without captures that reads one fact from the unit, its type or its owner.
 * Yes-or-no facts become unit filters, whole numbers become filters that compare against an int,
 * and other values use CompareFilter with the value type spelled out. Nothing is cached, so a
 * filter reflects the state at the moment it is applied. The lambdas use the unit pointer
 * directly, so it must not be null.
 */
#include <BWAPI/Filters.h>
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>
#include <BWAPI/Unit.h>

#include <algorithm>

namespace BWAPI
{
namespace
{
// 0 for a maximum of 0, so that types without shields or energy compare low.
int percent(int value, int maximum)
{
  // Multiplies before dividing, since 35 / 40 alone would already be 0 in integers. 35 of 40 gives
  // 3500 / 40 = 87, the fraction being dropped, so a value below its maximum never reaches 100.
  return maximum > 0 ? value * 100 / maximum : 0;
}

// Looked up on each call and not stored, because the filters are constructed at program start,
// before there is a match. The result can be null, for instance in a replay, and callers must test
// for it.
Player ownPlayer()
{
  return BroodwarPtr != nullptr ? BroodwarPtr->self() : nullptr;
}
} // namespace

namespace Filter
{
// Bunkers hold units but carry none anywhere.
const PtrUnitFilter IsTransport([](Unit u) {
  // Tests the capacity of the type and not the current load, so a full Dropship passes as well as
  // an empty one. Use SpaceRemaining to find free room.
  return u->getType().spaceProvided() > 0 && u->getType() != UnitTypes::Terran_Bunker;
});
const PtrUnitFilter CanProduce([](Unit u) { return u->getType().canProduce(); });
// Judged by type alone: a unit that is disabled or still reloading passes too.
const PtrUnitFilter CanAttack([](Unit u) { return u->getType().canAttack(); });
// Also a property of the type, so a unit held in place by Lockdown still matches.
const PtrUnitFilter CanMove([](Unit u) { return u->getType().canMove(); });
const PtrUnitFilter IsFlyer([](Unit u) { return u->getType().isFlyer(); });
// Differs from IsFlyer for Terran buildings: a lifted Barracks is flying now, but its type is not
// a flyer.
const PtrUnitFilter IsFlying([](Unit u) { return u->isFlying(); });
const PtrUnitFilter RegeneratesHP([](Unit u) { return u->getType().regeneratesHP(); });
const PtrUnitFilter IsSpellcaster([](Unit u) { return u->getType().isSpellcaster(); });
// Covers types that are cloaked by nature, such as the Observer. IsCloakable is for types that
// switch cloaking on as an ability, such as the Wraith, and IsCloaked tells the present state.
const PtrUnitFilter HasPermanentCloak([](Unit u) { return u->getType().hasPermanentCloak(); });
const PtrUnitFilter IsOrganic([](Unit u) { return u->getType().isOrganic(); });
const PtrUnitFilter IsMechanical([](Unit u) { return u->getType().isMechanical(); });
const PtrUnitFilter IsRobotic([](Unit u) { return u->getType().isRobotic(); });
const PtrUnitFilter IsDetector([](Unit u) { return u->getType().isDetector(); });
// Includes refineries built on a geyser as well as mineral fields and bare geysers, so it does not
// imply a neutral unit.
const PtrUnitFilter IsResourceContainer([](Unit u) { return u->getType().isResourceContainer(); });
// Matches the main building of each race, with Lair and Hive as well as Hatchery.
const PtrUnitFilter IsResourceDepot([](Unit u) { return u->getType().isResourceDepot(); });
const PtrUnitFilter IsRefinery([](Unit u) { return u->getType().isRefinery(); });
const PtrUnitFilter IsWorker([](Unit u) { return u->getType().isWorker(); });
const PtrUnitFilter RequiresPsi([](Unit u) { return u->getType().requiresPsi(); });
const PtrUnitFilter RequiresCreep([](Unit u) { return u->getType().requiresCreep(); });
const PtrUnitFilter IsBurrowable([](Unit u) { return u->getType().isBurrowable(); });
const PtrUnitFilter IsCloakable([](Unit u) { return u->getType().isCloakable(); });
const PtrUnitFilter IsBuilding([](Unit u) { return u->getType().isBuilding(); });
const PtrUnitFilter IsAddon([](Unit u) { return u->getType().isAddon(); });
// True for building types that are able to lift off, even while they stand on the ground. IsLifted
// tells whether one is in the air.
const PtrUnitFilter IsFlyingBuilding([](Unit u) { return u->getType().isFlyingBuilding(); });
// Looks at the type and not at the owner, so it is no test for units belonging to the neutral
// player.
const PtrUnitFilter IsNeutral([](Unit u) { return u->getType().isNeutral(); });
const PtrUnitFilter IsHero([](Unit u) { return u->getType().isHero(); });
const PtrUnitFilter IsPowerup([](Unit u) { return u->getType().isPowerup(); });
const PtrUnitFilter IsBeacon([](Unit u) { return u->getType().isBeacon(); });
const PtrUnitFilter IsFlagBeacon([](Unit u) { return u->getType().isFlagBeacon(); });
const PtrUnitFilter IsSpecialBuilding([](Unit u) { return u->getType().isSpecialBuilding(); });
const PtrUnitFilter IsSpell([](Unit u) { return u->getType().isSpell(); });
const PtrUnitFilter ProducesLarva([](Unit u) { return u->getType().producesLarva(); });
const PtrUnitFilter IsMineralField([](Unit u) { return u->getType().isMineralField(); });
const PtrUnitFilter IsCritter([](Unit u) { return u->getType().isCritter(); });
const PtrUnitFilter CanBuildAddon([](Unit u) { return u->getType().canBuildAddon(); });
const PtrUnitFilter Exists([](Unit u) { return u->exists(); });
const PtrUnitFilter IsAttacking([](Unit u) { return u->isAttacking(); });
const PtrUnitFilter IsBeingConstructed([](Unit u) { return u->isBeingConstructed(); });
const PtrUnitFilter IsBeingGathered([](Unit u) { return u->isBeingGathered(); });
const PtrUnitFilter IsBeingHealed([](Unit u) { return u->isBeingHealed(); });
const PtrUnitFilter IsBlind([](Unit u) { return u->isBlind(); });
const PtrUnitFilter IsBraking([](Unit u) { return u->isBraking(); });
const PtrUnitFilter IsBurrowed([](Unit u) { return u->isBurrowed(); });
const PtrUnitFilter IsCarryingGas([](Unit u) { return u->isCarryingGas(); });
const PtrUnitFilter IsCarryingMinerals([](Unit u) { return u->isCarryingMinerals(); });
// Either cargo is enough; keep it in step with the two filters before it.
const PtrUnitFilter IsCarryingSomething([](Unit u) { return u->isCarryingGas() || u->isCarryingMinerals(); });
const PtrUnitFilter IsCloaked([](Unit u) { return u->isCloaked(); });
const PtrUnitFilter IsCompleted([](Unit u) { return u->isCompleted(); });
const PtrUnitFilter IsConstructing([](Unit u) { return u->isConstructing(); });
const PtrUnitFilter IsDefenseMatrixed([](Unit u) { return u->isDefenseMatrixed(); });
const PtrUnitFilter IsDetected([](Unit u) { return u->isDetected(); });
const PtrUnitFilter IsEnsnared([](Unit u) { return u->isEnsnared(); });
const PtrUnitFilter IsFollowing([](Unit u) { return u->isFollowing(); });
const PtrUnitFilter IsGatheringGas([](Unit u) { return u->isGatheringGas(); });
const PtrUnitFilter IsGatheringMinerals([](Unit u) { return u->isGatheringMinerals(); });
const PtrUnitFilter IsHallucination([](Unit u) { return u->isHallucination(); });
const PtrUnitFilter IsHoldingPosition([](Unit u) { return u->isHoldingPosition(); });
const PtrUnitFilter IsIdle([](Unit u) { return u->isIdle(); });
const PtrUnitFilter IsInterruptible([](Unit u) { return u->isInterruptible(); });
const PtrUnitFilter IsInvincible([](Unit u) { return u->isInvincible(); });
const PtrUnitFilter IsIrradiated([](Unit u) { return u->isIrradiated(); });
const PtrUnitFilter IsLifted([](Unit u) { return u->isLifted(); });
const PtrUnitFilter IsLoaded([](Unit u) { return u->isLoaded(); });
const PtrUnitFilter IsLockedDown([](Unit u) { return u->isLockedDown(); });
const PtrUnitFilter IsMaelstrommed([](Unit u) { return u->isMaelstrommed(); });
const PtrUnitFilter IsMorphing([](Unit u) { return u->isMorphing(); });
const PtrUnitFilter IsMoving([](Unit u) { return u->isMoving(); });
const PtrUnitFilter IsParasited([](Unit u) { return u->isParasited(); });
const PtrUnitFilter IsPatrolling([](Unit u) { return u->isPatrolling(); });
const PtrUnitFilter IsPlagued([](Unit u) { return u->isPlagued(); });
const PtrUnitFilter IsRepairing([](Unit u) { return u->isRepairing(); });
const PtrUnitFilter IsResearching([](Unit u) { return u->isResearching(); });
const PtrUnitFilter IsSieged([](Unit u) { return u->isSieged(); });
const PtrUnitFilter IsStartingAttack([](Unit u) { return u->isStartingAttack(); });
const PtrUnitFilter IsStasised([](Unit u) { return u->isStasised(); });
const PtrUnitFilter IsStimmed([](Unit u) { return u->isStimmed(); });
const PtrUnitFilter IsStuck([](Unit u) { return u->isStuck(); });
const PtrUnitFilter IsTraining([](Unit u) { return u->isTraining(); });
const PtrUnitFilter IsUnderAttack([](Unit u) { return u->isUnderAttack(); });
const PtrUnitFilter IsUnderDarkSwarm([](Unit u) { return u->isUnderDarkSwarm(); });
const PtrUnitFilter IsUnderDisruptionWeb([](Unit u) { return u->isUnderDisruptionWeb(); });
const PtrUnitFilter IsUnderStorm([](Unit u) { return u->isUnderStorm(); });
const PtrUnitFilter IsPowered([](Unit u) { return u->isPowered(); });
const PtrUnitFilter IsVisible([](Unit u) { return u->isVisible(); });
// Without an own player this is false for every unit, and so are IsAlly and IsOwned. Their
// negations then match everything, so !IsEnemy is not proof of a friendly unit.
const PtrUnitFilter IsEnemy([](Unit u) {
  const Player self = ownPlayer();
  return self != nullptr && self->isEnemy(u->getPlayer());
});
const PtrUnitFilter IsAlly([](Unit u) {
  const Player self = ownPlayer();
  return self != nullptr && self->isAlly(u->getPlayer());
});
// The null test is needed here as well: without it, a unit with a null owner would equal a null
// own player and count as owned.
const PtrUnitFilter IsOwned([](Unit u) {
  const Player self = ownPlayer();
  return self != nullptr && u->getPlayer() == self;
});

const PtrIntCompareUnitFilter HP([](Unit u) { return u->getHitPoints(); });
const PtrIntCompareUnitFilter MaxHP([](Unit u) { return u->getType().maxHitPoints(); });
// A Marine with 25 of 40 hit points gives 62. Because fractions are dropped, comparing with less
// than 100 finds even the slightest damage.
const PtrIntCompareUnitFilter HP_Percent([](Unit u)
                                         { return percent(u->getHitPoints(), u->getType().maxHitPoints()); });
const PtrIntCompareUnitFilter Shields([](Unit u) { return u->getShields(); });
const PtrIntCompareUnitFilter MaxShields([](Unit u) { return u->getType().maxShields(); });
// Types without shields give 0, so a test for less than 50 also matches a Marine. Combine it with
// MaxShields > 0 to keep to shielded units.
const PtrIntCompareUnitFilter Shields_Percent([](Unit u)
                                              { return percent(u->getShields(), u->getType().maxShields()); });
const PtrIntCompareUnitFilter Energy([](Unit u) { return u->getEnergy(); });
// Asks the owner and not the type, because an energy upgrade raises the maximum. The unit must
// have an owner, as in the other filters that go through getPlayer.
const PtrIntCompareUnitFilter MaxEnergy([](Unit u) { return u->getPlayer()->maxEnergy(u->getType()); });
// The same energy can give a lower percentage after an upgrade: 100 of 200 is 50, but 100 of 250
// is 40.
const PtrIntCompareUnitFilter
    Energy_Percent([](Unit u) { return percent(u->getEnergy(), u->getPlayer()->maxEnergy(u->getType())); });
// Only the type is passed to the owner, so the value includes upgrades but no effect on this
// single unit, such as acid spores.
const PtrIntCompareUnitFilter Armor([](Unit u) { return u->getPlayer()->armor(u->getType()); });
const PtrIntCompareUnitFilter MineralPrice([](Unit u) { return u->getType().mineralPrice(); });
const PtrIntCompareUnitFilter GasPrice([](Unit u) { return u->getType().gasPrice(); });
const PtrIntCompareUnitFilter BuildTime([](Unit u) { return u->getType().buildTime(); });
// Supply is counted in halves so that it stays a whole number: a Zergling needs 1 and a Marine 2.
// SupplyProvided uses the same scale.
const PtrIntCompareUnitFilter SupplyRequired([](Unit u) { return u->getType().supplyRequired(); });
const PtrIntCompareUnitFilter SupplyProvided([](Unit u) { return u->getType().supplyProvided(); });
const PtrIntCompareUnitFilter SpaceRequired([](Unit u) { return u->getType().spaceRequired(); });
// Depends on what is loaded now, unlike SpaceRequired and SpaceProvided, which are fixed by the
// type.
const PtrIntCompareUnitFilter SpaceRemaining([](Unit u) { return u->getSpaceRemaining(); });
const PtrIntCompareUnitFilter SpaceProvided([](Unit u) { return u->getType().spaceProvided(); });
const PtrIntCompareUnitFilter BuildScore([](Unit u) { return u->getType().buildScore(); });
const PtrIntCompareUnitFilter DestroyScore([](Unit u) { return u->getType().destroyScore(); });
const PtrIntCompareUnitFilter SightRange([](Unit u) { return u->getPlayer()->sightRange(u->getType()); });
// Takes the longer of the two waits, so 0 on the ground weapon and 12 on the air weapon gives 12.
// A result of 0 means that neither weapon is cooling down.
const PtrIntCompareUnitFilter
    WeaponCooldown([](Unit u) { return std::max(u->getGroundWeaponCooldown(), u->getAirWeaponCooldown()); });
const PtrIntCompareUnitFilter Resources([](Unit u) { return u->getResources(); });
const PtrIntCompareUnitFilter ResourceGroup([](Unit u) { return u->getResourceGroup(); });
const PtrIntCompareUnitFilter AcidSporeCount([](Unit u) { return u->getAcidSporeCount(); });
const PtrIntCompareUnitFilter InterceptorCount([](Unit u) { return u->getInterceptorCount(); });
const PtrIntCompareUnitFilter ScarabCount([](Unit u) { return u->getScarabCount(); });
const PtrIntCompareUnitFilter SpiderMineCount([](Unit u) { return u->getSpiderMineCount(); });
// The full cooldown for the type with the owner's upgrades counted in, whereas WeaponCooldown is
// the time this unit still has to wait.
const PtrIntCompareUnitFilter MaxWeaponCooldown([](Unit u)
                                                { return u->getPlayer()->weaponDamageCooldown(u->getType()); });
const PtrIntCompareUnitFilter SpellCooldown([](Unit u) { return u->getSpellCooldown(); });
const PtrIntCompareUnitFilter DefenseMatrixPoints([](Unit u) { return u->getDefenseMatrixPoints(); });
const PtrIntCompareUnitFilter DefenseMatrixTime([](Unit u) { return u->getDefenseMatrixTimer(); });
const PtrIntCompareUnitFilter EnsnareTime([](Unit u) { return u->getEnsnareTimer(); });
const PtrIntCompareUnitFilter IrradiateTime([](Unit u) { return u->getIrradiateTimer(); });
const PtrIntCompareUnitFilter LockdownTime([](Unit u) { return u->getLockdownTimer(); });
const PtrIntCompareUnitFilter MaelstromTime([](Unit u) { return u->getMaelstromTimer(); });
const PtrIntCompareUnitFilter OrderTime([](Unit u) { return u->getOrderTimer(); });
const PtrIntCompareUnitFilter PlagueTimer([](Unit u) { return u->getPlagueTimer(); });
const PtrIntCompareUnitFilter RemoveTime([](Unit u) { return u->getRemoveTimer(); });
const PtrIntCompareUnitFilter StasisTime([](Unit u) { return u->getStasisTimer(); });
const PtrIntCompareUnitFilter StimTime([](Unit u) { return u->getStimTimer(); });
// Concerns the completion of the unit itself. RemainingTrainTime concerns the unit that it is
// training.
const PtrIntCompareUnitFilter RemainingBuildTime([](Unit u) { return u->getRemainingBuildTime(); });
const PtrIntCompareUnitFilter RemainingTrainTime([](Unit u) { return u->getRemainingTrainTime(); });
// The four edges are pixel positions on the map, with y growing downwards, so the top has the
// smaller value.
const PtrIntCompareUnitFilter GetLeft([](Unit u) { return u->getLeft(); });
const PtrIntCompareUnitFilter GetTop([](Unit u) { return u->getTop(); });
const PtrIntCompareUnitFilter GetRight([](Unit u) { return u->getRight(); });
const PtrIntCompareUnitFilter GetBottom([](Unit u) { return u->getBottom(); });

// The return type is written out because a lambda converts only to a function pointer with exactly
// the same return type, here the one given as the third template argument. The filters below
// follow the same pattern.
const CompareFilter<Unit, UpgradeType, UpgradeType (*)(Unit)> ArmorUpgrade([](Unit u) -> UpgradeType
                                                                           { return u->getType().armorUpgrade(); });
// A double, so that fractional speeds survive. Prefer less or greater to equality when comparing
// it.
const CompareFilter<Unit, double, double (*)(Unit)> TopSpeed([](Unit u) -> double
                                                             { return u->getPlayer()->topSpeed(u->getType()); });
const CompareFilter<Unit, UnitSizeType, UnitSizeType (*)(Unit)> SizeType([](Unit u) -> UnitSizeType
                                                                         { return u->getType().size(); });
const CompareFilter<Unit, WeaponType, WeaponType (*)(Unit)> GroundWeapon([](Unit u) -> WeaponType
                                                                         { return u->getType().groundWeapon(); });
const CompareFilter<Unit, WeaponType, WeaponType (*)(Unit)> AirWeapon([](Unit u) -> WeaponType
                                                                      { return u->getType().airWeapon(); });
// Compares the exact type: asking for a Hatchery does not find a Lair or a Hive.
const CompareFilter<Unit, UnitType, UnitType (*)(Unit)> GetType([](Unit u) -> UnitType { return u->getType(); });
const CompareFilter<Unit, UnitType, UnitType (*)(Unit)> BuildType([](Unit u) -> UnitType { return u->getBuildType(); });
// Taken from the type, so a unit gained through Mind Control keeps its own race whatever its new
// owner plays.
const CompareFilter<Unit, Race, Race (*)(Unit)> GetRace([](Unit u) -> Race { return u->getType().getRace(); });
const CompareFilter<Unit, Player, Player (*)(Unit)> GetPlayer([](Unit u) -> Player { return u->getPlayer(); });
// This and OrderTarget can be null when the unit has no target. Units are compared by pointer, so
// the match is with one particular unit.
const CompareFilter<Unit, Unit, Unit (*)(Unit)> Target([](Unit u) -> Unit { return u->getTarget(); });
const CompareFilter<Unit, Unit, Unit (*)(Unit)> OrderTarget([](Unit u) -> Unit { return u->getOrderTarget(); });
const CompareFilter<Unit, Order, Order (*)(Unit)> CurrentOrder([](Unit u) -> Order { return u->getOrder(); });
// A second order runs beside the main one, such as training in a building, so CurrentOrder alone
// does not show everything a unit is doing.
const CompareFilter<Unit, Order, Order (*)(Unit)> SecondaryOrder([](Unit u) -> Order
                                                                 { return u->getSecondaryOrder(); });
} // namespace Filter
} // namespace BWAPI
