/*
 * Gives a module its handle on a single unit. Pure virtual getters supply the raw state,
 * non-virtual members work out further answers from it, and commands travel the other way. A
 * command method such as move or train takes its target and options in convenient form and comes
 * down to one UnitCommand handed to issueCommand, the only virtual method that is not const. The
 * can* queries ask beforehand whether a command would be accepted, and canIssueCommand is the one
 * whose refusal makes issueCommand fail. Code that holds a const unit can therefore query it but
 * not order it.
 */
#pragma once
// A unit of the game as one module sees it. The handle stays valid for the
// whole game; a unit the module cannot see answers exists() false.
// Members without `virtual` are computed here from the virtual ones.

#include <BWAPI/Filters.h>
#include <BWAPI/Interface.h>
#include <BWAPI/Order.h>
#include <BWAPI/Position.h>
#include <BWAPI/PositionUnit.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitCommand.h>
#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/Unitset.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

namespace BWAPI
{
// Forward declarations are enough here because players and regions appear only as pointers. A
// caller that wants to call a method on the result of getPlayer or getRegion must include the full
// header itself.
class PlayerInterface;
typedef PlayerInterface* Player;
class RegionInterface;
typedef RegionInterface* Region;

class UnitInterface;
typedef UnitInterface* Unit;

// Abstract: a concrete unit class has to define each pure virtual below, every overload included,
// or it cannot be instantiated. A new pure virtual therefore breaks each implementation until it
// is added there too.
class UnitInterface : public Interface<UnitInterface>
{
protected:
  // Protected, so code holding a Unit cannot delete it. Lifetime belongs to whoever implements the
  // interface.
  virtual ~UnitInterface() {}

public:
  virtual int getID() const = 0;
  virtual bool exists() const = 0;
  virtual int getReplayID() const = 0;
  virtual Player getPlayer() const = 0;
  virtual UnitType getType() const = 0;
  // Together with getType this fixes the unit's box, so the four edges, the tile position and the
  // box-to-box distance all shift when this value does.
  virtual Position getPosition() const = 0;
  // The tile under the top-left corner of the type's footprint.
  TilePosition getTilePosition() const;
  virtual double getAngle() const = 0;
  virtual double getVelocityX() const = 0;
  virtual double getVelocityY() const = 0;
  BWAPI::Region getRegion() const;
  // Edges of the type's box around the position, inclusive.
  int getLeft() const;
  // Because the edges are inclusive, a box from top 100 to bottom 131 covers 131 - 100 + 1 = 32
  // pixel rows. Leaving out the + 1 loses a row.
  int getTop() const;
  int getRight() const;
  int getBottom() const;
  virtual int getHitPoints() const = 0;
  virtual int getShields() const = 0;
  virtual int getEnergy() const = 0;
  virtual int getResources() const = 0;
  virtual int getResourceGroup() const = 0;
  // Pixels between this unit's box and the target's (0 when touching), by the
  // game's approximation; INT_MAX for itself, a missing unit or an invalid point.
  int getDistance(PositionOrUnit target) const;
  // Always for flyers; on the ground, both ends in one region group.
  bool hasPath(PositionOrUnit target) const;
  virtual int getLastCommandFrame() const = 0;
  // UnitCommand's == leaves out the commanded unit, so this result can be compared with a new
  // command to spot a repeat, even one built for another unit.
  virtual UnitCommand getLastCommand() const = 0;
  virtual BWAPI::Player getLastAttackingPlayer() const = 0;
  virtual UnitType getInitialType() const = 0;
  virtual Position getInitialPosition() const = 0;
  // Supplied by the implementation, unlike getTilePosition, which is worked out from the current
  // position and type.
  virtual TilePosition getInitialTilePosition() const = 0;
  virtual int getInitialHitPoints() const = 0;
  virtual int getInitialResources() const = 0;
  virtual int getKillCount() const = 0;
  virtual int getAcidSporeCount() const = 0;
  // This count and the set from getInterceptors are separate pure virtuals. Nothing in this class
  // ties them together, so an implementation has to keep them consistent itself.
  virtual int getInterceptorCount() const = 0;
  virtual int getScarabCount() const = 0;
  virtual int getSpiderMineCount() const = 0;
  virtual int getGroundWeaponCooldown() const = 0;
  virtual int getAirWeaponCooldown() const = 0;
  virtual int getSpellCooldown() const = 0;
  // The effects timed or counted from here to getStimTimer have no virtual yes/no twin:
  // isDefenseMatrixed, isEnsnared, isIrradiated, isLockedDown, isMaelstrommed, isPlagued,
  // isStasised and isStimmed are non-virtual. An implementation has no separate flag to override
  // for them and can influence them only through the virtual state it reports.
  virtual int getDefenseMatrixPoints() const = 0;
  virtual int getDefenseMatrixTimer() const = 0;
  virtual int getEnsnareTimer() const = 0;
  virtual int getIrradiateTimer() const = 0;
  virtual int getLockdownTimer() const = 0;
  virtual int getMaelstromTimer() const = 0;
  virtual int getOrderTimer() const = 0;
  virtual int getPlagueTimer() const = 0;
  virtual int getRemoveTimer() const = 0;
  virtual int getStasisTimer() const = 0;
  virtual int getStimTimer() const = 0;
  virtual UnitType getBuildType() const = 0;
  // Returned by value, so editing the list does not touch the unit's queue. Store the result
  // before iterating: begin() and end() taken from two calls belong to two different lists.
  virtual UnitType::list getTrainingQueue() const = 0;
  // Compare with TechTypes::None rather than testing for zero. A TechType converts to its int id,
  // and None is 44 while Stim_Packs is 0, so a bare truth test would read "none" as true and
  // Stim_Packs as false.
  virtual TechType getTech() const = 0;
  virtual UpgradeType getUpgrade() const = 0;
  virtual int getRemainingBuildTime() const = 0;
  virtual int getRemainingTrainTime() const = 0;
  virtual int getRemainingResearchTime() const = 0;
  virtual int getRemainingUpgradeTime() const = 0;
  virtual Unit getBuildUnit() const = 0;
  virtual Unit getTarget() const = 0;
  virtual Position getTargetPosition() const = 0;
  virtual Order getOrder() const = 0;
  virtual Order getSecondaryOrder() const = 0;
  virtual Unit getOrderTarget() const = 0;
  virtual Position getOrderTargetPosition() const = 0;
  virtual Position getRallyPosition() const = 0;
  virtual Unit getRallyUnit() const = 0;
  virtual Unit getAddon() const = 0;
  virtual Unit getNydusExit() const = 0;
  virtual Unit getPowerUp() const = 0;
  virtual Unit getTransport() const = 0;
  // A new set on each call, as with getInterceptors and getLarva. Keep one copy when both begin()
  // and end() are needed; the set is hashed, so do not rely on its order.
  virtual Unitset getLoadedUnits() const = 0;
  int getSpaceRemaining() const;
  virtual Unit getCarrier() const = 0;
  virtual Unitset getInterceptors() const = 0;
  virtual Unit getHatchery() const = 0;
  virtual Unitset getLarva() const = 0;
  // Other units with getDistance <= radius that pass `pred`.
  Unitset getUnitsInRadius(int radius, const UnitFilter &pred = nullptr) const;
  // A pred left at nullptr is an empty filter and lets every candidate through. An empty filter
  // must be tested with isValid() before use, because calling an empty std::function throws.
  Unitset getUnitsInWeaponRange(WeaponType weapon, const UnitFilter &pred = nullptr) const;
  // The filter comes before the radius here, the reverse of getUnitsInRadius, so a range limit
  // without a filter is getClosestUnit(nullptr, 320). The default 999999 lies below the INT_MAX
  // that getDistance gives for the unit itself or a missing one, so a distance test against it
  // still leaves those out.
  Unit getClosestUnit(const UnitFilter &pred = nullptr, int radius = 999999) const;
  virtual bool hasNuke() const = 0;
  virtual bool isAccelerating() const = 0;
  virtual bool isAttacking() const = 0;
  virtual bool isAttackFrame() const = 0;
  bool isBeingConstructed() const;
  virtual bool isBeingGathered() const = 0;
  virtual bool isBeingHealed() const = 0;
  virtual bool isBlind() const = 0;
  virtual bool isBraking() const = 0;
  virtual bool isBurrowed() const = 0;
  virtual bool isCarryingGas() const = 0;
  virtual bool isCarryingMinerals() const = 0;
  virtual bool isCloaked() const = 0;
  virtual bool isCompleted() const = 0;
  virtual bool isConstructing() const = 0;
  bool isDefenseMatrixed() const;
  virtual bool isDetected() const = 0;
  bool isEnsnared() const;
  // A flying type, or a lifted building.
  bool isFlying() const;
  bool isFollowing() const;
  virtual bool isGatheringGas() const = 0;
  virtual bool isGatheringMinerals() const = 0;
  virtual bool isHallucination() const = 0;
  bool isHoldingPosition() const;
  virtual bool isIdle() const = 0;
  virtual bool isInterruptible() const = 0;
  virtual bool isInvincible() const = 0;
  bool isInWeaponRange(Unit target) const;
  bool isIrradiated() const;
  // Feeds isFlying, which is non-virtual and counts a lifted building as flying. A wrong answer
  // here therefore also misleads code that separates air from ground.
  virtual bool isLifted() const = 0;
  bool isLoaded() const;
  bool isLockedDown() const;
  bool isMaelstrommed() const;
  virtual bool isMorphing() const = 0;
  virtual bool isMoving() const = 0;
  virtual bool isParasited() const = 0;
  bool isPatrolling() const;
  bool isPlagued() const;
  bool isRepairing() const;
  bool isResearching() const;
  virtual bool isSelected() const = 0;
  bool isSieged() const;
  virtual bool isStartingAttack() const = 0;
  bool isStasised() const;
  bool isStimmed() const;
  virtual bool isStuck() const = 0;
  virtual bool isTraining() const = 0;
  virtual bool isUnderAttack() const = 0;
  virtual bool isUnderDarkSwarm() const = 0;
  virtual bool isUnderDisruptionWeb() const = 0;
  virtual bool isUnderStorm() const = 0;
  virtual bool isPowered() const = 0;
  bool isUpgrading() const;
  // Default arguments of a virtual function are taken from the static type at the call, not from
  // the override that runs. An override that declares another default would behave differently
  // through a Unit than through its own class; the same goes for the flags of the can* methods.
  virtual bool isVisible(Player player = nullptr) const = 0;
  virtual bool isTargetable() const = 0;
  // False, with the last error set, when canIssueCommand refuses; a refused
  // command changes nothing.
  virtual bool issueCommand(UnitCommand command) = 0;
  // A position is clamped into the map (Attack_Move); a unit is Attack_Unit.
  bool attack(PositionOrUnit target, bool shiftQueueCommand = false);
  // Note the order: the type first. Without a tile it is train(type).
  bool build(UnitType type, TilePosition target = TilePositions::None);
  // Takes no shift-queue flag, like the other commands that carry a type: the command's `extra`
  // field already holds the type id.
  bool buildAddon(UnitType type);
  bool train(UnitType type = UnitTypes::None);
  bool morph(UnitType type);
  // The tech id travels in `extra`, whose meaning depends on the command type. A value of 1 is
  // Lockdown in a Research command but "queued" in a move, so read it back through getTechType or
  // isQueued rather than directly.
  bool research(TechType tech);
  bool upgrade(UpgradeType upgrade);
  // Accepts a point or a unit in one parameter; canSetRallyPosition and canSetRallyUnit ask about
  // the two cases separately.
  bool setRallyPoint(PositionOrUnit target);
  // Takes a point in pixels only. To go after a unit there is follow, or rightClick, which accepts
  // either kind of target.
  bool move(Position target, bool shiftQueueCommand = false);
  bool patrol(Position target, bool shiftQueueCommand = false);
  bool holdPosition(bool shiftQueueCommand = false);
  bool stop(bool shiftQueueCommand = false);
  bool follow(Unit target, bool shiftQueueCommand = false);
  bool gather(Unit target, bool shiftQueueCommand = false);
  bool returnCargo(bool shiftQueueCommand = false);
  bool repair(Unit target, bool shiftQueueCommand = false);
  bool burrow();
  bool unburrow();
  bool cloak();
  bool decloak();
  bool siege();
  bool unsiege();
  bool lift();
  // The target is in tiles and is stored in the command's x and y as tiles. Landing on tile (10,
  // 5) makes getTargetTilePosition return (10, 5) and getTargetPosition return pixel (320, 160), a
  // tile being 32 pixels wide.
  bool land(TilePosition target);
  bool load(Unit target, bool shiftQueueCommand = false);
  bool unload(Unit target);
  bool unloadAll(bool shiftQueueCommand = false);
  // The drop point is in pixels, unlike the tile given to land. The overload above names no place.
  bool unloadAll(Position target, bool shiftQueueCommand = false);
  bool rightClick(PositionOrUnit target, bool shiftQueueCommand = false);
  bool haltConstruction();
  bool cancelConstruction();
  bool cancelAddon();
  // UnitCommand::cancelTrain has the same -2 default. Keep the two equal, so that leaving the slot
  // out gives the same command by either route. A slot of -1 would be ambiguous, since getSlot
  // returns that for commands that have no slot.
  bool cancelTrain(int slot = -2);
  bool cancelMorph();
  bool cancelResearch();
  bool cancelUpgrade();
  // One entry point for techs with no target, a unit target or a point target; UnitCommand has
  // separate useTech factories with and without a target. There is no shift-queue flag because
  // `extra` holds the tech id.
  bool useTech(TechType tech, PositionOrUnit target = nullptr);
  bool placeCOP(TilePosition target);
  // Each flag names one check and is on by default; passing false leaves that check out, which
  // suits a caller that has already made it. The flags are positional bools, so the compiler will
  // not notice two that are swapped.
  virtual bool canIssueCommand(UnitCommand command, bool checkCanUseTechPositionOnPositions = true, bool checkCanUseTechUnitOnUnits = true, bool checkCanBuildUnitType = true, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // Also has six flags, but not the same six: checkCanBuildUnitType is absent and
  // checkCommandibilityGrouped is added. The third flag is therefore checkCanTargetUnit here and
  // checkCanBuildUnitType in canIssueCommand, so an argument list copied from one to the other
  // compiles and switches different checks.
  virtual bool canIssueCommandGrouped(UnitCommand command, bool checkCanUseTechPositionOnPositions = true, bool checkCanUseTechUnitOnUnits = true, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  // The only can* query without parameters, so a caller cannot switch off part of it.
  virtual bool canCommand() const = 0;
  virtual bool canCommandGrouped(bool checkCommandibility = true) const = 0;
  virtual bool canIssueCommandType(UnitCommandType ct, bool checkCommandibility = true) const = 0;
  virtual bool canIssueCommandTypeGrouped(UnitCommandType ct, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canTargetUnit(Unit targetUnit, bool checkCommandibility = true) const = 0;
  virtual bool canAttack(bool checkCommandibility = true) const = 0;
  virtual bool canAttack(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // In the grouped queries that have both flags, checkCommandibilityGrouped comes first. A single
  // false here turns off the grouped check and leaves checkCommandibility on.
  virtual bool canAttackGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canAttackGrouped(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canAttackMove(bool checkCommandibility = true) const = 0;
  virtual bool canAttackMoveGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canAttackUnit(bool checkCommandibility = true) const = 0;
  virtual bool canAttackUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canAttackUnitGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canAttackUnitGrouped(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canBuild(bool checkCommandibility = true) const = 0;
  virtual bool canBuild(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // The tile form puts checkTargetUnitType ahead of the shared flags. canBuild(type, false) turns
  // off checkCanIssueCommandType, while canBuild(type, tile, false) turns off checkTargetUnitType.
  virtual bool canBuild(UnitType uType, BWAPI::TilePosition tilePos, bool checkTargetUnitType = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canBuildAddon(bool checkCommandibility = true) const = 0;
  virtual bool canBuildAddon(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canTrain(bool checkCommandibility = true) const = 0;
  virtual bool canTrain(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canMorph(bool checkCommandibility = true) const = 0;
  virtual bool canMorph(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canResearch(bool checkCommandibility = true) const = 0;
  // Has no checkCommandibility flag, unlike the typed forms of canTrain and canMorph;
  // canUpgrade(UpgradeType) is the same. Code that passes flags on generically has to treat these
  // two separately.
  virtual bool canResearch(TechType type, bool checkCanIssueCommandType = true) const = 0;
  virtual bool canUpgrade(bool checkCommandibility = true) const = 0;
  virtual bool canUpgrade(UpgradeType type, bool checkCanIssueCommandType = true) const = 0;
  virtual bool canSetRallyPoint(bool checkCommandibility = true) const = 0;
  virtual bool canSetRallyPoint(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // Exists only in the general form. A particular point has to go through canSetRallyPoint,
  // whereas canSetRallyUnit has its own overload with a target.
  virtual bool canSetRallyPosition(bool checkCommandibility = true) const = 0;
  virtual bool canSetRallyUnit(bool checkCommandibility = true) const = 0;
  virtual bool canSetRallyUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canMove(bool checkCommandibility = true) const = 0;
  virtual bool canMoveGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canPatrol(bool checkCommandibility = true) const = 0;
  virtual bool canPatrolGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canFollow(bool checkCommandibility = true) const = 0;
  virtual bool canFollow(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canGather(bool checkCommandibility = true) const = 0;
  virtual bool canGather(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canReturnCargo(bool checkCommandibility = true) const = 0;
  virtual bool canHoldPosition(bool checkCommandibility = true) const = 0;
  virtual bool canStop(bool checkCommandibility = true) const = 0;
  virtual bool canRepair(bool checkCommandibility = true) const = 0;
  virtual bool canRepair(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canBurrow(bool checkCommandibility = true) const = 0;
  virtual bool canUnburrow(bool checkCommandibility = true) const = 0;
  virtual bool canCloak(bool checkCommandibility = true) const = 0;
  virtual bool canDecloak(bool checkCommandibility = true) const = 0;
  virtual bool canSiege(bool checkCommandibility = true) const = 0;
  virtual bool canUnsiege(bool checkCommandibility = true) const = 0;
  virtual bool canLift(bool checkCommandibility = true) const = 0;
  virtual bool canLand(bool checkCommandibility = true) const = 0;
  virtual bool canLand(TilePosition target, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canLoad(bool checkCommandibility = true) const = 0;
  virtual bool canLoad(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUnloadWithOrWithoutTarget(bool checkCommandibility = true) const = 0;
  virtual bool canUnloadAtPosition(Position targDropPos, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUnload(bool checkCommandibility = true) const = 0;
  // checkPosition is found only in this query and sits second, so the third flag here is
  // checkCanIssueCommandType, which comes second in canLoad(Unit).
  virtual bool canUnload(Unit targetUnit, bool checkCanTargetUnit = true, bool checkPosition = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUnloadAll(bool checkCommandibility = true) const = 0;
  virtual bool canUnloadAllPosition(bool checkCommandibility = true) const = 0;
  virtual bool canUnloadAllPosition(Position targDropPos, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClick(bool checkCommandibility = true) const = 0;
  virtual bool canRightClick(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickGrouped(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickPosition(bool checkCommandibility = true) const = 0;
  virtual bool canRightClickPositionGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickUnit(bool checkCommandibility = true) const = 0;
  virtual bool canRightClickUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickUnitGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canRightClickUnitGrouped(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const = 0;
  virtual bool canHaltConstruction(bool checkCommandibility = true) const = 0;
  virtual bool canCancelConstruction(bool checkCommandibility = true) const = 0;
  virtual bool canCancelAddon(bool checkCommandibility = true) const = 0;
  virtual bool canCancelTrain(bool checkCommandibility = true) const = 0;
  virtual bool canCancelTrainSlot(bool checkCommandibility = true) const = 0;
  // An int argument matches this overload exactly and a bool matches the one above.
  // canCancelTrainSlot(1) thus asks about slot 1, while canCancelTrainSlot(true) asks about the
  // command in general.
  virtual bool canCancelTrainSlot(int slot, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canCancelMorph(bool checkCommandibility = true) const = 0;
  virtual bool canCancelResearch(bool checkCommandibility = true) const = 0;
  virtual bool canCancelUpgrade(bool checkCommandibility = true) const = 0;
  virtual bool canUseTechWithOrWithoutTarget(bool checkCommandibility = true) const = 0;
  virtual bool canUseTechWithOrWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // Covers all three target cases in one call; canUseTechWithoutTarget, canUseTechUnit and
  // canUseTechPosition ask about one case each. Leaving the target out passes nullptr, as in
  // useTech.
  virtual bool canUseTech(BWAPI::TechType tech, PositionOrUnit target = nullptr, bool checkCanTargetUnit = true, bool checkTargetsType = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUseTechWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUseTechUnit(BWAPI::TechType tech, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUseTechUnit(BWAPI::TechType tech, Unit targetUnit, bool checkCanTargetUnit = true, bool checkTargetsUnits = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canUseTechPosition(BWAPI::TechType tech, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  // A point needs no unit check, so checkCanTargetUnit is missing and the first flag is
  // checkTargetsPositions. In canUseTechUnit with a target, the first flag is checkCanTargetUnit.
  virtual bool canUseTechPosition(BWAPI::TechType tech, Position target, bool checkTargetsPositions = true, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
  virtual bool canPlaceCOP(bool checkCommandibility = true) const = 0;
  // The target is in tiles, as for canLand and canBuild, while canUseTechPosition and
  // canUnloadAllPosition take pixels.
  virtual bool canPlaceCOP(TilePosition target, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const = 0;
};
} // namespace BWAPI
