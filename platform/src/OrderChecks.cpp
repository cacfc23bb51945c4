// Checks of the orders that move a unit or point it at something: attack,
// move, patrol, follow, gather, return cargo, hold, stop, repair, rally
// points and right clicks.
#include "CheckSupport.h"

#include <BWAPILayer/CheckedUnit.h>

#include <BWAPI/Player.h>

namespace BWAPI
{
using CheckSupport::accept;
using CheckSupport::begin;
using CheckSupport::refuse;

namespace
{
// The hero variant counts too, so canAttackUnit gives both types the same interceptor rule.
bool isCarrier(UnitType type)
{
  return type == UnitTypes::Protoss_Carrier || type == UnitTypes::Hero_Gantrithor;
}

bool isReaver(UnitType type)
{
  return type == UnitTypes::Protoss_Reaver || type == UnitTypes::Hero_Warbringer;
}

// These are the buildings that canStop accepts while they stand on the ground.
bool isStaticDefence(UnitType type)
{
  return type == UnitTypes::Protoss_Photon_Cannon || type == UnitTypes::Zerg_Sunken_Colony ||
         type == UnitTypes::Zerg_Spore_Colony || type == UnitTypes::Terran_Missile_Turret;
}

// The shared part of the worker orders.
bool workerReady(const UnitInterface& unit)
{
  // A hallucinated worker gets the same error as a unit that is no worker at all, whatever else it
  // is doing.
  if (!unit.getType().isWorker() || unit.isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  // A worker holding a power-up, burrowed, not interruptible or putting up a building cannot take
  // a worker order now, though it could later.
  if (unit.getPowerUp() != nullptr || unit.isBurrowed() || !unit.isInterruptible() ||
      unit.getOrder() == Orders::ConstructingBuilding)
    return refuse(Errors::Unit_Busy);
  if (!unit.isCompleted())
    return refuse(Errors::Incompatible_State);
  return true;
}
} // namespace

// Passes when either form of attack would. A burrowed lurker gets through by canAttackUnit alone,
// a medic by canAttackMove alone. Inner checks receive false for checkCommandibility, because
// begin has already been given the caller's choice.
bool CheckedUnit::canAttack(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  return canAttackMove(false) || canAttackUnit(false);
}

// Sorts the target into position or unit. The flags about target and command type matter only for
// a unit; a position goes to canAttackMove, which takes neither.
bool CheckedUnit::canAttack(PositionOrUnit target, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                            bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (target.isPosition())
    return canAttackMove(false);
  if (target.getUnit() == nullptr)
    return refuse(Errors::Invalid_Parameter);
  return canAttackUnit(target.getUnit(), checkCanTargetUnit, checkCanIssueCommandType, false);
}

// The group check comes first, unless the caller turns it off, and the ordinary check then
// decides. The other grouped methods follow the same pattern.
bool CheckedUnit::canAttackGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canAttack(false);
}

bool CheckedUnit::canAttackGrouped(PositionOrUnit target, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                   bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canAttack(target, checkCanTargetUnit, checkCanIssueCommandType, false);
}

// A medic attack-moves to heal on the way.
bool CheckedUnit::canAttackMove(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // A medic skips the weapon test but must still be able to move. A lurker is refused in both
  // states: canAttackUnit wants it burrowed, canMove wants it above ground.
  if ((getType() != UnitTypes::Terran_Medic && !canAttackUnit(false)) || !canMove(false))
    return false;
  return accept();
}

bool CheckedUnit::canAttackMoveGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canAttackMove(false);
}

