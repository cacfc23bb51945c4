/*
 * Answers BWAPI's queries about one unit on behalf of one GameView and takes the commands given to
 * it. The const getters have two things to draw on: the engine's UnitState, reached through
 * known(), and pending_, a small overlay describing a command the game has not applied yet.
 * Commands enter through issueCommand, while showPending and recordCommand keep what later queries
 * can report about them. The view holds no game state of its own, just its id, the last command
 * and the overlay.
 */
#pragma once
// One unit as one module sees it. The handle lives as long as the game; what
// it answers depends on the view's access to the unit: the true state while
// accessible, the last state once it died in sight, and BWAPI's answers for an
// inaccessible unit otherwise. Commands are checked with the platform's
// client-side checks (CheckedUnit), then queued on the view.

#include "UnitState.h"

#include <BWAPI/Unit.h>
#include <BWAPILayer/CheckedUnit.h>
#include <BWAPI/UnitCommand.h>

namespace quorl::engine {

// A forward declaration is enough because this header only holds and passes a reference; code that
// calls into GameView needs its full definition.
class GameView;

class UnitView final : public BWAPI::CheckedUnit {
 public:
  // Keeps a reference to game, so the GameView has to outlive this object.
  UnitView(GameView& game, UnitId id);

  // The engine's own id type, kept apart from the int that getID() gives to modules; do not assume
  // the two numbers are interchangeable.
  UnitId id() const { return id_; }
  // Shows a just-accepted command until the game applies it, as BWAPI's
  // latency compensation does.
  void showPending(const BWAPI::UnitCommand& command, int applyFrame, BWAPI::Order order);
  // Takes the frame along with the command because the two are reported separately, by
  // getLastCommand and getLastCommandFrame.
  void recordCommand(const BWAPI::UnitCommand& command, int frame);

