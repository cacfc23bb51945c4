// Checks of the state changes and abilities: burrow, cloak, siege, lift and
// land, transports, the cancel orders, tech use and flag placement.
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
bool isTransport(UnitType type)
{
  // Capacity is read from the type, not from upgrades, so an Overlord counts as a transport even
  // before Ventral_Sacs; canLoad tests that upgrade itself. Bunkers count as transports too.
  return type.spaceProvided() > 0;
}

// Infantry-sized units and others that fit into a transport.
bool isLoadable(UnitType type)
{
  // Both bounds are exclusive: a required space of 1 to 254 passes, while 0 and 255 are turned
  // down. Buildings are out whatever their size.
  return !type.isBuilding() && type.spaceRequired() > 0 && type.spaceRequired() < 255;
}

bool knowsTech(const UnitInterface& unit, TechType tech)
{
  // Asks whether the unit type lists the tech, not whether the player has researched it; research
  // is a separate test.
  return unit.getType().abilities().contains(tech);
}

bool isSiegeTank(UnitType type, bool sieged)
{
  // The two modes are separate unit types, so the type alone tells whether a tank is sieged. The
  // hero tank has its own pair and must be listed in both branches.
  if (sieged)
    return type == UnitTypes::Terran_Siege_Tank_Siege_Mode || type == UnitTypes::Hero_Edmund_Duke_Siege_Mode;
  return type == UnitTypes::Terran_Siege_Tank_Tank_Mode || type == UnitTypes::Hero_Edmund_Duke_Tank_Mode;
}
} // namespace

// Like the other checks here, this calls begin first and then runs its tests in order, and the
// first failure picks the error passed to refuse. Reordering the tests changes which error a
// caller sees: an unfinished unit without the research gets Insufficient_Tech, not
// Incompatible_State.
bool CheckedUnit::canBurrow(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  if (!type.isBurrowable())
    return refuse(Errors::Incompatible_UnitType);
  // A unit still carrying out the Burrowing order may not count as burrowed yet, so the order is
  // tested too; otherwise a repeated command would get past this point.
  if (isBurrowed() || getOrder() == Orders::Burrowing)
    return refuse(Errors::Incompatible_State);
  // Lurkers burrow without the research.
  if (type != UnitTypes::Zerg_Lurker && !getPlayer()->hasResearched(TechTypes::Burrowing))
    return refuse(Errors::Insufficient_Tech);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  if (!isInterruptible())
    return refuse(Errors::Unit_Busy);
  return true;
}

// Unlike canBurrow, this asks for no research, completion or interruptible state. Being burrowed
// and not already on the way up is enough.
bool CheckedUnit::canUnburrow(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isBurrowable())
    return refuse(Errors::Incompatible_UnitType);
  if (!isBurrowed() || getOrder() == Orders::Unburrowing)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canCloak(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const TechType cloaking = getType().cloakingTech();
  // None means the type has no cloak to switch on, and a permanently cloaked type has nothing to
  // switch, so both are refused as the wrong type.
  if (cloaking == TechTypes::None || getType().hasPermanentCloak())
    return refuse(Errors::Incompatible_UnitType);
  if (isCloaked())
    return refuse(Errors::Incompatible_State);
  if (!getPlayer()->hasResearched(cloaking))
    return refuse(Errors::Insufficient_Tech);
  // Energy equal to the cost is enough: at a cost of 25, a unit with 24 is refused and one with 25
  // passes.
  if (getEnergy() < cloaking.energyCost())
    return refuse(Errors::Insufficient_Energy);
  return true;
}