// Asks whether the unit could attack something at all, with no target in mind. Range and the
// choice between air and ground weapon are left to the overload that takes a target.
bool CheckedUnit::canAttackUnit(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (!type.isBuilding() && !isInterruptible())
    return refuse(Errors::Unit_Busy);
  // Carriers and reavers have no weapon in their type and strike through interceptors and scarabs,
  // so a count of zero leaves them nothing to attack with. Other types without weapons are refused
  // by type.
  if (type.groundWeapon() == WeaponTypes::None && type.airWeapon() == WeaponTypes::None)
  {
    if (isCarrier(type))
    {
      if (getInterceptorCount() <= 0)
        return refuse(Errors::Unit_Busy);
    }
    else if (isReaver(type))
    {
      if (getScarabCount() <= 0)
        return refuse(Errors::Unit_Busy);
    }
    else
    {
      return refuse(Errors::Incompatible_UnitType);
    }
  }
  // The rule is reversed for lurkers, which attack only while burrowed; other units must be above
  // ground.
  if (type == UnitTypes::Zerg_Lurker ? !isBurrowed() : isBurrowed())
    return refuse(Errors::Unit_Busy);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  if (getOrder() == Orders::ConstructingBuilding)
    return refuse(Errors::Unit_Busy);
  return true;
}

// Goes from the unit's general ability to the target itself. With both flags false those first
// checks are skipped, yet null, self, invincibility, weapon and range are still tested.
bool CheckedUnit::canAttackUnit(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canAttackUnit(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  // Needed even after canTargetUnit, since the caller may have switched that check off and the
  // target is dereferenced below.
  if (targetUnit == nullptr)
    return refuse(Errors::Invalid_Parameter);
  if (targetUnit == this)
    return refuse(Errors::Invalid_Parameter);
  if (targetUnit->isInvincible())
    return refuse(Errors::Unable_To_Hit);
  const UnitType type = getType();
  const bool targetFlies = targetUnit->isFlying();
  const WeaponType weapon = targetFlies ? type.airWeapon() : type.groundWeapon();
  if (weapon == WeaponTypes::None)
  {
    // Having no weapon for this target rules the attack out except for carriers, which reach air
    // and ground, and reavers, which reach ground only. A zealot facing a flyer stops here.
    const bool carrierHits = isCarrier(type);
    const bool reaverHits = isReaver(type) && !targetFlies;
    if (!carrierHits && !reaverHits)
      return refuse(Errors::Unable_To_Hit);
  }
  // An attacker that cannot move has no way to close the distance, so the target must already be
  // in range.
  if (!type.canMove() && !isInWeaponRange(targetUnit))
    return refuse(Errors::Out_Of_Range);
  // The lurker's type can move, so the test above misses it, but it attacks while burrowed and
  // cannot approach either.
  if (type == UnitTypes::Zerg_Lurker && !isInWeaponRange(targetUnit))
    return refuse(Errors::Out_Of_Range);
  return accept();
}

bool CheckedUnit::canAttackUnitGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canAttackUnit(false);
}

bool CheckedUnit::canAttackUnitGrouped(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                       bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canAttackUnit(targetUnit, checkCanTargetUnit, checkCanIssueCommandType, false);
}

// Both tests rest on canSetRallyPosition, so rallying to a point and rallying to a unit ask the
// same of the building.
bool CheckedUnit::canSetRallyPoint(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canSetRallyPosition(false) && !canSetRallyUnit(false))
    return false;
  return accept();
}

bool CheckedUnit::canSetRallyPoint(PositionOrUnit target, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                   bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (target.isPosition())
    return canSetRallyPosition(false);
  if (target.getUnit() == nullptr)
    return refuse(Errors::Invalid_Parameter);
  return canSetRallyUnit(target.getUnit(), checkCanTargetUnit, checkCanIssueCommandType, false);
}

// Only a producing building on the ground can have a rally point. The wrong type gives
// Incompatible_UnitType; a lifted building gives Incompatible_State, which landing would cure.
bool CheckedUnit::canSetRallyPosition(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().canProduce() || !getType().isBuilding())
    return refuse(Errors::Incompatible_UnitType);
  if (isLifted())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canSetRallyUnit(bool checkCommandibility) const
{
  return canSetRallyPosition(checkCommandibility);
}

