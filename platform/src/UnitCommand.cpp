/*
 * Builds command values for units and decodes them again. The static builders pass through four
 * small helpers that fix which fields are filled, and the getters later read those fields back
 * according to the command's type. The pair x, y holds pixels for some types and tiles for others,
 * while extra holds a unit type, tech, upgrade, training slot or queue flag. A builder and its
 * getter must therefore agree on the type: when a command is added, storesTile, takesQueueFlag and
 * the type tests in the getters have to match the helper and the extra value its builder uses.
 */
#include <BWAPI/UnitCommand.h>

namespace BWAPI
{
namespace
{
int queueFlag(bool shiftQueueCommand)
{
  return shiftQueueCommand ? 1 : 0;
}

// For commands without a target. Positions::None fills x and y so that getTargetPosition hands
// back Positions::None instead of a real map point such as (0, 0).
UnitCommand simple(Unit unit, UnitCommandType type, int extra = 0)
{
  return UnitCommand(unit, type, nullptr, Positions::None.x, Positions::None.y, extra);
}

// The target is a by-value copy, so clamping it leaves the caller's position alone. A point off
// the map is moved to the nearest edge before it is stored: x = -5 becomes 0. The stored
// coordinates can thus differ from those passed in.
UnitCommand atPixel(Unit unit, UnitCommandType type, Position target, int extra)
{
  target.makeValid();
  return UnitCommand(unit, type, nullptr, target.x, target.y, extra);
}

// Coordinates stay in tiles and are stored exactly as given, without the clamping done in atPixel.
// A type built here must also be listed in storesTile, or the getters would read its tiles as
// pixels.
UnitCommand atTile(Unit unit, UnitCommandType type, TilePosition target, int extra = 0)
{
  return UnitCommand(unit, type, nullptr, target.x, target.y, extra);
}

// The target pointer is stored as it comes, null included, and x and y hold Positions::None. Here
// extra has no default, so builders without a queue flag pass 0 themselves.
UnitCommand onUnit(Unit unit, UnitCommandType type, Unit target, int extra)
{
  return UnitCommand(unit, type, target, Positions::None.x, Positions::None.y, extra);
}

// Names the types whose x and y are tiles. It has to list the same types that are built through
// atTile.
bool storesTile(UnitCommandType type)
{
  return type == UnitCommandTypes::Build || type == UnitCommandTypes::Land || type == UnitCommandTypes::Place_COP;
}

// Lists the types whose builders put queueFlag into extra. For other types extra is an id, a slot
// or an unused 0, so isQueued must not read it as a flag.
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

// Stores the fields without checking or converting them; the caller must already have x and y in
// the unit that the type calls for.
UnitCommand::UnitCommand(Unit _unit, UnitCommandType _type, Unit _target, int _x, int _y, int _extra)
  : unit(_unit), type(_type), target(_target), x(_x), y(_y), extra(_extra)
{
}

// One call yields two command types: a position becomes Attack_Move, and anything else becomes
// Attack_Unit with the goal's unit as target.
UnitCommand UnitCommand::attack(Unit commanded, PositionOrUnit goal, bool shiftQueueCommand)
{
  if (goal.isPosition())
    return atPixel(commanded, UnitCommandTypes::Attack_Move, goal.getPosition(), queueFlag(shiftQueueCommand));
  return onUnit(commanded, UnitCommandTypes::Attack_Unit, goal.getUnit(), queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::build(Unit commanded, TilePosition tile, UnitType unitType)
{
  return atTile(commanded, UnitCommandTypes::Build, tile, unitType);
}

UnitCommand UnitCommand::buildAddon(Unit commanded, UnitType unitType)
{
  return simple(commanded, UnitCommandTypes::Build_Addon, unitType);
}

UnitCommand UnitCommand::train(Unit commanded, UnitType unitType)
{
  return simple(commanded, UnitCommandTypes::Train, unitType);
}

UnitCommand UnitCommand::morph(Unit commanded, UnitType unitType)
{
  return simple(commanded, UnitCommandTypes::Morph, unitType);
}

UnitCommand UnitCommand::research(Unit commanded, TechType tech)
{
  return simple(commanded, UnitCommandTypes::Research, tech);
}

UnitCommand UnitCommand::upgrade(Unit commanded, UpgradeType upgrade)
{
  return simple(commanded, UnitCommandTypes::Upgrade, upgrade);
}

// Splits on the goal as attack does, but has no queue flag, so extra is 0 and isQueued answers
// false for both rally types.
UnitCommand UnitCommand::setRallyPoint(Unit commanded, PositionOrUnit goal)
{
  if (goal.isPosition())
    return atPixel(commanded, UnitCommandTypes::Set_Rally_Position, goal.getPosition(), 0);
  return onUnit(commanded, UnitCommandTypes::Set_Rally_Unit, goal.getUnit(), 0);
}

UnitCommand UnitCommand::move(Unit commanded, Position goal, bool shiftQueueCommand)
{
  return atPixel(commanded, UnitCommandTypes::Move, goal, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::patrol(Unit commanded, Position goal, bool shiftQueueCommand)
{
  return atPixel(commanded, UnitCommandTypes::Patrol, goal, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::holdPosition(Unit commanded, bool shiftQueueCommand)
{
  return simple(commanded, UnitCommandTypes::Hold_Position, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::stop(Unit commanded, bool shiftQueueCommand)
{
  return simple(commanded, UnitCommandTypes::Stop, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::follow(Unit commanded, Unit targetUnit, bool shiftQueueCommand)
{
  return onUnit(commanded, UnitCommandTypes::Follow, targetUnit, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::gather(Unit commanded, Unit targetUnit, bool shiftQueueCommand)
{
  return onUnit(commanded, UnitCommandTypes::Gather, targetUnit, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::returnCargo(Unit commanded, bool shiftQueueCommand)
{
  return simple(commanded, UnitCommandTypes::Return_Cargo, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::repair(Unit commanded, Unit targetUnit, bool shiftQueueCommand)
{
  return onUnit(commanded, UnitCommandTypes::Repair, targetUnit, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::burrow(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Burrow);
}

UnitCommand UnitCommand::unburrow(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Unburrow);
}

UnitCommand UnitCommand::cloak(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cloak);
}

UnitCommand UnitCommand::decloak(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Decloak);
}

UnitCommand UnitCommand::siege(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Siege);
}

UnitCommand UnitCommand::unsiege(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Unsiege);
}

UnitCommand UnitCommand::lift(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Lift);
}

UnitCommand UnitCommand::land(Unit commanded, TilePosition tile)
{
  return atTile(commanded, UnitCommandTypes::Land, tile);
}

UnitCommand UnitCommand::load(Unit commanded, Unit targetUnit, bool shiftQueueCommand)
{
  return onUnit(commanded, UnitCommandTypes::Load, targetUnit, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::unload(Unit commanded, Unit targetUnit)
{
  return onUnit(commanded, UnitCommandTypes::Unload, targetUnit, 0);
}

UnitCommand UnitCommand::unloadAll(Unit commanded, bool shiftQueueCommand)
{
  return simple(commanded, UnitCommandTypes::Unload_All, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::unloadAll(Unit commanded, Position goal, bool shiftQueueCommand)
{
  return atPixel(commanded, UnitCommandTypes::Unload_All_Position, goal, queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::rightClick(Unit commanded, PositionOrUnit goal, bool shiftQueueCommand)
{
  if (goal.isPosition())
    return atPixel(commanded, UnitCommandTypes::Right_Click_Position, goal.getPosition(), queueFlag(shiftQueueCommand));
  return onUnit(commanded, UnitCommandTypes::Right_Click_Unit, goal.getUnit(), queueFlag(shiftQueueCommand));
}

UnitCommand UnitCommand::haltConstruction(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Halt_Construction);
}

UnitCommand UnitCommand::cancelConstruction(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cancel_Construction);
}

UnitCommand UnitCommand::cancelAddon(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cancel_Addon);
}

// A negative slot cancels the most recent entry of the queue.
UnitCommand UnitCommand::cancelTrain(Unit commanded, int slot)
{
  // Slot 0 is a real slot, hence >= and not >. Slot 2 gives Cancel_Train_Slot with extra 2, while
  // -1 and -2 both give the same Cancel_Train command, and the negative number itself is not kept.
  if (slot >= 0)
    return simple(commanded, UnitCommandTypes::Cancel_Train_Slot, slot);
  return simple(commanded, UnitCommandTypes::Cancel_Train);
}

UnitCommand UnitCommand::cancelMorph(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cancel_Morph);
}

UnitCommand UnitCommand::cancelResearch(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cancel_Research);
}

UnitCommand UnitCommand::cancelUpgrade(Unit commanded)
{
  return simple(commanded, UnitCommandTypes::Cancel_Upgrade);
}

UnitCommand UnitCommand::useTech(Unit commanded, TechType tech)
{
  return simple(commanded, UnitCommandTypes::Use_Tech, tech);
}

// A null unit target means the tech is used without a target.
UnitCommand UnitCommand::useTech(Unit commanded, TechType tech, PositionOrUnit goal)
{
  // Positions are tested first because getUnit is only meaningful for a unit goal. In each of the
  // three outcomes extra carries the tech, so getTechType works whichever type was chosen.
  if (goal.isPosition())
    return atPixel(commanded, UnitCommandTypes::Use_Tech_Position, goal.getPosition(), tech);
  if (goal.getUnit() == nullptr)
    return useTech(commanded, tech);
  return onUnit(commanded, UnitCommandTypes::Use_Tech_Unit, goal.getUnit(), tech);
}

UnitCommand UnitCommand::placeCOP(Unit commanded, TilePosition tile)
{
  return atTile(commanded, UnitCommandTypes::Place_COP, tile);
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

// Answers in pixels for both kinds of storage. A Build at tile (3, 4) gives (96, 128), the tile's
// top-left corner at 32 pixels a tile; a Move gives its stored point unchanged.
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
  // Dividing by 32 drops the remainder, so pixel (100, 70) falls in tile (3, 2).
  return TilePosition(Position(x, y));
}

// The type is tested first because extra is a bare number: the same value could be a tech, a slot
// or a queue flag in another command. Types outside the list give UnitTypes::None.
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

// Returns -1 for other types, Cancel_Train included, which matches the negative slot that
// cancelTrain accepts.
int UnitCommand::getSlot() const
{
  return type == UnitCommandTypes::Cancel_Train_Slot ? extra : -1;
}

// A nonzero extra alone proves nothing: cancelTrain with slot 2 stores extra 2, yet it is not
// queued, since its type takes no queue flag.
bool UnitCommand::isQueued() const
{
  return takesQueueFlag(type) && extra != 0;
}

// The commanded unit is left out of the comparison, so two units ordered to move to the same point
// with the same queue flag have equal commands. Compare getUnit as well where the unit matters.
bool UnitCommand::operator==(const UnitCommand& other) const
{
  return type == other.type && target == other.target && x == other.x && y == other.y && extra == other.extra;
}

bool UnitCommand::operator!=(const UnitCommand& other) const
{
  return !(*this == other);
}
} // namespace BWAPI
