/*
 * Declares one layer of command checks that game implementations can share. The checks come in
 * widths: a form without a target asks about a kind of order, an overload with a target or type
 * asks about one concrete order, and a Grouped form asks about the unit as a member of a set. The
 * bool flags switch off parts that the caller has already checked. Although the methods are const,
 * they write the game's last error, which is shared, so it must be read before another check
 * replaces it.
 */
#pragma once
// A UnitInterface whose command checks are computed from the unit's and its
// player's state, as the game's client library does: every can* member
// clears or sets Broodwar->getLastError() and answers whether the command
// would be accepted now. A game implementation derives its unit handles from
// this class and only supplies the state queries and issueCommand, which
// should refuse what canIssueCommand refuses.

#include <BWAPI/Unit.h>

namespace BWAPI
{
// The default arguments are part of the contract. C++ takes them from the static type of the call,
// so a call through Unit uses UnitInterface's defaults and a call through CheckedUnit uses these.
// Keep the two the same, or one check would answer differently depending on the pointer's type.
class CheckedUnit : public UnitInterface
{
protected:
  // Protected, so code holding a CheckedUnit pointer cannot delete the unit; destroying units is
  // left to the implementation that derives from this class.
  ~CheckedUnit() override {}

public:
  // The general entry point, taking a finished UnitCommand of whatever type. Its flags go from the
  // narrowest check to the broadest, and passing false leaves that part to the caller, who must
  // already know that it holds.
  bool canIssueCommand(UnitCommand command, bool checkCanUseTechPositionOnPositions = true,
                       bool checkCanUseTechUnitOnUnits = true, bool checkCanBuildUnitType = true,
                       bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                       bool checkCommandibility = true) const override;
  // Has no checkCanBuildUnitType, so the flags do not line up with canIssueCommand. With the
  // arguments (command, true, true, false), canIssueCommand skips the build type check, while this
  // method skips the target unit check.
  bool canIssueCommandGrouped(UnitCommand command, bool checkCanUseTechPositionOnPositions = true,
                              bool checkCanUseTechUnitOnUnits = true, bool checkCanTargetUnit = true,
                              bool checkCanIssueCommandType = true, bool checkCommandibilityGrouped = true,
                              bool checkCommandibility = true) const override;
  // The basic check, without flags, that checkCommandibility refers to elsewhere. After it returns
  // true, later checks on the same unchanged unit can pass false for that flag and avoid repeating
  // it.
  bool canCommand() const override;
  // Asks about commands given to a set. It is separate from canCommand because a unit can be
  // commandable alone and still not as part of a group.
  bool canCommandGrouped(bool checkCommandibility = true) const override;
  bool canIssueCommandType(UnitCommandType ct, bool checkCommandibility = true) const override;
  bool canIssueCommandTypeGrouped(UnitCommandType ct, bool checkCommandibilityGrouped = true,
                                  bool checkCommandibility = true) const override;
  // Asks only whether the other unit can be a target at all, not whether a certain order suits it.
  // The checkCanTargetUnit flags of the targeted overloads stand for this part.
  bool canTargetUnit(Unit targetUnit, bool checkCommandibility = true) const override;
  bool canAttack(bool checkCommandibility = true) const override;
  // Takes either kind of goal, like UnitCommand::attack, which turns a position into Attack_Move
  // and a unit into Attack_Unit. The checkCanTargetUnit flag matters only for a unit goal.
  bool canAttack(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                 bool checkCommandibility = true) const override;
  bool canAttackGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canAttackGrouped(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                        bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  // There is no overload with a position; the same is true of canMove and canPatrol. The builders
  // of those commands clamp the point to the map before storing it.
  bool canAttackMove(bool checkCommandibility = true) const override;
  bool canAttackMoveGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canAttackUnit(bool checkCommandibility = true) const override;
  bool canAttackUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                     bool checkCommandibility = true) const override;
  bool canAttackUnitGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canAttackUnitGrouped(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                            bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canBuild(bool checkCommandibility = true) const override;
  bool canBuild(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  // Useful when trying many tiles for one building. Call canBuild(uType) once, and if it is true,
  // call this for each tile with all three flags false: for 20 tiles, the type and unit checks
  // then run once instead of 21 times. This holds only while the unit's and player's state stays
  // the same.
  bool canBuild(UnitType uType, BWAPI::TilePosition tilePos, bool checkTargetUnitType = true,
                bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  bool canBuildAddon(bool checkCommandibility = true) const override;
  bool canBuildAddon(UnitType uType, bool checkCanIssueCommandType = true,
                     bool checkCommandibility = true) const override;
  bool canTrain(bool checkCommandibility = true) const override;
  bool canTrain(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  bool canMorph(bool checkCommandibility = true) const override;
  bool canMorph(UnitType uType, bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  bool canResearch(bool checkCommandibility = true) const override;
  // Has no checkCommandibility flag, unlike canTrain with a type, so a false second argument here
  // is checkCanIssueCommandType and there is no third one to pass. The same goes for canUpgrade
  // with a type.
  bool canResearch(TechType type, bool checkCanIssueCommandType = true) const override;
  bool canUpgrade(bool checkCommandibility = true) const override;
  bool canUpgrade(UpgradeType type, bool checkCanIssueCommandType = true) const override;
  bool canSetRallyPoint(bool checkCommandibility = true) const override;
  // Covers both rally types. For just one of them, use canSetRallyPosition or canSetRallyUnit,
  // matching the command that UnitCommand::setRallyPoint would build.
  bool canSetRallyPoint(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                        bool checkCommandibility = true) const override;
  bool canSetRallyPosition(bool checkCommandibility = true) const override;
  bool canSetRallyUnit(bool checkCommandibility = true) const override;
  bool canSetRallyUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                       bool checkCommandibility = true) const override;
  bool canMove(bool checkCommandibility = true) const override;
  bool canMoveGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canPatrol(bool checkCommandibility = true) const override;
  bool canPatrolGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canFollow(bool checkCommandibility = true) const override;
  bool canFollow(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                 bool checkCommandibility = true) const override;
  bool canGather(bool checkCommandibility = true) const override;
  bool canGather(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                 bool checkCommandibility = true) const override;
  bool canReturnCargo(bool checkCommandibility = true) const override;
  bool canHoldPosition(bool checkCommandibility = true) const override;
  bool canStop(bool checkCommandibility = true) const override;
  bool canRepair(bool checkCommandibility = true) const override;
  bool canRepair(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                 bool checkCommandibility = true) const override;
  bool canBurrow(bool checkCommandibility = true) const override;
  bool canUnburrow(bool checkCommandibility = true) const override;
  bool canCloak(bool checkCommandibility = true) const override;
  bool canDecloak(bool checkCommandibility = true) const override;
  bool canSiege(bool checkCommandibility = true) const override;
  bool canUnsiege(bool checkCommandibility = true) const override;
  bool canLift(bool checkCommandibility = true) const override;
  bool canLand(bool checkCommandibility = true) const override;
  // The target is a tile, as in UnitCommand::land, whereas the unload checks further down take
  // pixel positions. A pixel position must be converted first.
  bool canLand(TilePosition target, bool checkCanIssueCommandType = true,
               bool checkCommandibility = true) const override;
  bool canLoad(bool checkCommandibility = true) const override;
  bool canLoad(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
               bool checkCommandibility = true) const override;
  bool canUnloadWithOrWithoutTarget(bool checkCommandibility = true) const override;
  bool canUnloadAtPosition(Position targDropPos, bool checkCanIssueCommandType = true,
                           bool checkCommandibility = true) const override;
  bool canUnload(bool checkCommandibility = true) const override;
  // The extra checkPosition flag shifts the later ones. In canLoad(u, true, false) the false
  // switches off checkCanIssueCommandType, but in canUnload(u, true, false) it switches off
  // checkPosition.
  bool canUnload(Unit targetUnit, bool checkCanTargetUnit = true, bool checkPosition = true,
                 bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  bool canUnloadAll(bool checkCommandibility = true) const override;
  bool canUnloadAllPosition(bool checkCommandibility = true) const override;
  // Checks the Unload_All_Position order at a given drop point, while canUnloadAll belongs to the
  // Unload_All order, which carries no position.
  bool canUnloadAllPosition(Position targDropPos, bool checkCanIssueCommandType = true,
                            bool checkCommandibility = true) const override;
  bool canRightClick(bool checkCommandibility = true) const override;
  bool canRightClick(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                     bool checkCommandibility = true) const override;
  bool canRightClickGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  // Grouped forms put checkCommandibilityGrouped before checkCommandibility, so the fifth argument
  // here is the group flag, while canRightClick has only four parameters.
  bool canRightClickGrouped(PositionOrUnit target, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                            bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canRightClickPosition(bool checkCommandibility = true) const override;
  bool canRightClickPositionGrouped(bool checkCommandibilityGrouped = true,
                                    bool checkCommandibility = true) const override;
  bool canRightClickUnit(bool checkCommandibility = true) const override;
  bool canRightClickUnit(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                         bool checkCommandibility = true) const override;
  bool canRightClickUnitGrouped(bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canRightClickUnitGrouped(Unit targetUnit, bool checkCanTargetUnit = true, bool checkCanIssueCommandType = true,
                                bool checkCommandibilityGrouped = true, bool checkCommandibility = true) const override;
  bool canHaltConstruction(bool checkCommandibility = true) const override;
  bool canCancelConstruction(bool checkCommandibility = true) const override;
  bool canCancelAddon(bool checkCommandibility = true) const override;
  bool canCancelTrain(bool checkCommandibility = true) const override;
  bool canCancelTrainSlot(bool checkCommandibility = true) const override;
  // The argument's type selects the overload: canCancelTrainSlot(0) asks about slot 0, but
  // canCancelTrainSlot(false) asks about the order in general with the commandability check off.
  // Keep slot numbers as int, never bool.
  bool canCancelTrainSlot(int slot, bool checkCanIssueCommandType = true,
                          bool checkCommandibility = true) const override;
  bool canCancelMorph(bool checkCommandibility = true) const override;
  bool canCancelResearch(bool checkCommandibility = true) const override;
  bool canCancelUpgrade(bool checkCommandibility = true) const override;
  bool canUseTechWithOrWithoutTarget(bool checkCommandibility = true) const override;
  bool canUseTechWithOrWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType = true,
                                     bool checkCommandibility = true) const override;
  // The default target is a null unit, which UnitCommand::useTech turns into Use_Tech, so leaving
  // the target out asks about using the tech without one. The flag checkTargetsType has a general
  // name because the target can be a unit or a position.
  bool canUseTech(BWAPI::TechType tech, PositionOrUnit target = nullptr, bool checkCanTargetUnit = true,
                  bool checkTargetsType = true, bool checkCanIssueCommandType = true,
                  bool checkCommandibility = true) const override;
  bool canUseTechWithoutTarget(BWAPI::TechType tech, bool checkCanIssueCommandType = true,
                               bool checkCommandibility = true) const override;
  bool canUseTechUnit(BWAPI::TechType tech, bool checkCanIssueCommandType = true,
                      bool checkCommandibility = true) const override;
  // Two flags sound alike but differ: checkCanTargetUnit concerns this particular target, and
  // checkTargetsUnits concerns whether the tech works on units at all. When testing many targets
  // for one tech, only the second can be settled once beforehand.
  bool canUseTechUnit(BWAPI::TechType tech, Unit targetUnit, bool checkCanTargetUnit = true,
                      bool checkTargetsUnits = true, bool checkCanIssueCommandType = true,
                      bool checkCommandibility = true) const override;
  bool canUseTechPosition(BWAPI::TechType tech, bool checkCanIssueCommandType = true,
                          bool checkCommandibility = true) const override;
  // A position needs no target unit check, so there is one flag fewer than in canUseTechUnit, and
  // checkTargetsPositions comes straight after the target.
  bool canUseTechPosition(BWAPI::TechType tech, Position target, bool checkTargetsPositions = true,
                          bool checkCanIssueCommandType = true, bool checkCommandibility = true) const override;
  bool canPlaceCOP(bool checkCommandibility = true) const override;
  // Takes a tile, because Place_COP stores tiles in the command just as Build and Land do.
  bool canPlaceCOP(TilePosition target, bool checkCanIssueCommandType = true,
                   bool checkCommandibility = true) const override;
};
} // namespace BWAPI