bool CheckedUnit::canSetRallyUnit(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                  bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canSetRallyUnit(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  return accept();
}

// Patrol, follow and attack-move all lean on this check, so a condition added here reaches them
// and right clicks as well.
bool CheckedUnit::canMove(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (!type.isBuilding())
  {
    if (!isInterruptible() || getOrder() == Orders::ConstructingBuilding)
      return refuse(Errors::Unit_Busy);
    // Larvae are named because they are refused whatever canMove says of their type.
    if (!type.canMove() || type == UnitTypes::Zerg_Larva)
      return refuse(Errors::Incompatible_UnitType);
    if (isBurrowed())
      return refuse(Errors::Incompatible_State);
  }
  else
  {
    // A building must be of a type that flies and be in the air now. A barracks is refused until
    // it lifts off, a pylon in any case.
    if (!type.isFlyingBuilding())
      return refuse(Errors::Incompatible_UnitType);
    if (!isLifted())
      return refuse(Errors::Incompatible_State);
  }
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canMoveGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canMove(false);
}

// Patrolling asks nothing beyond the ability to move, so a lifted building can pass too.
bool CheckedUnit::canPatrol(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  return canMove(false);
}

bool CheckedUnit::canPatrolGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canPatrol(false);
}

bool CheckedUnit::canFollow(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  return canMove(false);
}

