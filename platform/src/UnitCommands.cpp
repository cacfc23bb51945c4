// The unit command wrappers: each hands one UnitCommand to issueCommand.
#include <BWAPI/Unit.h>
#include <BWAPI/UnitCommand.h>

namespace BWAPI
{
// The unit itself becomes the commanded unit of the command. Whether the goal is a position or a
// unit is settled in UnitCommand::attack, and the result is whatever issueCommand returns.
bool UnitInterface::attack(PositionOrUnit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::attack(this, target, shiftQueueCommand));
}

// Without a tile, a build is a train order.
bool UnitInterface::build(UnitType type, TilePosition target)
{
  // This test must come before the Build command is made, because UnitCommand::build would store
  // TilePositions::None as if it were a real tile. The train order keeps the unit type but carries
  // no location.
  if (target == TilePositions::None)
    return train(type);
  return issueCommand(UnitCommand::build(this, target, type));
}

bool UnitInterface::buildAddon(UnitType type)
{
  return issueCommand(UnitCommand::buildAddon(this, type));
}

bool UnitInterface::train(UnitType type)
{
  return issueCommand(UnitCommand::train(this, type));
}

bool UnitInterface::morph(UnitType type)
{
  return issueCommand(UnitCommand::morph(this, type));
}

bool UnitInterface::research(TechType tech)
{
  return issueCommand(UnitCommand::research(this, tech));
}

bool UnitInterface::upgrade(UpgradeType upgrade)
{
  return issueCommand(UnitCommand::upgrade(this, upgrade));
}

// Takes no queue flag, unlike attack and rightClick, because neither rally command type has room
// for one: UnitCommand stores 0 in extra for both.
bool UnitInterface::setRallyPoint(PositionOrUnit target)
{
  return issueCommand(UnitCommand::setRallyPoint(this, target));
}

// The position is in pixels and is clamped to the map while the command is built, so issueCommand
// may see a different point from the one passed here.
bool UnitInterface::move(Position target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::move(this, target, shiftQueueCommand));
}

bool UnitInterface::patrol(Position target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::patrol(this, target, shiftQueueCommand));
}

bool UnitInterface::holdPosition(bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::holdPosition(this, shiftQueueCommand));
}

bool UnitInterface::stop(bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::stop(this, shiftQueueCommand));
}

bool UnitInterface::follow(Unit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::follow(this, target, shiftQueueCommand));
}

bool UnitInterface::gather(Unit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::gather(this, target, shiftQueueCommand));
}

bool UnitInterface::returnCargo(bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::returnCargo(this, shiftQueueCommand));
}

bool UnitInterface::repair(Unit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::repair(this, target, shiftQueueCommand));
}

bool UnitInterface::burrow()
{
  return issueCommand(UnitCommand::burrow(this));
}

bool UnitInterface::unburrow()
{
  return issueCommand(UnitCommand::unburrow(this));
}

bool UnitInterface::cloak()
{
  return issueCommand(UnitCommand::cloak(this));
}

bool UnitInterface::decloak()
{
  return issueCommand(UnitCommand::decloak(this));
}

bool UnitInterface::siege()
{
  return issueCommand(UnitCommand::siege(this));
}

bool UnitInterface::unsiege()
{
  return issueCommand(UnitCommand::unsiege(this));
}

bool UnitInterface::lift()
{
  return issueCommand(UnitCommand::lift(this));
}

// Takes a tile, not a pixel position. Tile (10, 5) is pixel (320, 160), and the command keeps the
// tile form until a getter converts it.
bool UnitInterface::land(TilePosition target)
{
  return issueCommand(UnitCommand::land(this, target));
}

bool UnitInterface::load(Unit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::load(this, target, shiftQueueCommand));
}

// Names one unit to unload and has no queue flag; the two unloadAll overloads name no unit and do
// accept one.
bool UnitInterface::unload(Unit target)
{
  return issueCommand(UnitCommand::unload(this, target));
}

bool UnitInterface::unloadAll(bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::unloadAll(this, shiftQueueCommand));
}

// This overload issues Unload_All_Position, a different command type from the Unload_All of the
// overload without a position.
bool UnitInterface::unloadAll(Position target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::unloadAll(this, target, shiftQueueCommand));
}

bool UnitInterface::rightClick(PositionOrUnit target, bool shiftQueueCommand)
{
  return issueCommand(UnitCommand::rightClick(this, target, shiftQueueCommand));
}

bool UnitInterface::haltConstruction()
{
  return issueCommand(UnitCommand::haltConstruction(this));
}

bool UnitInterface::cancelConstruction()
{
  return issueCommand(UnitCommand::cancelConstruction(this));
}

bool UnitInterface::cancelAddon()
{
  return issueCommand(UnitCommand::cancelAddon(this));
}

// The slot's sign picks the command type: 0 or more cancels that slot, and a negative value goes
// out as Cancel_Train without a slot.
bool UnitInterface::cancelTrain(int slot)
{
  return issueCommand(UnitCommand::cancelTrain(this, slot));
}

bool UnitInterface::cancelMorph()
{
  return issueCommand(UnitCommand::cancelMorph(this));
}

bool UnitInterface::cancelResearch()
{
  return issueCommand(UnitCommand::cancelResearch(this));
}

bool UnitInterface::cancelUpgrade()
{
  return issueCommand(UnitCommand::cancelUpgrade(this));
}

// One wrapper covers three command types: Use_Tech_Position for a position, Use_Tech_Unit for a
// unit, and Use_Tech when the unit is null.
bool UnitInterface::useTech(TechType tech, PositionOrUnit target)
{
  return issueCommand(UnitCommand::useTech(this, tech, target));
}

// The tile is stored unclamped, as for land and build, and is passed on even if it is
// TilePositions::None; only build treats that value specially.
bool UnitInterface::placeCOP(TilePosition target)
{
  return issueCommand(UnitCommand::placeCOP(this, target));
}

} // namespace BWAPI
