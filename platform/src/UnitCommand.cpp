#include <BWAPI/UnitCommand.h>

namespace BWAPI
{
namespace
{
int queueFlag(bool shiftQueueCommand)
{
  return shiftQueueCommand ? 1 : 0;
}

UnitCommand simple(Unit unit, UnitCommandType type, int extra = 0)
{
  return UnitCommand(unit, type, nullptr, Positions::None.x, Positions::None.y, extra);
}

UnitCommand atPixel(Unit unit, UnitCommandType type, Position target, int extra)
{
  target.makeValid();
  return UnitCommand(unit, type, nullptr, target.x, target.y, extra);
}

UnitCommand atTile(Unit unit, UnitCommandType type, TilePosition target, int extra = 0)
{
  return UnitCommand(unit, type, nullptr, target.x, target.y, extra);
}

UnitCommand onUnit(Unit unit, UnitCommandType type, Unit target, int extra)
{
  return UnitCommand(unit, type, target, Positions::None.x, Positions::None.y, extra);
}

bool storesTile(UnitCommandType type)
{
  return type == UnitCommandTypes::Build || type == UnitCommandTypes::Land || type == UnitCommandTypes::Place_COP;
}

bool takesQueueFlag(UnitCommandType type)
{
  switch (type.getID())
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
  case UnitCommandTypes::Enum::Load:
  case UnitCommandTypes::Enum::Unload_All:
  case UnitCommandTypes::Enum::Unload_All_Position:
  case UnitCommandTypes::Enum::Right_Click_Position:
  case UnitCommandTypes::Enum::Right_Click_Unit:
    return true;
  default:
    return false;
  }
}
} // namespace

UnitCommand::UnitCommand(Unit _unit, UnitCommandType _type, Unit _target, int _x, int _y, int _extra)
  : unit(_unit), type(_type), target(_target), x(_x), y(_y), extra(_extra)
{
}

