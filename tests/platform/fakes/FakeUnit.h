/*
 * Lets command code run against a unit whose answers come from public fields. A command enters
 * through issueCommand, which names this unit as the issuer, asks canIssueCommand, and stores the
 * command just when that passes; getLastCommand reads the newest entry back. Accepting a command
 * does not carry it out, so position, order, idle and the other state fields stay as the test set
 * them. Getters without a field behind them give a fixed value.
 */
#pragma once
// A stand-in unit for the platform layer's tests. Its state is plain fields;
// its command checks are the layer's own (CheckedUnit), and issueCommand
// records what passes them, as a game implementation would.

#include <BWAPILayer/CheckedUnit.h>

#include <BWAPI.h>

#include <vector>

namespace quorl::test
{
using namespace BWAPI;

class FakeUnit : public CheckedUnit
{
public:
  // The position is the unit's centre in pixels. Without a player the owner is null; a given
  // player is kept as a pointer and not owned.
  FakeUnit(UnitType unitType, Position at, Player player = nullptr) : type(unitType), position(at), owner(player) {}
  ~FakeUnit() override {}

  int id = 0;
  UnitType type;
  Position position;
  Player owner;
  // Clearing it makes exists and isVisible false and turns getPosition into Positions::Unknown.
  // The position field keeps its value, so setting alive again restores the unit where it was.
  bool alive = true;
  // A new unit is complete and idle. Setting morphing or constructing does not clear these two, so
  // a test does that by hand when the code it runs reads them.
  bool completed = true;
  bool idle = true;
  bool morphing = false;
  bool constructing = false;
  bool burrowed = false;
  bool lifted = false;
  bool carryingMinerals = false;
  bool carryingGas = false;
  int hitPoints = 1;
  int energy = 0;
  int resources = 0;
  Order order = Orders::PlayerGuard;
  UnitType buildType = UnitTypes::None;
  // A one-way link: a larva listed here still answers nullptr from getHatchery.
  Unitset larvae;
  // Commands that passed canIssueCommand, in order.
  std::vector<UnitCommand> accepted;

  int getID() const override { return id; }
  bool exists() const override { return alive; }
  Player getPlayer() const override { return owner; }
  UnitType getType() const override { return type; }
  Position getPosition() const override { return alive ? position : Positions::Unknown; }
  int getHitPoints() const override { return hitPoints; }
  int getEnergy() const override { return energy; }
  int getResources() const override { return resources; }
  Order getOrder() const override { return order; }
  bool isCompleted() const override { return completed; }
  bool isIdle() const override { return idle; }
  // Fixed to true, like isPowered below, so a test need not set up either state for a check that
  // asks for it.
  bool isInterruptible() const override { return true; }
  bool isMorphing() const override { return morphing; }
  // A morphing unit counts as constructing too, so setting morphing alone turns both answers true,
  // while constructing alone leaves isMorphing false.
  bool isConstructing() const override { return constructing || morphing; }
  bool isBurrowed() const override { return burrowed; }
  bool isLifted() const override { return lifted; }
  bool isPowered() const override { return true; }
  Unitset getLarva() const override { return larvae; }
  bool isCarryingMinerals() const override { return carryingMinerals; }
  bool isCarryingGas() const override { return carryingGas; }
  // Ignores which player is asked about. isDetected stays false even for a visible unit.
  bool isVisible(Player = nullptr) const override { return alive; }
  // The initial type and tile are not remembered: they follow the current state, so a test that
  // changes type or position changes these as well.
  UnitType getInitialType() const override { return type; }
  TilePosition getInitialTilePosition() const override { return getTilePosition(); }
  UnitType getBuildType() const override { return buildType; }
  // Calling back() on an empty vector is undefined, so a unit that has accepted nothing gives a
  // default UnitCommand.
  UnitCommand getLastCommand() const override { return accepted.empty() ? UnitCommand() : accepted.back(); }
  int getLastCommandFrame() const override { return 0; }
  bool issueCommand(UnitCommand command) override
  {
    // Set before the check and the record, so both see this unit whatever the caller put there.
    // The parameter is a copy, so the caller's command is unchanged.
    command.unit = this;
    if (!canIssueCommand(command))
      return false;
    // Duplicates are kept: two passing calls with the same command leave two entries, and a
    // refused call leaves none.
    accepted.push_back(command);
    return true;
  }