bool CheckedUnit::canFollow(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                            bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canFollow(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  // A unit cannot follow itself; the owner of the target is not looked at in this method.
  if (targetUnit == this)
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canGather(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  return workerReady(*this);
}

// Minerals, or a completed refinery of the unit's own player.
bool CheckedUnit::canGather(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                            bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canGather(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  if (targetUnit == nullptr)
    return refuse(Errors::Invalid_Parameter);
  const UnitType targetType = targetUnit->getType();
  // A bare geyser is a resource container too, but its gas can be gathered only through the
  // refinery built on it.
  if (!targetType.isResourceContainer() || targetType == UnitTypes::Resource_Vespene_Geyser)
    return refuse(Errors::Incompatible_UnitType);
  if (targetType.isRefinery())
  {
    // Ownership comes before completion, so another player's unfinished refinery reports
    // Unit_Not_Owned.
    if (targetUnit->getPlayer() != getPlayer())
      return refuse(Errors::Unit_Not_Owned);
    if (!targetUnit->isCompleted())
      return refuse(Errors::Incompatible_State);
  }
  // Tested last, once the target is known to be of the right kind: a mineral field the unit has no
  // path to is still refused.
  if (!hasPath(targetUnit->getPosition()))
    return refuse(Errors::Unreachable_Location);
  return accept();
}

bool CheckedUnit::canReturnCargo(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!workerReady(*this))
    return false;
  // Either kind of cargo will do. A worker holding a power-up has already been turned away by
  // workerReady.
  if (!isCarryingGas() && !isCarryingMinerals())
    return refuse(Errors::Insufficient_Ammo);
  return true;
}

// Unlike canMove, this method makes no interruptible test of its own and does not look at the
// current order.
bool CheckedUnit::canHoldPosition(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (type.isBuilding() && !isLifted())
    return refuse(Errors::Incompatible_UnitType);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  if (type == UnitTypes::Zerg_Larva)
    return refuse(Errors::Incompatible_UnitType);
  // A burrowed lurker may hold its position, since it fights from below ground; other burrowed
  // units are refused.
  if (isBurrowed() && type != UnitTypes::Zerg_Lurker)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canStop(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  if (isBurrowed() && type != UnitTypes::Zerg_Lurker)
    return refuse(Errors::Incompatible_State);
  // On the ground only the static defences may stop; any other building has to be lifted.
  if (type.isBuilding() && !isLifted() && !isStaticDefence(type))
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canRepair(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!isInterruptible())
    return refuse(Errors::Unit_Busy);
  if (getType() != UnitTypes::Terran_SCV)
    return refuse(Errors::Incompatible_UnitType);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  if (isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  if (getOrder() == Orders::Repair)
    return refuse(Errors::Unit_Busy);
  return true;
}

// Adds the target's rules: Terran, mechanical, damaged and finished. A marine fails on mechanical,
// a probe on race.
bool CheckedUnit::canRepair(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                            bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canRepair(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  if (targetUnit == nullptr)
    return refuse(Errors::Invalid_Parameter);
  const UnitType targetType = targetUnit->getType();
  if (targetType.getRace() != Races::Terran || !targetType.isMechanical())
    return refuse(Errors::Incompatible_UnitType);
  // With a maximum of 60 hit points, 59 passes and 60 is refused.
  if (targetUnit->getHitPoints() >= targetType.maxHitPoints())
    return refuse(Errors::Incompatible_State);
  if (!targetUnit->isCompleted())
    return refuse(Errors::Incompatible_State);
  // Needed because an SCV is itself Terran and mechanical, so a damaged one would pass the tests
  // above.
  if (targetUnit == this)
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canRightClick(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canRightClickPosition(false) && !canRightClickUnit(false))
    return false;
  return accept();
}

bool CheckedUnit::canRightClick(PositionOrUnit target, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (target.isPosition())
    return canRightClickPosition(false);
  // Reached when the target is neither a position nor a unit.
  if (target.getUnit() == nullptr)
    return refuse(Errors::Invalid_Parameter);
  return canRightClickUnit(target.getUnit(), checkCanTargetUnit, checkCanIssueCommandType, false);
}

bool CheckedUnit::canRightClickGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canRightClick(false);
}

bool CheckedUnit::canRightClickGrouped(PositionOrUnit target, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                       bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canRightClick(target, checkCanTargetUnit, checkCanIssueCommandType, false);
}

bool CheckedUnit::canRightClickPosition(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isBuilding() && !isInterruptible())
    return refuse(Errors::Unit_Busy);
  // A right click on a point means moving there or, for a producing building, setting the rally
  // point, and one of the two is enough. When both fail the answer is Incompatible_State, not the
  // reason found by either test.
  if (!canMove(false) && !canSetRallyPosition(false))
    return refuse(Errors::Incompatible_State);
  return accept();
}

bool CheckedUnit::canRightClickPositionGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canRightClickPosition(false);
}

bool CheckedUnit::canRightClickUnit(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isBuilding() && !isInterruptible())
    return refuse(Errors::Unit_Busy);
  // Lists the orders that a right click on a unit can turn into. One is enough here; the overload
  // with a target settles which one applies.
  if (!canFollow(false) && !canAttackUnit(false) && !canLoad(false) && !canSetRallyUnit(false) &&
      !canGather(false))
    return refuse(Errors::Incompatible_State);
  return accept();
}

// What a right click on a unit means: attack an enemy, gather a resource,
// load into or take aboard a transport, rally to it, or follow it.
bool CheckedUnit::canRightClickUnit(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                    bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canRightClickUnit(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  if (targetUnit == nullptr)
    return refuse(Errors::Invalid_Parameter);
  const Player owner = targetUnit->getPlayer();
  // Enemies come first and the answer is final: a unit that cannot attack an enemy target is not
  // offered a follow order. Neutral owners are left out, so mineral fields reach the gather
  // branch.
  if (owner != nullptr && !owner->isNeutral() && getPlayer()->isEnemy(owner))
    return canAttackUnit(targetUnit, false, true, false);
  // Also final: a worker refused here, say for an unfinished refinery, does not fall back to
  // following it.
  if (getType().isWorker() && targetUnit->getType().isResourceContainer())
    return canGather(targetUnit, false, true, false);
  // The target flag is false because that check was made or waived above. The command flag is true
  // because the general test asks only that one of the orders be possible, not which.
  if (canLoad(targetUnit, false, true, false) || canSetRallyUnit(targetUnit, false, true, false) ||
      canFollow(targetUnit, false, true, false))
    return accept();
  return refuse(Errors::Incompatible_State);
}

bool CheckedUnit::canRightClickUnitGrouped(bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canRightClickUnit(false);
}

// Gives the single-unit answer once the group check has passed; the target and command flags go on
// unchanged.
bool CheckedUnit::canRightClickUnitGrouped(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                           bool checkCommandibilityGrouped, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  return canRightClickUnit(targetUnit, checkCanTargetUnit, checkCanIssueCommandType, false);
}
} // namespace BWAPI