bool CheckedUnit::canDecloak(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The type is tested before the state, so a unit cloaked by another unit's field, with no
  // cloaking tech of its own, is refused here even though isCloaked may be true.
  if (getType().cloakingTech() == TechTypes::None || getType().hasPermanentCloak())
    return refuse(Errors::Incompatible_UnitType);
  if (!isCloaked())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canSiege(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // This doubles as the state test: a tank that is already sieged has a different type and fails
  // with Incompatible_UnitType, not Incompatible_State.
  if (!isSiegeTank(getType(), false))
    return refuse(Errors::Incompatible_UnitType);
  // Covers the transition, when the order has been given but the type is still the tank mode one.
  if (getOrder() == Orders::Sieging)
    return refuse(Errors::Incompatible_State);
  if (!getPlayer()->hasResearched(TechTypes::Tank_Siege_Mode))
    return refuse(Errors::Insufficient_Tech);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canUnsiege(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Accepts the sieged types alone. Research is not asked for again, since the unit is already in
  // siege mode.
  if (!isSiegeTank(getType(), true))
    return refuse(Errors::Incompatible_UnitType);
  if (getOrder() == Orders::Unsieging)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canLift(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isFlyingBuilding())
    return refuse(Errors::Incompatible_UnitType);
  // A building that is airborne, unfinished or busy gets the same error, so the caller cannot tell
  // the three apart from it.
  if (isLifted() || !isCompleted() || !isIdle())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canLand(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isFlyingBuilding())
    return refuse(Errors::Incompatible_UnitType);
  if (!isLifted())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canLand(TilePosition target, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Overloads that take a target run the target-free check first, unless the caller switches it
  // off because it has done so already. The nested call gets false because begin above has dealt
  // with commandability.
  if (checkCanIssueCommandType && !canLand(false))
    return false;
  if (!BroodwarPtr->canBuildHere(target, getInitialType(), const_cast<CheckedUnit*>(this), true))
    return false;
  return accept();
}

bool CheckedUnit::canLoad(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  // Either side of a loading may be given the command, so both carriers and passengers pass this
  // test.
  if (!isTransport(type) && !isLoadable(type))
    return refuse(Errors::Incompatible_UnitType);
  // A quick refusal of a full carrier while no passenger is known. Whether a given passenger fits
  // is decided in the overload that takes a target.
  if (isTransport(type) && getSpaceRemaining() <= 0)
    return refuse(Errors::Insufficient_Space);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  // An Overlord has its capacity from the start but may not carry units until the player owns at
  // least one level of Ventral_Sacs.
  if (isTransport(type) && type == UnitTypes::Zerg_Overlord &&
      getPlayer()->getUpgradeLevel(UpgradeTypes::Ventral_Sacs) == 0)
    return refuse(Errors::Insufficient_Tech);
  return true;
}

bool CheckedUnit::canLoad(Unit targetUnit, bool checkCanTargetUnit, bool checkCanIssueCommandType,
                          bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canLoad(false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  // Must stay ahead of the lines that dereference targetUnit, and is needed even when
  // checkCanTargetUnit is off. It also stops a unit from being loaded into itself.
  if (targetUnit == nullptr || targetUnit == this)
    return refuse(Errors::Invalid_Parameter);
  if (targetUnit->getPlayer() != getPlayer())
    return refuse(Errors::Unit_Not_Owned);
  // Works out who carries whom, as the command can go either way: a Marine told to load a Dropship
  // boards it, and a Dropship told to load a Marine picks it up. If both are transports, the
  // target is taken as the carrier.
  const bool intoTarget = isTransport(targetUnit->getType());
  const Unit carrier = intoTarget ? targetUnit : const_cast<CheckedUnit*>(this);
  const Unit passenger = intoTarget ? const_cast<CheckedUnit*>(this) : targetUnit;
  // Confirms the roles chosen above. When neither unit is a transport, this unit became the
  // carrier and fails here. A passenger already inside a transport is refused with the same error.
  if (!isTransport(carrier->getType()) || !isLoadable(passenger->getType()) || passenger->isLoaded())
    return refuse(Errors::Incompatible_UnitType);
  // An exact fit is allowed: with 2 spaces left, a passenger needing 2 passes and one needing 4 is
  // refused.
  if (carrier->getSpaceRemaining() < passenger->getType().spaceRequired())
    return refuse(Errors::Insufficient_Space);
  return accept();
}

bool CheckedUnit::canUnloadWithOrWithoutTarget(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!isTransport(getType()))
    return refuse(Errors::Incompatible_UnitType);
  // An empty transport is reported as Unit_Does_Not_Exist, because there is no unit to let out.
  if (getLoadedUnits().empty())
    return refuse(Errors::Unit_Does_Not_Exist);
  if (!isCompleted())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canUnloadAtPosition(Position targDropPos, bool checkCanIssueCommandType,
                                      bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canUnloadWithOrWithoutTarget(false))
    return false;
  // A Bunker is exempt from the position test, so it passes with an invalid position; other
  // transports need a valid one.
  if (getType() != UnitTypes::Terran_Bunker && !targDropPos.isValid())
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canUnload(bool checkCommandibility) const
{
  // With no drop point given, the transport's own current position is tested.
  return canUnloadAtPosition(getPosition(), true, checkCommandibility);
}

bool CheckedUnit::canUnload(Unit targetUnit, bool checkCanTargetUnit, bool checkPosition,
                            bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canUnloadWithOrWithoutTarget(false))
    return false;
  // Passes false for the command type because the line above has already handled it according to
  // the caller's flag.
  if (checkPosition && !canUnloadAtPosition(getPosition(), false, false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  // The target must be inside this very transport; a unit on the ground or in another carrier is
  // an invalid parameter.
  if (targetUnit == nullptr || targetUnit->getTransport() != this)
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canUnloadAll(bool checkCommandibility) const
{
  // Same test as canUnload without a target: letting one unit out or all of them needs a loaded,
  // completed transport and a usable position.
  return canUnloadAtPosition(getPosition(), true, checkCommandibility);
}

bool CheckedUnit::canUnloadAllPosition(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canUnloadWithOrWithoutTarget(false))
    return false;
  // A Bunker cannot move to a drop point, so it may unload in place through canUnloadAll but not
  // at a chosen position.
  if (getType() == UnitTypes::Terran_Bunker)
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canUnloadAllPosition(Position targDropPos, bool checkCanIssueCommandType,
                                       bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canUnloadAllPosition(false))
    return false;
  // Both flags are off because commandability and, if asked for, the command type were tested
  // above. What remains is the validity of the drop position.
  return canUnloadAtPosition(targDropPos, false, false);
}

bool CheckedUnit::canHaltConstruction(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The order is the whole test, so this applies to the worker doing the building, not to the
  // structure being built.
  if (getOrder() != Orders::ConstructingBuilding)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canCancelConstruction(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!getType().isBuilding())
    return refuse(Errors::Incompatible_UnitType);
  // A finished building has nothing left to cancel, and neither does a Nydus Canal that already
  // has its exit.
  if (isCompleted() || (getType() == UnitTypes::Zerg_Nydus_Canal && getNydusExit() != nullptr))
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canCancelAddon(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const Unit addon = getAddon();
  // The null test guards the call after it. A missing addon and a finished one give the same
  // error, since neither leaves an addon in progress to cancel.
  if (addon == nullptr || addon->isCompleted())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canCancelTrain(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!isTraining())
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canCancelTrainSlot(bool checkCommandibility) const
{
  // Without a slot number, this is the same question as canCancelTrain: is anything being trained
  // at all?
  return canCancelTrain(checkCommandibility);
}

bool CheckedUnit::canCancelTrainSlot(int slot, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canCancelTrainSlot(false))
    return false;
  // Slots count from 0, so with three queued units 0, 1 and 2 pass while -1 and 3 are refused. The
  // cast keeps the comparison with size() unsigned on both sides.
  if (slot < 0 || static_cast<std::size_t>(slot) >= getTrainingQueue().size())
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canCancelMorph(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The Nydus Canal clause matches the one in canCancelConstruction: once the exit exists, the
  // canal can no longer be cancelled by either command.
  if (!isMorphing() || (!isCompleted() && getType() == UnitTypes::Zerg_Nydus_Canal && getNydusExit() != nullptr))
    return refuse(Errors::Incompatible_State);
  if (isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canCancelResearch(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Relies on the current order rather than on a tech being named, as does canCancelUpgrade with
  // its own order.
  if (getOrder() != Orders::ResearchTech)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canCancelUpgrade(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (getOrder() != Orders::Upgrade)
    return refuse(Errors::Incompatible_State);
  return true;
}

bool CheckedUnit::canUseTechWithOrWithoutTarget(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Buildings skip the interruptible test; other units must be free to drop what they are doing.
  if (!getType().isBuilding() && !isInterruptible())
    return refuse(Errors::Unit_Busy);
  // Asks whether the type has any ability at all. The overload that takes a tech then looks for
  // the particular one.
  if (getType().abilities().empty())
    return refuse(Errors::Incompatible_UnitType);
  if (isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canUseTechWithOrWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType,
                                                bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canUseTechWithOrWithoutTarget(false))
    return false;
  if (!knowsTech(*this, tech))
    return refuse(Errors::Incompatible_TechType);
  // Burrowing works as a toggle, so the unit's state selects the check. This must come before the
  // research test below, which has no exception for Lurkers and would refuse one whose player
  // lacks the research.
  if (tech == TechTypes::Burrowing)
    return isBurrowed() ? canUnburrow(false) : canBurrow(false);
  // A tech with no mineral price is not something to research, so it skips this test and needs
  // just the ability and the energy.
  if (tech.mineralPrice() > 0 && !getPlayer()->hasResearched(tech))
    return refuse(Errors::Insufficient_Tech);
  if (getEnergy() < tech.energyCost())
    return refuse(Errors::Insufficient_Energy);
  return accept();
}

bool CheckedUnit::canUseTech(BWAPI::TechType tech, PositionOrUnit target, bool checkCanTargetUnit,
                             bool checkTargetsType, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Picks the check by what the target holds: a position, no unit at all, or a unit. A null unit
  // therefore means a tech used without a target, not an error. Each branch passes false last, as
  // begin has already run with the caller's flag.
  if (target.isPosition())
    return canUseTechPosition(tech, target.getPosition(), checkTargetsType, checkCanIssueCommandType, false);
  if (target.getUnit() == nullptr)
    return canUseTechWithoutTarget(tech, checkCanIssueCommandType, false);
  return canUseTechUnit(tech, target.getUnit(), checkCanTargetUnit, checkTargetsType, checkCanIssueCommandType,
                        false);
}

bool CheckedUnit::canUseTechWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType,
                                          bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canUseTechWithOrWithoutTarget(tech, checkCanIssueCommandType, false))
    return false;
  // A tech that can be aimed at a unit or a position is refused here, because it needs its target.
  if (tech.targetsUnit() || tech.targetsPosition() || tech == TechTypes::None || tech == TechTypes::Unknown)
    return refuse(Errors::Incompatible_TechType);
  return accept();
}

bool CheckedUnit::canUseTechUnit(BWAPI::TechType tech, bool checkCanIssueCommandType,
                                 bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canUseTechWithOrWithoutTarget(tech, checkCanIssueCommandType, false))
    return false;
  // A tech may target both units and positions; it then passes this check and the one in
  // canUseTechPosition.
  if (!tech.targetsUnit())
    return refuse(Errors::Incompatible_TechType);
  return accept();
}

bool CheckedUnit::canUseTechUnit(BWAPI::TechType tech, Unit targetUnit, bool checkCanTargetUnit,
                                 bool checkTargetsUnits, bool checkCanIssueCommandType,
                                 bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // checkCanIssueCommandType matters only while checkTargetsUnits is true. With checkTargetsUnits
  // off, the ability, research and energy tests are all skipped.
  if (checkTargetsUnits && !canUseTechUnit(tech, checkCanIssueCommandType, false))
    return false;
  if (checkCanTargetUnit && !canTargetUnit(targetUnit, false))
    return false;
  // Still needed when checkCanTargetUnit is off, since nothing before it has then looked at the
  // pointer.
  if (targetUnit == nullptr)
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canUseTechPosition(BWAPI::TechType tech, bool checkCanIssueCommandType,
                                     bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (!canUseTechWithOrWithoutTarget(tech, checkCanIssueCommandType, false))
    return false;
  if (!tech.targetsPosition())
    return refuse(Errors::Incompatible_TechType);
  return accept();
}

bool CheckedUnit::canUseTechPosition(BWAPI::TechType tech, Position target, bool checkTargetsPositions,
                                     bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // As in canUseTechUnit, switching this flag off skips the ability, research and energy tests
  // too, leaving just the position to be validated.
  if (checkTargetsPositions && !canUseTechPosition(tech, checkCanIssueCommandType, false))
    return false;
  if (!target.isValid())
    return refuse(Errors::Invalid_Parameter);
  return accept();
}

bool CheckedUnit::canPlaceCOP(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The type is the only requirement at this stage; whether the flag may stand on a given tile is
  // left to the overload below.
  if (!getType().isFlagBeacon())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canPlaceCOP(TilePosition target, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canPlaceCOP(false))
    return false;
  // Treats placing the flag like placing a building of the beacon's own type on that tile. The
  // const_cast is there because the call takes a non-const Unit while this method is const.
  if (!BroodwarPtr->canBuildHere(target, getType(), const_cast<CheckedUnit*>(this), true))
    return false;
  return accept();
}
} // namespace BWAPI