  int getReplayID() const override { return 0; }
  double getAngle() const override { return 0; }
  double getVelocityX() const override { return 0; }
  double getVelocityY() const override { return 0; }
  int getShields() const override { return 0; }
  int getResourceGroup() const override { return 0; }
  BWAPI::Player getLastAttackingPlayer() const override { return nullptr; }
  Position getInitialPosition() const override { return Positions::None; }
  int getInitialHitPoints() const override { return 0; }
  // Stays 0 whatever resources holds, so the difference between the two does not tell how much was
  // mined.
  int getInitialResources() const override { return 0; }
  int getKillCount() const override { return 0; }
  int getAcidSporeCount() const override { return 0; }
  int getInterceptorCount() const override { return 0; }
  int getScarabCount() const override { return 0; }
  int getSpiderMineCount() const override { return 0; }
  int getGroundWeaponCooldown() const override { return 0; }
  int getAirWeaponCooldown() const override { return 0; }
  int getSpellCooldown() const override { return 0; }
  int getDefenseMatrixPoints() const override { return 0; }
  int getDefenseMatrixTimer() const override { return 0; }
  int getEnsnareTimer() const override { return 0; }
  int getIrradiateTimer() const override { return 0; }
  int getLockdownTimer() const override { return 0; }
  int getMaelstromTimer() const override { return 0; }
  int getOrderTimer() const override { return 0; }
  int getPlagueTimer() const override { return 0; }
  int getRemoveTimer() const override { return 0; }
  int getStasisTimer() const override { return 0; }
  int getStimTimer() const override { return 0; }
  // The queue is empty, and isTraining false, regardless of buildType or of accepted training
  // commands.
  UnitType::list getTrainingQueue() const override { return UnitType::list(); }
  TechType getTech() const override { return TechType(); }
  UpgradeType getUpgrade() const override { return UpgradeType(); }
  int getRemainingBuildTime() const override { return 0; }
  int getRemainingTrainTime() const override { return 0; }
  int getRemainingResearchTime() const override { return 0; }
  int getRemainingUpgradeTime() const override { return 0; }
  Unit getBuildUnit() const override { return nullptr; }
  Unit getTarget() const override { return nullptr; }
  Position getTargetPosition() const override { return Positions::None; }
  Order getSecondaryOrder() const override { return Order(); }
  Unit getOrderTarget() const override { return nullptr; }
  Position getOrderTargetPosition() const override { return Positions::None; }
  Position getRallyPosition() const override { return Positions::None; }
  Unit getRallyUnit() const override { return nullptr; }
  Unit getAddon() const override { return nullptr; }
  Unit getNydusExit() const override { return nullptr; }
  Unit getPowerUp() const override { return nullptr; }
  Unit getTransport() const override { return nullptr; }
  Unitset getLoadedUnits() const override { return Unitset(); }
  Unit getCarrier() const override { return nullptr; }
  Unitset getInterceptors() const override { return Unitset(); }
  Unit getHatchery() const override { return nullptr; }
  bool hasNuke() const override { return false; }
  bool isAccelerating() const override { return false; }
  // Activity flags are constants, not derived from order or accepted commands: a unit whose order
  // is set to a gathering one still answers false to isGatheringMinerals.
  bool isAttacking() const override { return false; }
  bool isAttackFrame() const override { return false; }
  bool isBeingGathered() const override { return false; }
  bool isBeingHealed() const override { return false; }
  bool isBlind() const override { return false; }
  bool isBraking() const override { return false; }
  bool isCloaked() const override { return false; }
  bool isDetected() const override { return false; }
  bool isGatheringGas() const override { return false; }
  bool isGatheringMinerals() const override { return false; }
  bool isHallucination() const override { return false; }
  bool isInvincible() const override { return false; }
  bool isMoving() const override { return false; }
  bool isParasited() const override { return false; }
  bool isSelected() const override { return false; }
  bool isStartingAttack() const override { return false; }
  bool isStuck() const override { return false; }
  bool isTraining() const override { return false; }
  bool isUnderAttack() const override { return false; }
  bool isUnderDarkSwarm() const override { return false; }
  bool isUnderDisruptionWeb() const override { return false; }
  bool isUnderStorm() const override { return false; }
  bool isTargetable() const override { return false; }
};
} // namespace quorl::test