  int getID() const override;
  bool exists() const override;
  int getReplayID() const override;
  BWAPI::Player getPlayer() const override;
  BWAPI::UnitType getType() const override;
  BWAPI::Position getPosition() const override;
  double getAngle() const override;
  double getVelocityX() const override;
  double getVelocityY() const override;
  int getHitPoints() const override;
  int getShields() const override;
  int getEnergy() const override;
  int getResources() const override;
  int getResourceGroup() const override;
  int getLastCommandFrame() const override;
  BWAPI::UnitCommand getLastCommand() const override;
  BWAPI::Player getLastAttackingPlayer() const override;
  BWAPI::UnitType getInitialType() const override;
  BWAPI::Position getInitialPosition() const override;
  BWAPI::TilePosition getInitialTilePosition() const override;
  int getInitialHitPoints() const override;
  int getInitialResources() const override;
  int getKillCount() const override;
  int getAcidSporeCount() const override;
  int getInterceptorCount() const override;
  int getScarabCount() const override;
  int getSpiderMineCount() const override;
  int getGroundWeaponCooldown() const override;
  int getAirWeaponCooldown() const override;
  int getSpellCooldown() const override;
  int getDefenseMatrixPoints() const override;
  int getDefenseMatrixTimer() const override;
  int getEnsnareTimer() const override;
  int getIrradiateTimer() const override;
  int getLockdownTimer() const override;
  int getMaelstromTimer() const override;
  int getOrderTimer() const override;
  int getPlagueTimer() const override;
  int getRemoveTimer() const override;
  int getStasisTimer() const override;
  int getStimTimer() const override;
  BWAPI::UnitType getBuildType() const override;
  BWAPI::UnitType::list getTrainingQueue() const override;
  BWAPI::TechType getTech() const override;
  BWAPI::UpgradeType getUpgrade() const override;
  int getRemainingBuildTime() const override;
  int getRemainingTrainTime() const override;
  int getRemainingResearchTime() const override;
  int getRemainingUpgradeTime() const override;
  BWAPI::Unit getBuildUnit() const override;
  BWAPI::Unit getTarget() const override;
  BWAPI::Position getTargetPosition() const override;
  BWAPI::Order getOrder() const override;
  BWAPI::Order getSecondaryOrder() const override;
  BWAPI::Unit getOrderTarget() const override;
  BWAPI::Position getOrderTargetPosition() const override;
  BWAPI::Position getRallyPosition() const override;
  BWAPI::Unit getRallyUnit() const override;
  BWAPI::Unit getAddon() const override;
  BWAPI::Unit getNydusExit() const override;
  BWAPI::Unit getPowerUp() const override;
  BWAPI::Unit getTransport() const override;
  // Sets of units are returned by value, so a caller may keep or change its set without touching
  // the view, but the set does not follow later changes in the game.
  BWAPI::Unitset getLoadedUnits() const override;
  BWAPI::Unit getCarrier() const override;
  BWAPI::Unitset getInterceptors() const override;
  BWAPI::Unit getHatchery() const override;
  BWAPI::Unitset getLarva() const override;
  bool hasNuke() const override;
  bool isAccelerating() const override;
  bool isAttacking() const override;
  bool isAttackFrame() const override;
  bool isBeingGathered() const override;
  bool isBeingHealed() const override;
  bool isBlind() const override;
  bool isBraking() const override;
  bool isBurrowed() const override;
  bool isCarryingGas() const override;
  bool isCarryingMinerals() const override;
  bool isCloaked() const override;
  bool isCompleted() const override;
  bool isConstructing() const override;
  bool isDetected() const override;
  bool isGatheringGas() const override;
  bool isGatheringMinerals() const override;
  bool isHallucination() const override;
  bool isIdle() const override;
  bool isInterruptible() const override;
  bool isInvincible() const override;
  bool isLifted() const override;
  bool isMorphing() const override;
  bool isMoving() const override;
  bool isParasited() const override;
  bool isSelected() const override;
  bool isStartingAttack() const override;
  bool isStuck() const override;
  bool isTraining() const override;
  bool isUnderAttack() const override;
  bool isUnderDarkSwarm() const override;
  bool isUnderDisruptionWeb() const override;
  bool isUnderStorm() const override;
  bool isPowered() const override;
  // Default arguments are chosen by the static type of the call, not by the override that runs, so
  // this nullptr must match the base class or calls through the two types would differ.
  bool isVisible(BWAPI::Player player = nullptr) const override;
  bool isTargetable() const override;
  bool issueCommand(BWAPI::UnitCommand command) override;

 private:
  // The state to answer from: live or frozen; nullptr when inaccessible.
  const UnitState* known() const;
  // A non-null known() does not prove that the unit is still alive, since it also returns the
  // frozen state of one that died in sight.
  bool live() const;
  bool pendingShown() const;
  bool ownedBySelf() const;
  // Turns an engine id into the pointer form that getters such as getTarget and getTransport must
  // return.
  BWAPI::Unit handle(UnitId id) const;

  // Being a reference, it cannot be reseated, which also rules out assigning one view to another.
  GameView& game_;
  UnitId id_;
  // Stored by value, so it stays valid after the caller's command object is gone.
  BWAPI::UnitCommand lastCommand_;
  int lastCommandFrame_ = 0;

  // Predicted values for a command that is still waiting. They are kept beside UnitState rather
  // than written into it, because known() gives read-only access. A default-constructed Pending
  // predicts nothing: frame 0, None values and a null target.
  struct Pending {
    // An absolute frame number rather than a countdown, so it needs no update on each frame.
    int untilFrame = 0;
    BWAPI::Order order = BWAPI::Orders::None;
    BWAPI::UnitType type = BWAPI::UnitTypes::None;
    BWAPI::UnitType buildType = BWAPI::UnitTypes::None;
    // Not owned; it can be held across frames because unit handles live as long as the game.
    BWAPI::Unit target = nullptr;
    BWAPI::Position targetPosition = BWAPI::Positions::None;
  };
  // There is a single slot, so a newer prediction replaces the older one instead of queueing
  // behind it.
  Pending pending_;
};

}  // namespace quorl::engine
