/*
 * Answers a module's questions about one unit, and takes its commands, from the viewer's side.
 * Each getter reads the world afresh through known(), which is null for a hidden unit, or demands
 * live(), which is stricter. Between a command and the frame it applies, showPending() lays a
 * prediction over type, build type, order and target, and the getters for those prefer it to the
 * world. The checks for morphing, construction, gathering and idling are built on these getters,
 * so they follow the prediction too. issueCommand() validates a command, picks the unit that
 * receives it and queues it in the game.
 */
#include "view/UnitView.h"

#include "rules/Production.h"
#include "view/GameView.h"

#include <BWAPI/Player.h>

namespace quorl::engine {

namespace {

using namespace BWAPI;

// Frames a unit counts as under attack after it was last hit.
constexpr int kUnderAttackFrames = 30;

// Orders under which a unit has nothing assigned to it, including the resting orders of particular
// types such as Larva, Medic or Reaver. isIdle() rules out training, research and the like first,
// because the order alone does not show them.
bool isIdleOrder(Order order) {
  switch (order.getID()) {
    case Orders::Enum::PlayerGuard:
    case Orders::Enum::Guard:
    case Orders::Enum::Stop:
    case Orders::Enum::PickupIdle:
    case Orders::Enum::Nothing:
    case Orders::Enum::Medic:
    case Orders::Enum::Carrier:
    case Orders::Enum::Reaver:
    case Orders::Enum::Critter:
    case Orders::Enum::Neutral:
    case Orders::Enum::TowerGuard:
    case Orders::Enum::Burrowed:
    case Orders::Enum::NukeTrain:
    case Orders::Enum::Larva:
      return true;
    default:
      return false;
  }
}

// Covers both sides of construction: the orders of a worker that places or builds something, and
// those of the unfinished building itself.
bool isConstructionOrder(Order order) {
  switch (order.getID()) {
    case Orders::Enum::PlaceBuilding:
    case Orders::Enum::DroneStartBuild:
    case Orders::Enum::DroneBuild:
    case Orders::Enum::DroneLand:
    case Orders::Enum::IncompleteMorphing:
    case Orders::Enum::IncompleteBuilding:
    case Orders::Enum::IncompleteWarping:
    case Orders::Enum::ConstructingBuilding:
    case Orders::Enum::PlaceProtossBuilding:
    case Orders::Enum::CreateProtossBuilding:
    case Orders::Enum::BuildAddon:
    case Orders::Enum::BuildNydusExit:
      return true;
    default:
      return false;
  }
}

// Gives the type a unit takes on while it morphs into something else: a larva becomes an egg, a
// mutalisk a cocoon. None means the unit has no such stage here and keeps its own type.
UnitType eggFor(UnitType unit) {
  if (unit == UnitTypes::Zerg_Hydralisk) return UnitTypes::Zerg_Lurker_Egg;
  if (unit == UnitTypes::Zerg_Mutalisk) return UnitTypes::Zerg_Cocoon;
  if (unit == UnitTypes::Zerg_Larva) return UnitTypes::Zerg_Egg;
  return UnitTypes::None;
}

}  // namespace

UnitView::UnitView(GameView& game, UnitId id) : game_(game), id_(id) {}

// Null means the viewer may know nothing of the unit, so callers must test it. A result does not
// mean the unit is live: access that is neither Hidden nor Live still gives its state. The state
// belongs to the world and is fetched again on each call, not kept.
const UnitState* UnitView::known() const {
  return game_.access(id_) == UnitAccess::Hidden ? nullptr : &game_.world().unit(id_);
}

// Implies that known() is not null, which is why code behind a live() test uses known() without
// checking it.
bool UnitView::live() const { return game_.access(id_) == UnitAccess::Live; }
// The end is exclusive: a command applied on frame 105 is shown through frame 104, and from 105 on
// the world's own state answers.
bool UnitView::pendingShown() const { return live() && game_.frame() < pending_.untilFrame; }
bool UnitView::ownedBySelf() const {
  const UnitState* s = known();
  return s != nullptr && s->owner == game_.selfIndex();
}

// Turns an id from the world's state into a handle, but only when the viewer can access that unit.
// Without this, a target or transport field would hand a module a unit it may not know about.
BWAPI::Unit UnitView::handle(UnitId id) const {
  if (id == kNoUnit || !game_.isAccessible(id)) return nullptr;
  return game_.unitView(id);
}

// Kept apart from the prediction, so getLastCommand() still answers after the pending frames are
// over and also when the unit is out of sight.
void UnitView::recordCommand(const BWAPI::UnitCommand& command, int frame) {
  lastCommand_ = command;
  lastCommandFrame_ = frame;
}

// Predicts what the unit will report until applyFrame. The previous prediction is dropped whole,
// and type and build type start from the world's values, because the getters return these fields
// without asking whether the command changed them.
void UnitView::showPending(const BWAPI::UnitCommand& command, int applyFrame, BWAPI::Order order) {
  const UnitState& state = game_.world().unit(id_);
  pending_ = Pending{};
  pending_.untilFrame = applyFrame;
  pending_.order = order;
  pending_.type = state.type;
  pending_.buildType = state.buildType;
  pending_.target = command.target;
  // A target unit's position is taken once, here; it does not follow the unit if that moves while
  // the command is pending.
  pending_.targetPosition = command.target != nullptr ? command.target->getPosition() : command.getTargetPosition();
  const UnitCommandType type = command.getType();
  // A larva told to become a zergling shows as an egg with build type zergling. A unit without an
  // egg stage keeps its type and changes only its build type.
  if (type == UnitCommandTypes::Morph) {
    const UnitType egg = eggFor(state.type);
    if (egg != UnitTypes::None) pending_.type = egg;
    pending_.buildType = command.getUnitType();
  } else if (type == UnitCommandTypes::Build) {
    pending_.buildType = command.getUnitType();
  }
}

int UnitView::getID() const { return id_; }
bool UnitView::exists() const { return live(); }
int UnitView::getReplayID() const { return 0; }

// A hidden unit is reported as belonging to the neutral player, so callers get a player handle and
// not null.
BWAPI::Player UnitView::getPlayer() const {
  const UnitState* s = known();
  return game_.playerView(s ? s->owner : game_.world().neutral());
}

// The prediction goes first, so a larva reads as an egg from the moment its morph is pending.
BWAPI::UnitType UnitView::getType() const {
  if (pendingShown()) return pending_.type;
  const UnitState* s = known();
  return s ? s->type : UnitTypes::Unknown;
}

BWAPI::Position UnitView::getPosition() const {
  const UnitState* s = known();
  return s ? s->position : Positions::Unknown;
}

// This getter and the similar ones below fall back to a neutral value for a hidden unit, so a 0
// can mean either a real zero or no knowledge.
double UnitView::getAngle() const { return known() ? known()->angle : 0.0; }
double UnitView::getVelocityX() const { return known() ? known()->velocityX : 0.0; }
double UnitView::getVelocityY() const { return known() ? known()->velocityY : 0.0; }
int UnitView::getHitPoints() const { return known() ? known()->hitPoints() : 0; }
// Shields round up and energy rounds down: ten points and a fraction read as 11 shields but as 10
// energy. A unit with a sliver of shield left therefore does not report 0.
int UnitView::getShields() const { return known() ? (known()->shieldsFp8 + kPointFp8 - 1) / kPointFp8 : 0; }
int UnitView::getEnergy() const { return known() ? known()->energyFp8 / kPointFp8 : 0; }
int UnitView::getResources() const { return known() ? known()->resources : 0; }
int UnitView::getResourceGroup() const { return known() ? known()->resourceGroup : 0; }
int UnitView::getLastCommandFrame() const { return lastCommandFrame_; }
BWAPI::UnitCommand UnitView::getLastCommand() const { return lastCommand_; }

BWAPI::Player UnitView::getLastAttackingPlayer() const {
  const UnitState* s = known();
  return s && s->lastAttackingPlayer != kNoPlayer ? game_.playerView(s->lastAttackingPlayer) : nullptr;
}

// BWAPI answers the initial facts of static neutral units even out of sight.
BWAPI::UnitType UnitView::getInitialType() const {
  // Goes to the world directly and not through known(), which would be null for a hidden unit.
  // Units that are not static give Unknown.
  const UnitState& s = game_.world().unit(id_);
  return s.isStatic ? s.initialType : UnitTypes::Unknown;
}
BWAPI::Position UnitView::getInitialPosition() const {
  const UnitState& s = game_.world().unit(id_);
  return s.isStatic ? s.initialPosition : Positions::Unknown;
}
BWAPI::TilePosition UnitView::getInitialTilePosition() const {
  const UnitState& s = game_.world().unit(id_);
  if (!s.isStatic) return TilePositions::Unknown;
  // The stored position is the centre, so half the size is taken off, 16 pixels per tile: a 2x1
  // mineral field centred on (96, 48) has its corner at (64, 32), which is tile (2, 1).
  return TilePosition(Position(s.initialPosition.x - s.initialType.tileWidth() * 16,
                               s.initialPosition.y - s.initialType.tileHeight() * 16));
}
int UnitView::getInitialHitPoints() const {
  const UnitState& s = game_.world().unit(id_);
  return s.isStatic ? s.initialHitPoints : 0;
}
int UnitView::getInitialResources() const {
  const UnitState& s = game_.world().unit(id_);
  return s.isStatic ? s.initialResources : 0;
}

int UnitView::getKillCount() const { return known() ? known()->killCount : 0; }
int UnitView::getAcidSporeCount() const { return known() ? known()->acidSporeCount : 0; }
int UnitView::getInterceptorCount() const { return 0; }
int UnitView::getScarabCount() const { return 0; }
int UnitView::getSpiderMineCount() const { return 0; }
int UnitView::getGroundWeaponCooldown() const { return known() ? known()->groundWeaponCooldown : 0; }
int UnitView::getAirWeaponCooldown() const { return known() ? known()->airWeaponCooldown : 0; }
int UnitView::getSpellCooldown() const { return known() ? known()->spellCooldown : 0; }
int UnitView::getDefenseMatrixPoints() const { return known() ? known()->defenseMatrixPoints : 0; }
int UnitView::getDefenseMatrixTimer() const { return known() ? known()->defenseMatrixTimer : 0; }
int UnitView::getEnsnareTimer() const { return known() ? known()->ensnareTimer : 0; }
int UnitView::getIrradiateTimer() const { return known() ? known()->irradiateTimer : 0; }
int UnitView::getLockdownTimer() const { return known() ? known()->lockdownTimer : 0; }
int UnitView::getMaelstromTimer() const { return known() ? known()->maelstromTimer : 0; }
int UnitView::getOrderTimer() const { return known() ? known()->orderTimer : 0; }
int UnitView::getPlagueTimer() const { return known() ? known()->plagueTimer : 0; }
int UnitView::getRemoveTimer() const { return known() ? known()->removeTimer : 0; }
int UnitView::getStasisTimer() const { return known() ? known()->stasisTimer : 0; }
int UnitView::getStimTimer() const { return known() ? known()->stimTimer : 0; }

BWAPI::UnitType UnitView::getBuildType() const {
  if (pendingShown()) return pending_.buildType;
  const UnitState* s = known();
  return s ? s->buildType : UnitTypes::None;
}

// The prediction carries no queue, so this list shows what the world holds even while a command is
// pending.
BWAPI::UnitType::list UnitView::getTrainingQueue() const {
  UnitType::list queue;
  if (const UnitState* s = known()) queue.assign(s->trainingQueue.begin(), s->trainingQueue.end());
  return queue;
}

BWAPI::TechType UnitView::getTech() const { return known() ? known()->tech : TechTypes::None; }
BWAPI::UpgradeType UnitView::getUpgrade() const { return known() ? known()->upgrade : UpgradeTypes::None; }
int UnitView::getRemainingBuildTime() const { return known() ? known()->remainingBuildTime : 0; }

// BWAPI reports 0 for a hatchery that already has three larvae.
int UnitView::getRemainingTrainTime() const {
  const UnitState* s = known();
  if (!s) return 0;
  if (s->type.producesLarva() && s->larvae.size() >= 3) return 0;
  return s->remainingTrainTime;
}

int UnitView::getRemainingResearchTime() const { return known() ? known()->remainingResearchTime : 0; }
int UnitView::getRemainingUpgradeTime() const { return known() ? known()->remainingUpgradeTime : 0; }
BWAPI::Unit UnitView::getBuildUnit() const { return known() ? handle(known()->buildUnit) : nullptr; }

BWAPI::Unit UnitView::getTarget() const {
  if (pendingShown()) return pending_.target;
  return known() ? handle(known()->target) : nullptr;
}

BWAPI::Position UnitView::getTargetPosition() const {
  if (pendingShown()) return pending_.targetPosition;
  return known() ? known()->targetPosition : Positions::None;
}

BWAPI::Order UnitView::getOrder() const {
  if (pendingShown()) return pending_.order;
  return known() ? known()->order : Orders::None;
}

BWAPI::Order UnitView::getSecondaryOrder() const { return known() ? known()->secondaryOrder : Orders::None; }

// While a command is pending this and getTarget() give the same unit, the command's target;
// afterwards the world's two fields can differ.
BWAPI::Unit UnitView::getOrderTarget() const {
  if (pendingShown()) return pending_.target;
  return known() ? handle(known()->orderTarget) : nullptr;
}

BWAPI::Position UnitView::getOrderTargetPosition() const {
  if (pendingShown()) return pending_.targetPosition;
  return known() ? known()->orderTargetPosition : Positions::None;
}

// Rally points are shown to the owner only. ownedBySelf() is true only when known() is not null,
// so the state can be read straight after it.
BWAPI::Position UnitView::getRallyPosition() const {
  return ownedBySelf() ? known()->rallyPosition : Positions::None;
}
BWAPI::Unit UnitView::getRallyUnit() const { return ownedBySelf() ? handle(known()->rallyUnit) : nullptr; }
BWAPI::Unit UnitView::getAddon() const { return nullptr; }
BWAPI::Unit UnitView::getNydusExit() const { return nullptr; }
BWAPI::Unit UnitView::getPowerUp() const { return nullptr; }
BWAPI::Unit UnitView::getTransport() const { return known() ? handle(known()->transport) : nullptr; }
BWAPI::Unitset UnitView::getLoadedUnits() const {
  Unitset loaded;
  if (!live()) return loaded;
  // Passengers record their transport, so finding them takes a walk over the world's units.
  // handle() drops those the viewer cannot access.
  for (const UnitState& u : game_.world().units())
    if (u.alive && u.transport == id_)
      if (BWAPI::Unit unit = handle(u.id)) loaded.insert(unit);
  return loaded;
}
BWAPI::Unit UnitView::getCarrier() const { return nullptr; }
BWAPI::Unitset UnitView::getInterceptors() const { return Unitset(); }
BWAPI::Unit UnitView::getHatchery() const { return live() ? handle(known()->hatchery) : nullptr; }

BWAPI::Unitset UnitView::getLarva() const {
  Unitset larvae;
  if (!live()) return larvae;
  for (const UnitId larva : known()->larvae)
    if (BWAPI::Unit unit = handle(larva)) larvae.insert(unit);
  return larvae;
}

bool UnitView::hasNuke() const { return false; }
// These flags describe the present moment, so they need live(): a unit that is known but not live
// reads false whatever its state says.
bool UnitView::isAccelerating() const { return live() && known()->accelerating; }
bool UnitView::isAttacking() const { return live() && known()->attacking; }
bool UnitView::isAttackFrame() const { return live() && known()->attackFrame; }

// A resource does not record its gatherers, so the world's units are searched for one that has it
// as order target. Workers that are still on their way or waiting do not count.
bool UnitView::isBeingGathered() const {
  if (!live() || !known()->type.isResourceContainer()) return false;
  for (const UnitState& worker : game_.world().units()) {
    if (!worker.alive || worker.orderTarget != id_) continue;
    if (worker.order == Orders::MiningMinerals || worker.order == Orders::HarvestGas) return true;
  }
  return false;
}

bool UnitView::isBeingHealed() const { return false; }
bool UnitView::isBlind() const { return false; }
bool UnitView::isBraking() const { return live() && known()->braking; }
bool UnitView::isBurrowed() const { return live() && known()->burrowed; }
bool UnitView::isCarryingGas() const { return live() && known()->carry == Carry::Gas; }
bool UnitView::isCarryingMinerals() const { return live() && known()->carry == Carry::Minerals; }
// A burrowed unit is not reported as cloaked, even when its cloaked flag is set.
bool UnitView::isCloaked() const { return live() && known()->cloaked && !known()->burrowed; }

bool UnitView::isCompleted() const {
  if (!live()) return false;
  // A larva with a pending morph shows as an egg while the world still has a finished larva;
  // without this test it would read as a completed egg.
  if (pendingShown() && pending_.type != known()->type) return false;
  return known()->isReportedCompleted();
}

bool UnitView::isConstructing() const {
  if (!live()) return false;
  return isMorphing() || isConstructionOrder(getOrder());
}

// A unit that does not hide is always detected while live. A hiding one is detected for its owner,
// under complete map information, or when the viewer's bit is set in detectedBy: for player index
// 2, a value of binary 100 shifts down to 1.
bool UnitView::isDetected() const {
  if (!live()) return false;
  const UnitState& s = *known();
  const bool hidden = s.cloaked || s.burrowed || s.type.hasPermanentCloak();
  return !hidden || s.owner == game_.selfIndex() || game_.completeMapInformation() ||
         (s.detectedBy >> static_cast<unsigned>(game_.selfIndex()) & 1U) != 0;
}

// Some orders name gas themselves. Harvest1 and Harvest2 serve minerals as well, so there the
// order target's type decides, and during ResetCollision the cargo does.
bool UnitView::isGatheringGas() const {
  if (!live() || !known()->gathering) return false;
  const Order order = getOrder();
  if (order == Orders::WaitForGas || order == Orders::HarvestGas || order == Orders::ReturnGas) return true;
  if (order == Orders::MoveToGas || order == Orders::Harvest1 || order == Orders::Harvest2) {
    const BWAPI::Unit target = getOrderTarget();
    return target != nullptr && target->getType().isRefinery();
  }
  return order == Orders::ResetCollision && isCarryingGas();
}

bool UnitView::isGatheringMinerals() const {
  if (!live() || !known()->gathering) return false;
  const Order order = getOrder();
  if (order == Orders::WaitForMinerals || order == Orders::MiningMinerals || order == Orders::ReturnMinerals)
    return true;
  // The target is asked again because these orders can outlast a change of target; without one, or
  // with one that is no mineral field, the answer is false.
  if (order == Orders::MoveToMinerals || order == Orders::Harvest1 || order == Orders::Harvest2) {
    const BWAPI::Unit target = getOrderTarget();
    return target != nullptr && target->getType().isMineralField();
  }
  return order == Orders::ResetCollision && isCarryingMinerals();
}

bool UnitView::isHallucination() const { return false; }

bool UnitView::isIdle() const {
  if (!live()) return false;
  // Tested before the order, because a building that trains or researches may hold an order from
  // the idle list all the while.
  if (isTraining() || isConstructing() || isMorphing() || isResearching() || isUpgrading()) return false;
  return isIdleOrder(getOrder());
}

bool UnitView::isInterruptible() const { return live(); }
bool UnitView::isInvincible() const { return live() && known()->type.isInvincible(); }
bool UnitView::isLifted() const { return live() && known()->lifted; }

bool UnitView::isMorphing() const {
  if (!live()) return false;
  // Lets a morph show before the world has started it; isConstructing() and isIdle() rely on this
  // through their calls here.
  if (pendingShown() && (pending_.order == Orders::ZergUnitMorph || pending_.order == Orders::ZergBuildingMorph))
    return true;
  return known()->isMorphing();
}

// The order is tested as well as the flag, so a unit with a pending Move already reads as moving.
bool UnitView::isMoving() const { return live() && (known()->moving || getOrder() == Orders::Move); }
bool UnitView::isParasited() const { return false; }
bool UnitView::isSelected() const { return false; }
bool UnitView::isStartingAttack() const { return live() && known()->startingAttack; }
bool UnitView::isStuck() const { return live() && known()->stuck; }
bool UnitView::isTraining() const { return live() && !known()->trainingQueue.empty(); }

// A unit last hit on frame 100 counts as under attack through frame 130 and no longer on 131.
bool UnitView::isUnderAttack() const {
  return live() && game_.frame() - known()->lastAttackedFrame <= kUnderAttackFrames;
}

bool UnitView::isUnderDarkSwarm() const { return false; }
bool UnitView::isUnderDisruptionWeb() const { return false; }
bool UnitView::isUnderStorm() const { return false; }
bool UnitView::isPowered() const {
  // A unit that is not live reads as powered, so false always means a live building seen to lack
  // power.
  if (!live()) return true;
  const UnitState& s = *known();
  return !s.type.requiresPsi() || hasPower(game_.world(), s.owner, s.position);
}

// No player means the viewer. visibleTo holds one bit per player index, so index 1 is tested by
// shifting down one place; a handle from outside the game has no index and must be refused before
// the shift.
bool UnitView::isVisible(BWAPI::Player player) const {
  if (!live()) return false;
  const PlayerIndex viewer = player == nullptr ? game_.selfIndex() : game_.indexOf(player);
  if (viewer == kNoPlayer) return false;
  return (known()->visibleTo >> static_cast<unsigned>(viewer) & 1U) != 0;
}

// Leaves out units that are in stasis, carried in a transport or hidden without being detected, as
// well as types that cannot be harmed.
bool UnitView::isTargetable() const {
  if (!live()) return false;
  const UnitState& s = *known();
  return !s.type.isInvincible() && s.stasisTimer == 0 && s.transport == kNoUnit && isDetected();
}

// Train and Morph of a larva type sent to a hatchery go to one of its larvae,
// as in BWAPI; the larva then holds the last command.
bool UnitView::issueCommand(BWAPI::UnitCommand command) {
  // The platform's checks read the game through BroodwarPtr: make it this
  // unit's own view, whoever calls.
  struct GameScope {
    // This initialiser runs before the constructor body, so it still sees the old pointer. The
    // destructor puts that back on each return path.
    BWAPI::Game* saved = BroodwarPtr;
    explicit GameScope(BWAPI::Game* game) { BroodwarPtr = game; }
    ~GameScope() { BroodwarPtr = saved; }
  } scope(&game_);
  // Overwrites whatever unit the caller put in the command, so the check and the queue both
  // concern this handle.
  command.unit = this;
  if (!canIssueCommand(command)) return false;
  UnitView* receiver = this;
  const UnitCommandType type = command.getType();
  // Morphing a hatchery into a lair is not redirected: the target type is a building, so the
  // hatchery itself is meant.
  if ((type == UnitCommandTypes::Train || type == UnitCommandTypes::Morph) && known()->type.producesLarva() &&
      !command.getUnitType().isBuilding()) {
    receiver = nullptr;
    for (BWAPI::Unit larva : getLarva()) {
      // A larva that cannot take this morph is passed over, for instance one that already shows as
      // an egg.
      if (!larva->canIssueCommand(UnitCommand::morph(larva, command.getUnitType()))) continue;
      UnitView* candidate = game_.unitView(larva->getID());
      // The set is walked in an order that depends on handle addresses, so the lowest id is chosen
      // to keep the pick independent of it: of larvae 41, 17 and 23, number 17 gets the command.
      if (receiver == nullptr || candidate->id() < receiver->id()) receiver = candidate;
    }
    if (receiver == nullptr) return game_.setLastError(Errors::Unit_Does_Not_Exist);
    // A Train becomes a Morph addressed to the larva, so the queue and the larva's last command
    // see the same form in both cases.
    command = UnitCommand::morph(receiver, command.getUnitType());
  }
  // The command is only queued here. A result of true means it was accepted, not that the world
  // has carried it out.
  game_.queue(*receiver, command);
  return game_.setLastError(Errors::None);
}

}  // namespace quorl::engine