UnitCommand UnitCommand::attack(Unit unit, PositionOrUnit target, bool shiftQueueCommand)
{
  if (target.isPosition())
    return atPixel(unit, UnitCommandTypes::Attack_Move, target.getPosition(), queueFlag(shiftQueueCommand));
  return onUnit(unit, UnitCommandTypes::Attack_Unit, target.getUnit(), queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::build(Unit unit, TilePosition target, UnitType type)
{
  return atTile(unit, UnitCommandTypes::Build, target, type);
}

UnitCommand UnitCommand::buildAddon(Unit unit, UnitType type)
{
  return simple(unit, UnitCommandTypes::Build_Addon, type);
}

UnitCommand UnitCommand::train(Unit unit, UnitType type)
{
  return simple(unit, UnitCommandTypes::Train, type);
}

UnitCommand UnitCommand::morph(Unit unit, UnitType type)
{
  return simple(unit, UnitCommandTypes::Morph, type);
}

UnitCommand UnitCommand::research(Unit unit, TechType tech)
{
  return simple(unit, UnitCommandTypes::Research, tech);
}

UnitCommand UnitCommand::upgrade(Unit unit, UpgradeType upgrade)
{
  return simple(unit, UnitCommandTypes::Upgrade, upgrade);
}

UnitCommand UnitCommand::setRallyPoint(Unit unit, PositionOrUnit target)
{
  if (target.isPosition())
    return atPixel(unit, UnitCommandTypes::Set_Rally_Position, target.getPosition(), 0);
  return onUnit(unit, UnitCommandTypes::Set_Rally_Unit, target.getUnit(), 0);
}

UnitCommand UnitCommand::move(Unit unit, Position target, bool shiftQueueCommand)
{
  return atPixel(unit, UnitCommandTypes::Move, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::patrol(Unit unit, Position target, bool shiftQueueCommand)
{
  return atPixel(unit, UnitCommandTypes::Patrol, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::holdPosition(Unit unit, bool shiftQueueCommand)
{
  return simple(unit, UnitCommandTypes::Hold_Position, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::stop(Unit unit, bool shiftQueueCommand)
{
  return simple(unit, UnitCommandTypes::Stop, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::follow(Unit unit, Unit target, bool shiftQueueCommand)
{
  return onUnit(unit, UnitCommandTypes::Follow, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::gather(Unit unit, Unit target, bool shiftQueueCommand)
{
  return onUnit(unit, UnitCommandTypes::Gather, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::returnCargo(Unit unit, bool shiftQueueCommand)
{
  return simple(unit, UnitCommandTypes::Return_Cargo, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::repair(Unit unit, Unit target, bool shiftQueueCommand)
{
  return onUnit(unit, UnitCommandTypes::Repair, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::burrow(Unit unit)
{
  return simple(unit, UnitCommandTypes::Burrow);
}

UnitCommand UnitCommand::unburrow(Unit unit)
{
  return simple(unit, UnitCommandTypes::Unburrow);
}

UnitCommand UnitCommand::cloak(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cloak);
}

UnitCommand UnitCommand::decloak(Unit unit)
{
  return simple(unit, UnitCommandTypes::Decloak);
}

UnitCommand UnitCommand::siege(Unit unit)
{
  return simple(unit, UnitCommandTypes::Siege);
}

UnitCommand UnitCommand::unsiege(Unit unit)
{
  return simple(unit, UnitCommandTypes::Unsiege);
}

UnitCommand UnitCommand::lift(Unit unit)
{
  return simple(unit, UnitCommandTypes::Lift);
}

UnitCommand UnitCommand::land(Unit unit, TilePosition target)
{
  return atTile(unit, UnitCommandTypes::Land, target);
}

UnitCommand UnitCommand::load(Unit unit, Unit target, bool shiftQueueCommand)
{
  return onUnit(unit, UnitCommandTypes::Load, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::unload(Unit unit, Unit target)
{
  return onUnit(unit, UnitCommandTypes::Unload, target, 0);
}

UnitCommand UnitCommand::unloadAll(Unit unit, bool shiftQueueCommand)
{
  return simple(unit, UnitCommandTypes::Unload_All, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::unloadAll(Unit unit, Position target, bool shiftQueueCommand)
{
  return atPixel(unit, UnitCommandTypes::Unload_All_Position, target, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::rightClick(Unit unit, PositionOrUnit target, bool shiftQueueCommand)
{
  if (target.isPosition())
    return atPixel(unit, UnitCommandTypes::Right_Click_Position, target.getPosition(), queueFlag(shiftQueueCommand));
  return onUnit(unit, UnitCommandTypes::Right_Click_Unit, target.getUnit(), queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::haltConstruction(Unit unit)
{
  return simple(unit, UnitCommandTypes::Halt_Construction);
}

UnitCommand UnitCommand::cancelConstruction(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cancel_Construction);
}

UnitCommand UnitCommand::cancelAddon(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cancel_Addon);
}

// A negative slot cancels the most recent entry of the queue.
UnitCommand UnitCommand::cancelTrain(Unit unit, int slot)
{
  if (slot >= 0)
    return simple(unit, UnitCommandTypes::Cancel_Train_Slot, slot);
  return simple(unit, UnitCommandTypes::Cancel_Train);
}

UnitCommand UnitCommand::cancelMorph(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cancel_Morph);
}

UnitCommand UnitCommand::cancelResearch(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cancel_Research);
}

UnitCommand UnitCommand::cancelUpgrade(Unit unit)
{
  return simple(unit, UnitCommandTypes::Cancel_Upgrade);
}

UnitCommand UnitCommand::useTech(Unit unit, TechType tech)
{
  return simple(unit, UnitCommandTypes::Use_Tech, tech);
}

// A null unit target means the tech is used without a target.
UnitCommand UnitCommand::useTech(Unit unit, TechType tech, PositionOrUnit target)
{
  if (target.isPosition())
    return atPixel(unit, UnitCommandTypes::Use_Tech_Position, target.getPosition(), tech);
  if (target.getUnit() == nullptr)
    return useTech(unit, tech);
  return onUnit(unit, UnitCommandTypes::Use_Tech_Unit, target.getUnit(), tech);
}

UnitCommand UnitCommand::placeCOP(Unit unit, TilePosition target)
{
  return atTile(unit, UnitCommandTypes::Place_COP, target);
}

UnitCommandType UnitCommand::getType() const
{
  return type;
}

Unit UnitCommand::getUnit() const
{
  return unit;
}

Unit UnitCommand::getTarget() const
{
  return target;
}

Position UnitCommand::getTargetPosition() const
{
  if (storesTile(type))
    return Position(TilePosition(x, y));
  return Position(x, y);
}

TilePosition UnitCommand::getTargetTilePosition() const
{
  if (storesTile(type))
    return TilePosition(x, y);
  return TilePosition(Position(x, y));
}

UnitType UnitCommand::getUnitType() const
{
  if (type == UnitCommandTypes::Build || type == UnitCommandTypes::Build_Addon || type == UnitCommandTypes::Train ||
      type == UnitCommandTypes::Morph)
    return UnitType(extra);
  return UnitTypes::None;
}

TechType UnitCommand::getTechType() const
{
  if (type == UnitCommandTypes::Research || type == UnitCommandTypes::Use_Tech ||
      type == UnitCommandTypes::Use_Tech_Position || type == UnitCommandTypes::Use_Tech_Unit)
    return TechType(extra);
  return TechTypes::None;
}

UpgradeType UnitCommand::getUpgradeType() const
{
  return type == UnitCommandTypes::Upgrade ? UpgradeType(extra) : UpgradeTypes::None;
}

int UnitCommand::getSlot() const
{
  return type == UnitCommandTypes::Cancel_Train_Slot ? extra : -1;
}

bool UnitCommand::isQueued() const
{
  return takesQueueFlag(type) && extra != 0;
}

bool UnitCommand::operator==(const UnitCommand& other) const
{
  return type == other.type && target == other.target && x == other.x && y == other.y && extra == other.extra;
}

bool UnitCommand::operator!=(const UnitCommand& other) const
{
  return !(*this == other);
}
} // namespace BWAPI
