// The general command checks: whether the unit can be commanded at all, the
// dispatch from a command type or a whole command to the specific checks,
// and whether a unit may be targeted.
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
// One condition is enough. The power test is negated, so a Protoss building that has lost its
// Pylon counts as immobilised just like a unit under Lockdown, and so does a unit sitting inside a
// transport or Bunker.
bool isImmobilised(const UnitInterface& unit)
{
  return unit.isLockedDown() || unit.isMaelstrommed() || unit.isStasised() || !unit.isPowered() ||
         unit.getOrder() == Orders::ZergBirth || unit.isLoaded();
}

// Types that exist as units but never take orders.
bool neverCommandable(UnitType type)
{
  return type == UnitTypes::Protoss_Interceptor || type == UnitTypes::Terran_Vulture_Spider_Mine ||
         type == UnitTypes::Spell_Scanner_Sweep || type == UnitTypes::Special_Map_Revealer;
}

// Completed types that have no orders of their own.
bool withoutOrders(UnitType type)
{
  // Call this only for completed units, as canCommand does. An unfinished Pylon or Supply Depot
  // must not be refused on these grounds, since commands such as Cancel_Construction first have to
  // pass canCommand. Flag beacons are the one kind of special building left out of the refusal.
  return type == UnitTypes::Protoss_Pylon || type == UnitTypes::Terran_Supply_Depot || type.isResourceContainer() ||
         type == UnitTypes::Protoss_Shield_Battery || type == UnitTypes::Terran_Nuclear_Missile ||
         type.isPowerup() || (type.isSpecialBuilding() && !type.isFlagBeacon());
}
} // namespace

// Runs its tests from ownership down to completion state and stops at the first that fails, so the
// last error names the earliest obstacle. The order decides which error a caller sees when several
// apply.
bool CheckedUnit::canCommand() const
{
  // Without a game there is nowhere to record an error, so this refusal leaves none.
  if (BroodwarPtr == nullptr)
    return false;
  // Clears the error of any earlier check. The plain return true at the end relies on this.
  accept();
  // The second test matters when both players are null: the two then compare equal, and only the
  // null test still refuses.
  if (getPlayer() != BroodwarPtr->self() || BroodwarPtr->self() == nullptr)
    return refuse(Errors::Unit_Not_Owned);
  if (!exists())
    return refuse(Errors::Unit_Does_Not_Exist);
  // Comes before the type tests, so an immobilised unit reports Unit_Busy even if its type could
  // never be commanded.
  if (isImmobilised(*this))
  {
    // A hatchery still passes on behalf of its larvae.
    if (!getType().producesLarva())
      return refuse(Errors::Unit_Busy);
    // An immobilised hatchery is judged by its larvae alone. One commandable larva is enough, and
    // the type and completion tests further down are then skipped for the hatchery itself.
    for (Unit larva : getLarva())
    {
      // Calls the same check on the larva, which reports through the same last error. The accept
      // that follows makes sure success leaves no error behind.
      if (larva->canCommand())
        return accept();
    }
    // Reached with no larvae or with none commandable. Setting the error again replaces whatever
    // the last larva's check recorded, so the caller reads the hatchery's own reason.
    return refuse(Errors::Unit_Busy);
  }
  const UnitType type = getType();
  if (neverCommandable(type))
    return refuse(Errors::Incompatible_UnitType);
  if (isCompleted() && withoutOrders(type))
    return refuse(Errors::Incompatible_State);
  // Unfinished buildings and morphing units pass, because they can still be given commands such as
  // a cancel. A Marine still in training is neither and is refused.
  if (!isCompleted() && !type.isBuilding() && !isMorphing())
    return refuse(Errors::Incompatible_State);
  return true;
}

