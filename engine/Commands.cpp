/*
 * Turns player commands into changes of the world. applyCommand is the entry point: it drops
 * commands for dead or foreign units, gives movement and targeting orders straight away, and sends
 * production, research and upgrades through a price check and payment first. orderGivenBy tells
 * which order a command leads to and costOf what it costs, both without changing the world.
 * Commands that cannot be carried out leave the state as it was and report nothing.
 */
#include "Commands.h"

#include "World.h"
#include "rules/Combat.h"

#include <BWAPI/UnitCommandType.h>

namespace quorl::engine {

namespace {

using namespace BWAPI;

constexpr int kTrainingQueueSlots = 5;

// Splits morphs in two: these units turn into an egg or cocoon first, while anything else is
// treated as a building morph that keeps its type for now.
bool morphsThroughEgg(UnitType unit) {
  return unit == UnitTypes::Zerg_Larva || unit == UnitTypes::Zerg_Hydralisk || unit == UnitTypes::Zerg_Mutalisk;
}

UnitType eggFor(UnitType unit) {
  if (unit == UnitTypes::Zerg_Hydralisk) return UnitTypes::Zerg_Lurker_Egg;
  if (unit == UnitTypes::Zerg_Mutalisk) return UnitTypes::Zerg_Cocoon;
  return UnitTypes::Zerg_Egg;
}

// Null for an invalid id as well as for a dead unit, so callers need only one test.
const UnitState* targetOf(const World& world, const WorldCommand& command) {
  if (!world.validUnit(command.target)) return nullptr;
  const UnitState& target = world.unit(command.target);
  return target.alive ? &target : nullptr;
}

Order gatherOrderFor(const UnitState& resource) {
  return resource.type.isMineralField() ? Orders::MoveToMinerals : Orders::MoveToGas;
}

// Spelled out by traits instead of a list: Terran ground units that take one space, which a marine
// does and a tank does not.
bool fitsInBunker(UnitType type) {
  return type.getRace() == Races::Terran && !type.isBuilding() && !type.isFlyer() && type.spaceRequired() == 1;
}

// The tests run from most to least specific. Attack comes first, so a worker sent to an enemy
// refinery attacks it; a worker without cargo sent to its own depot matches none of the worker
// cases and follows.
Order rightClickUnitOrder(const World& world, const UnitState& unit, const UnitState& target) {
  if (world.player(unit.owner).neutral) return unit.order;
  const bool enemy = target.owner != unit.owner && !world.player(target.owner).neutral;
  if (enemy && unit.type.canAttack()) return Orders::AttackUnit;
  if (unit.type.isWorker()) {
    if (target.type.isMineralField()) return Orders::MoveToMinerals;
    if (target.type.isRefinery() && target.owner == unit.owner) return Orders::MoveToGas;
    if (target.type.isResourceDepot() && target.owner == unit.owner && unit.carry != Carry::Nothing)
      return unit.carry == Carry::Minerals ? Orders::ReturnMinerals : Orders::ReturnGas;
  }
  if (target.type == UnitTypes::Terran_Bunker && target.owner == unit.owner && fitsInBunker(unit.type))
    return Orders::EnterTransport;
  return Orders::Follow;
}

int upgradeLevelOf(const World& world, PlayerIndex player, UpgradeType upgrade) {
  return world.player(player).upgradeLevel[static_cast<std::size_t>(upgrade.getID())];
}

// The spent totals only grow: refund books returned money under separate refunded totals, so net
// spending is spent minus refunded.
void pay(PlayerState& player, const CommandCost& cost) {
  player.minerals -= cost.minerals;
  player.gas -= cost.gas;
  player.spentMinerals += cost.minerals;
  player.spentGas += cost.gas;
}

void refund(PlayerState& player, int minerals, int gas) {
  player.minerals += minerals;
  player.gas += gas;
  player.refundedMinerals += minerals;
  player.refundedGas += gas;
}

// Checks money first, then supply against both the player's own total and the general cap.
bool affordable(const World& world, const WorldCommand& command, const CommandCost& cost) {
  const PlayerState& player = world.player(command.player);
  if (!player.canAfford(cost.minerals, cost.gas)) return false;
  // Costs without a supply race, or with nothing to add, skip the supply test, so a player already
  // over the limit can still make such a change.
  if (cost.supplyRace < 0 || cost.supply <= 0) return true;
  const auto slot = static_cast<std::size_t>(cost.supplyRace);
  // With 16 used and 18 total, a cost of 2 passes (18 <= 18) and a cost of 4 is refused.
  return player.supplyUsed[slot] + cost.supply <= player.supplyTotal[slot] &&
         player.supplyUsed[slot] + cost.supply <= kSupplyCap;
}

bool isGatherOrder(Order order) {
  return order == Orders::MoveToMinerals || order == Orders::MoveToGas || order == Orders::ReturnMinerals ||
         order == Orders::ReturnGas;
}

// Clears both unit targets along with setting the position, so no earlier target survives the new
// order. The gathering flag is derived from the order and must be updated with it.
void aimAtPosition(UnitState& unit, Order order, Position target) {
  unit.order = order;
  unit.gathering = isGatherOrder(order);
  unit.orderTarget = kNoUnit;
  unit.target = kNoUnit;
  unit.orderTargetPosition = target;
  unit.targetPosition = target;
}

// Copies the target's position as it is now; this function does not follow later movement.
void aimAtUnit(UnitState& unit, Order order, const UnitState& target) {
  unit.order = order;
  unit.gathering = isGatherOrder(order);
  unit.orderTarget = target.id;
  unit.target = target.id;
  unit.orderTargetPosition = target.position;
  unit.targetPosition = target.position;
}

// Expects the price to be paid already. The type test and eggFor both need the old type, so they
// come before changeType takes effect.
void startMorph(World& world, UnitState& unit, UnitType into) {
  if (morphsThroughEgg(unit.type)) {
    world.changeType(unit.id, eggFor(unit.type));
    unit.order = Orders::ZergUnitMorph;
    unit.completed = false;
  } else {
    unit.order = Orders::ZergBuildingMorph;
  }
  // The final type is kept here while the unit is an egg or an unfinished building morph.
  unit.buildType = into;
  unit.remainingBuildTime = into.buildTime();
}

void cancelTraining(World& world, UnitState& unit, int slot) {
  if (unit.trainingQueue.empty()) return;
  const int last = static_cast<int>(unit.trainingQueue.size()) - 1;
  // A negative slot, or one past the end, means the last entry: with three units queued, both -1
  // and 7 give index 2.
  const int index = slot < 0 || slot > last ? last : slot;
  const UnitType cancelled = unit.trainingQueue[static_cast<std::size_t>(index)];
  unit.trainingQueue.erase(unit.trainingQueue.begin() + index);
  // Only the front entry is being trained. Removing it starts the next one from its full build
  // time, while removing a later one leaves the running timer alone.
  if (index == 0) unit.remainingTrainTime = unit.trainingQueue.empty() ? 0 : unit.trainingQueue.front().buildTime();
  refund(world.player(unit.owner), cancelled.mineralPrice(), cancelled.gasPrice());
}

}  // namespace

// Prices a command from the world as it stands, so it must be asked before the command changes the
// unit's type or level. Commands without a price get the default cost.
CommandCost costOf(const World& world, const WorldCommand& command) {
  CommandCost cost;
  if (!world.validUnit(command.unit)) return cost;
  const UnitState& unit = world.unit(command.unit);
  switch (command.type) {
    case UnitCommandTypes::Enum::Morph:
    case UnitCommandTypes::Enum::Train: {
      const UnitType type(command.extra);
      cost.minerals = type.mineralPrice();
      cost.gas = type.gasPrice();
      // Buildings leave the supply fields at their defaults.
      if (!type.isBuilding()) {
        cost.supplyRace = supplySlot(type.getRace());
        // Zerglings hatch in pairs: 1 supply each times 2 gives 2.
        cost.supply = type.supplyRequired() * (type.isTwoUnitsInOneEgg() ? 2 : 1);
        // The morphing unit gives back its own supply: a hydralisk (2) becoming a lurker (4) needs
        // only 2 more. A larva needs none, so its product counts in full.
        if (type.getRace() == unit.type.getRace()) cost.supply -= unit.type.supplyRequired();
      }
      break;
    }
    case UnitCommandTypes::Enum::Research: {
      const TechType tech(command.extra);
      cost.minerals = tech.mineralPrice();
      cost.gas = tech.gasPrice();
      break;
    }
    case UnitCommandTypes::Enum::Upgrade: {
      const UpgradeType upgrade(command.extra);
      // Upgrade prices depend on the level being reached: at level 1 the price asked for is that
      // of level 2.
      const int next = upgradeLevelOf(world, command.player, upgrade) + 1;
      cost.minerals = upgrade.mineralPrice(next);
      cost.gas = upgrade.gasPrice(next);
      break;
    }
    default:
      break;
  }
  return cost;
}

// The unit id must be valid, as it is used unchecked here. Where a command has no effect on the
// order, for example gathering without a living target, the unit's present order is returned.
Order orderGivenBy(const World& world, const WorldCommand& command) {
  const UnitState& unit = world.unit(command.unit);
  const UnitState* target = targetOf(world, command);
  switch (command.type) {
    case UnitCommandTypes::Enum::Move:
    case UnitCommandTypes::Enum::Right_Click_Position: return Orders::Move;
    case UnitCommandTypes::Enum::Attack_Move: return Orders::AttackMove;
    case UnitCommandTypes::Enum::Attack_Unit: return Orders::AttackUnit;
    case UnitCommandTypes::Enum::Patrol: return Orders::Patrol;
    case UnitCommandTypes::Enum::Hold_Position: return Orders::HoldPosition;
    case UnitCommandTypes::Enum::Stop: return Orders::Stop;
    case UnitCommandTypes::Enum::Follow: return Orders::Follow;
    case UnitCommandTypes::Enum::Repair: return Orders::Repair;
    case UnitCommandTypes::Enum::Gather: return target ? gatherOrderFor(*target) : unit.order;
    case UnitCommandTypes::Enum::Right_Click_Unit: return target ? rightClickUnitOrder(world, unit, *target) : unit.order;
    case UnitCommandTypes::Enum::Return_Cargo:
      // Without cargo there is nothing to return, so the order stays.
      if (unit.carry == Carry::Nothing) return unit.order;
      return unit.carry == Carry::Minerals ? Orders::ReturnMinerals : Orders::ReturnGas;
    case UnitCommandTypes::Enum::Build: return Orders::PlaceBuilding;
    case UnitCommandTypes::Enum::Morph:
      return morphsThroughEgg(unit.type) ? Orders::ZergUnitMorph : Orders::ZergBuildingMorph;
    case UnitCommandTypes::Enum::Research: return Orders::ResearchTech;
    case UnitCommandTypes::Enum::Upgrade: return Orders::Upgrade;
    case UnitCommandTypes::Enum::Load:
      // A bunker told to load keeps its order, because it is the passenger that has to move.
      return unit.type == UnitTypes::Terran_Bunker ? unit.order : Orders::EnterTransport;
    case UnitCommandTypes::Enum::Burrow: return Orders::Burrowing;
    case UnitCommandTypes::Enum::Unburrow: return Orders::Unburrowing;
    case UnitCommandTypes::Enum::Cancel_Research:
    case UnitCommandTypes::Enum::Cancel_Upgrade: return Orders::Nothing;
    default: return unit.order;
  }
}

// Works in two stages: the first switch handles free commands and returns, and only the commands
// left over reach the pricing and the second switch.
void applyCommand(World& world, const WorldCommand& command) {
  if (!world.validUnit(command.unit)) return;
  UnitState& unit = world.unit(command.unit);
  // A player can command only its own living units.
  if (!unit.alive || unit.owner != command.player) return;
  const UnitState* target = targetOf(world, command);
  const Position point(command.x, command.y);

  switch (command.type) {
    case UnitCommandTypes::Enum::Move:
    case UnitCommandTypes::Enum::Attack_Move:
    case UnitCommandTypes::Enum::Patrol:
    case UnitCommandTypes::Enum::Right_Click_Position:
      aimAtPosition(unit, orderGivenBy(world, command), point);
      return;
    case UnitCommandTypes::Enum::Attack_Unit:
    case UnitCommandTypes::Enum::Follow:
    case UnitCommandTypes::Enum::Repair:
    case UnitCommandTypes::Enum::Gather:
    case UnitCommandTypes::Enum::Right_Click_Unit:
      // Without a living target the command is dropped, and the unit goes on with what it was
      // doing.
      if (target) aimAtUnit(unit, orderGivenBy(world, command), *target);
      return;
    case UnitCommandTypes::Enum::Stop:
    case UnitCommandTypes::Enum::Hold_Position:
      aimAtPosition(unit, orderGivenBy(world, command), Positions::None);
      return;
    case UnitCommandTypes::Enum::Return_Cargo:
      if (unit.carry != Carry::Nothing) aimAtPosition(unit, orderGivenBy(world, command), Positions::None);
      return;
    case UnitCommandTypes::Enum::Build: {
      const UnitType building(command.extra);
      const TilePosition tile(command.x, command.y);
      // Turns the top-left tile into the building's centre in pixels. A 3 by 2 building at tile
      // (30, 30) gives 30 * 32 + 48 = 1008 and 30 * 32 + 32 = 992.
      aimAtPosition(unit, Orders::PlaceBuilding,
                    Position(tile.x * 32 + building.tileWidth() * 16, tile.y * 32 + building.tileHeight() * 16));
      // Only the intention is stored; no money is taken at this point.
      unit.buildType = building;
      return;
    }
    case UnitCommandTypes::Enum::Burrow:
    case UnitCommandTypes::Enum::Unburrow:
      // Just the order changes; targets and the gathering flag are left alone.
      unit.order = orderGivenBy(world, command);
      return;
    case UnitCommandTypes::Enum::Load:
      if (!target) return;
      // Loading can be ordered from either side. In both cases the passenger gets the
      // EnterTransport order and the bunker becomes its target.
      if (unit.type == UnitTypes::Terran_Bunker && fitsInBunker(target->type))
        aimAtUnit(world.unit(target->id), Orders::EnterTransport, unit);
      else if (target->type == UnitTypes::Terran_Bunker && fitsInBunker(unit.type))
        aimAtUnit(unit, Orders::EnterTransport, *target);
      return;
    case UnitCommandTypes::Enum::Unload_All:
      unloadAll(world, unit);
      return;
    default:
      break;
  }

  // Computed before the switch, since a morph changes the unit's type, which the supply part of
  // the cost depends on.
  const CommandCost cost = costOf(world, command);
  PlayerState& owner = world.player(command.player);
  switch (command.type) {
    case UnitCommandTypes::Enum::Morph:
      if (!affordable(world, command, cost)) return;
      pay(owner, cost);
      startMorph(world, unit, UnitType(command.extra));
      return;
    case UnitCommandTypes::Enum::Train:
      // Each entry is paid when it joins the queue, so a full queue has to be refused before
      // paying.
      if (!affordable(world, command, cost) || unit.trainingQueue.size() >= kTrainingQueueSlots) return;
      pay(owner, cost);
      unit.trainingQueue.push_back(UnitType(command.extra));
      // The timer starts only for a unit that enters an empty queue; behind others it would
      // overwrite the time of the one in training.
      if (unit.trainingQueue.size() == 1) unit.remainingTrainTime = UnitType(command.extra).buildTime();
      return;
    case UnitCommandTypes::Enum::Research:
      // One technology at a time per building; a second request is refused before any money is
      // taken.
      if (!affordable(world, command, cost) || unit.tech != TechTypes::None) return;
      pay(owner, cost);
      unit.tech = TechType(command.extra);
      unit.remainingResearchTime = unit.tech.researchTime();
      unit.order = Orders::ResearchTech;
      return;
    case UnitCommandTypes::Enum::Upgrade: {
      if (!affordable(world, command, cost) || unit.upgrade != UpgradeTypes::None) return;
      pay(owner, cost);
      unit.upgrade = UpgradeType(command.extra);
      // The time, like the price, is that of the level being reached.
      unit.remainingUpgradeTime = unit.upgrade.upgradeTime(upgradeLevelOf(world, command.player, unit.upgrade) + 1);
      unit.order = Orders::Upgrade;
      return;
    }
    case UnitCommandTypes::Enum::Cancel_Research:
      if (unit.tech == TechTypes::None) return;
      // The full price comes back, however far the research had got.
      refund(owner, unit.tech.mineralPrice(), unit.tech.gasPrice());
      unit.tech = TechTypes::None;
      unit.remainingResearchTime = 0;
      unit.order = Orders::Nothing;
      return;
    case UnitCommandTypes::Enum::Cancel_Upgrade: {
      if (unit.upgrade == UpgradeTypes::None) return;
      // Starting an upgrade does not raise the level, so level + 1 still names the step that was
      // paid for.
      const int next = upgradeLevelOf(world, command.player, unit.upgrade) + 1;
      refund(owner, unit.upgrade.mineralPrice(next), unit.upgrade.gasPrice(next));
      unit.upgrade = UpgradeTypes::None;
      unit.remainingUpgradeTime = 0;
      unit.order = Orders::Nothing;
      return;
    }
    case UnitCommandTypes::Enum::Cancel_Train:
      // -1 picks the last entry in the queue, the one added most recently.
      cancelTraining(world, unit, -1);
      return;
    case UnitCommandTypes::Enum::Cancel_Train_Slot:
      cancelTraining(world, unit, command.extra);
      return;
    default:
      return;
  }
}

}  // namespace quorl::engine