// Tells whether the unit may take part in a command given to a group. With checkCommandibility
// false the caller must already have run canCommand; only the last error is then cleared before
// the type is tested.
bool CheckedUnit::canCommandGrouped(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (type.isBuilding() || type.isCritter())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

// Answers whether the unit could issue this kind of command at all, before any target, position or
// type is known. canIssueCommand uses it as its first stage and looks at the arguments afterwards.
bool CheckedUnit::canIssueCommandType(UnitCommandType ct, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Each specific check gets false because begin has already dealt with commandibility; passing
  // true would only repeat canCommand. A new command type needs a case here, or it falls to the
  // default and is refused.
  switch (ct.getID())
  {
  case UnitCommandTypes::Enum::Attack_Move:
    return canAttackMove(false);
  case UnitCommandTypes::Enum::Attack_Unit:
    return canAttackUnit(false);
  case UnitCommandTypes::Enum::Build:
    return canBuild(false);
  case UnitCommandTypes::Enum::Build_Addon:
    return canBuildAddon(false);
  case UnitCommandTypes::Enum::Train:
    return canTrain(false);
  case UnitCommandTypes::Enum::Morph:
    return canMorph(false);
  case UnitCommandTypes::Enum::Research:
    return canResearch(false);
  case UnitCommandTypes::Enum::Upgrade:
    return canUpgrade(false);
  case UnitCommandTypes::Enum::Set_Rally_Position:
    return canSetRallyPosition(false);
  case UnitCommandTypes::Enum::Set_Rally_Unit:
    return canSetRallyUnit(false);
  case UnitCommandTypes::Enum::Move:
    return canMove(false);
  case UnitCommandTypes::Enum::Patrol:
    return canPatrol(false);
  case UnitCommandTypes::Enum::Hold_Position:
    return canHoldPosition(false);
  case UnitCommandTypes::Enum::Stop:
    return canStop(false);
  case UnitCommandTypes::Enum::Follow:
    return canFollow(false);
  case UnitCommandTypes::Enum::Gather:
    return canGather(false);
  case UnitCommandTypes::Enum::Return_Cargo:
    return canReturnCargo(false);
  case UnitCommandTypes::Enum::Repair:
    return canRepair(false);
  case UnitCommandTypes::Enum::Burrow:
    return canBurrow(false);
  case UnitCommandTypes::Enum::Unburrow:
    return canUnburrow(false);
  case UnitCommandTypes::Enum::Cloak:
    return canCloak(false);
  case UnitCommandTypes::Enum::Decloak:
    return canDecloak(false);
  case UnitCommandTypes::Enum::Siege:
    return canSiege(false);
  case UnitCommandTypes::Enum::Unsiege:
    return canUnsiege(false);
  case UnitCommandTypes::Enum::Lift:
    return canLift(false);
  case UnitCommandTypes::Enum::Land:
    return canLand(false);
  case UnitCommandTypes::Enum::Load:
    return canLoad(false);
  case UnitCommandTypes::Enum::Unload:
    return canUnload(false);
  case UnitCommandTypes::Enum::Unload_All:
    return canUnloadAll(false);
  case UnitCommandTypes::Enum::Unload_All_Position:
    return canUnloadAllPosition(false);
  case UnitCommandTypes::Enum::Right_Click_Position:
    return canRightClickPosition(false);
  case UnitCommandTypes::Enum::Right_Click_Unit:
    return canRightClickUnit(false);
  case UnitCommandTypes::Enum::Halt_Construction:
    return canHaltConstruction(false);
  case UnitCommandTypes::Enum::Cancel_Construction:
    return canCancelConstruction(false);
  case UnitCommandTypes::Enum::Cancel_Addon:
    return canCancelAddon(false);
  case UnitCommandTypes::Enum::Cancel_Train:
    return canCancelTrain(false);
  case UnitCommandTypes::Enum::Cancel_Train_Slot:
    return canCancelTrainSlot(false);
  case UnitCommandTypes::Enum::Cancel_Morph:
    return canCancelMorph(false);
  case UnitCommandTypes::Enum::Cancel_Research:
    return canCancelResearch(false);
  case UnitCommandTypes::Enum::Cancel_Upgrade:
    return canCancelUpgrade(false);
  // The three forms share one check, since without a tech type it cannot be known whether a target
  // is needed. canIssueCommand separates them once the tech is given.
  case UnitCommandTypes::Enum::Use_Tech:
  case UnitCommandTypes::Enum::Use_Tech_Position:
  case UnitCommandTypes::Enum::Use_Tech_Unit:
    return canUseTechWithOrWithoutTarget(false);
  case UnitCommandTypes::Enum::Place_COP:
    return canPlaceCOP(false);
  default:
    return refuse(Errors::Invalid_Parameter);
  }
}

bool CheckedUnit::canIssueCommandTypeGrouped(UnitCommandType ct, bool checkCommandibilityGrouped,
                                             bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // No error is set here because canCommandGrouped has already recorded one. Passing false keeps
  // it from repeating the commandibility test made by begin.
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  // An allow list: the named types go on to the ordinary check for a single unit, and the rest are
  // refused whatever the unit could do alone. Unload_All is listed, for instance, while Unload of
  // one passenger is not.
  switch (ct.getID())
  {
  case UnitCommandTypes::Enum::Attack_Move:
  case UnitCommandTypes::Enum::Attack_Unit:
  case UnitCommandTypes::Enum::Move:
  case UnitCommandTypes::Enum::Patrol:
  case UnitCommandTypes::Enum::Hold_Position:
  case UnitCommandTypes::Enum::Stop:
  case UnitCommandTypes::Enum::Follow:
  case UnitCommandTypes::Enum::Gather:
  case UnitCommandTypes::Enum::Return_Cargo:
  case UnitCommandTypes::Enum::Repair:
  case UnitCommandTypes::Enum::Burrow:
  case UnitCommandTypes::Enum::Unburrow:
  case UnitCommandTypes::Enum::Cloak:
  case UnitCommandTypes::Enum::Decloak:
  case UnitCommandTypes::Enum::Siege:
  case UnitCommandTypes::Enum::Unsiege:
  case UnitCommandTypes::Enum::Load:
  case UnitCommandTypes::Enum::Unload_All:
  case UnitCommandTypes::Enum::Unload_All_Position:
  case UnitCommandTypes::Enum::Right_Click_Position:
  case UnitCommandTypes::Enum::Right_Click_Unit:
  case UnitCommandTypes::Enum::Use_Tech:
  case UnitCommandTypes::Enum::Use_Tech_Position:
  case UnitCommandTypes::Enum::Use_Tech_Unit:
    return canIssueCommandType(ct, false);
  default:
    return refuse(Errors::Incompatible_UnitType);
  }
}

// Checks a whole command in two stages, first its type and then its arguments. Each flag set to
// false skips a test the caller vouches for. For Attack_Unit, canIssueCommandType asks whether the
// unit can attack units at all, and the switch then asks about this particular target.
bool CheckedUnit::canIssueCommand(UnitCommand command, bool checkCanUseTechPositionOnPositions,
                                  bool checkCanUseTechUnitOnUnits, bool checkCanBuildUnitType,
                                  bool checkCanTargetUnit, bool checkCanIssueCommandType,
                                  bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitCommandType ct = command.type;
  if (checkCanIssueCommandType && !canIssueCommandType(ct, false))
    return false;
  // The false arguments at the end of these calls switch off tests already made above or waived by
  // the caller.
  switch (ct.getID())
  {
  case UnitCommandTypes::Enum::Attack_Unit:
    return canAttackUnit(command.target, checkCanTargetUnit, false, false);
  // The only case that uses checkCanBuildUnitType; for other commands that flag has no effect.
  case UnitCommandTypes::Enum::Build:
    return canBuild(command.getUnitType(), command.getTargetTilePosition(), checkCanBuildUnitType, false, false);
  case UnitCommandTypes::Enum::Build_Addon:
    return canBuildAddon(command.getUnitType(), false, false);
  case UnitCommandTypes::Enum::Train:
    return canTrain(command.getUnitType(), false, false);
  case UnitCommandTypes::Enum::Morph:
    return canMorph(command.getUnitType(), false, false);
  case UnitCommandTypes::Enum::Research:
    return canResearch(command.getTechType(), false);
  case UnitCommandTypes::Enum::Upgrade:
    return canUpgrade(command.getUpgradeType(), false);
  case UnitCommandTypes::Enum::Set_Rally_Unit:
    return canSetRallyUnit(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Follow:
    return canFollow(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Gather:
    return canGather(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Repair:
    return canRepair(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Land:
    return canLand(command.getTargetTilePosition(), false, false);
  case UnitCommandTypes::Enum::Load:
    return canLoad(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Unload:
    return canUnload(command.target, checkCanTargetUnit, true, false, false);
  case UnitCommandTypes::Enum::Unload_All_Position:
    return canUnloadAllPosition(command.getTargetPosition(), false, false);
  case UnitCommandTypes::Enum::Right_Click_Unit:
    return canRightClickUnit(command.target, checkCanTargetUnit, false, false);
  case UnitCommandTypes::Enum::Cancel_Train_Slot:
    return canCancelTrainSlot(command.getSlot(), false, false);
  case UnitCommandTypes::Enum::Use_Tech:
    return canUseTechWithoutTarget(command.getTechType(), false, false);
  case UnitCommandTypes::Enum::Use_Tech_Unit:
    return canUseTechUnit(command.getTechType(), command.target, checkCanTargetUnit, checkCanUseTechUnitOnUnits,
                          false, false);
  case UnitCommandTypes::Enum::Use_Tech_Position:
    return canUseTechPosition(command.getTechType(), command.getTargetPosition(),
                              checkCanUseTechPositionOnPositions, false, false);
  case UnitCommandTypes::Enum::Place_COP:
    return canPlaceCOP(command.getTargetTilePosition(), false, false);
  // Commands such as Stop, Move or Patrol have no argument that is examined here, so the type
  // check above decides alone. If the caller switched that check off, the answer is true for
  // whatever type lands here.
  default:
    return true;
  }
}

bool CheckedUnit::canIssueCommandGrouped(UnitCommand command, bool checkCanUseTechPositionOnPositions,
                                         bool checkCanUseTechUnitOnUnits, bool checkCanTargetUnit,
                                         bool checkCanIssueCommandType, bool checkCommandibilityGrouped,
                                         bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCommandibilityGrouped && !canCommandGrouped(false))
    return false;
  if (checkCanIssueCommandType && !canIssueCommandTypeGrouped(command.type, false, false))
    return false;
  // The type and commandibility flags go in as false because the grouped tests above replace them.
  // The fixed true is the build type flag; Build is not on the grouped list, so it matters only
  // when the caller skipped the type check.
  return canIssueCommand(command, checkCanUseTechPositionOnPositions, checkCanUseTechUnitOnUnits, true,
                         checkCanTargetUnit, false, false);
}

bool CheckedUnit::canTargetUnit(Unit targetUnit, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Null is tested first so that exists is not called through a null pointer. Both cases give the
  // same error.
  if (targetUnit == nullptr || !targetUnit->exists())
    return refuse(Errors::Unit_Does_Not_Exist);
  const UnitType type = targetUnit->getType();
  // Unfinished units are refused as targets, with exceptions for buildings, morphing units and the
  // two Archon types, which stay targetable while they are still forming.
  if (!targetUnit->isCompleted() && !type.isBuilding() && !targetUnit->isMorphing() &&
      type != UnitTypes::Protoss_Archon && type != UnitTypes::Protoss_Dark_Archon)
    return refuse(Errors::Incompatible_State);
  if (type == UnitTypes::Spell_Scanner_Sweep || type == UnitTypes::Spell_Dark_Swarm ||
      type == UnitTypes::Spell_Disruption_Web || type == UnitTypes::Special_Map_Revealer)
    return refuse(Errors::Incompatible_UnitType);
  return true;
}
} // namespace BWAPI
