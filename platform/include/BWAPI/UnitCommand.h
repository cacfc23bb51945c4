#pragma once
// One order for one unit, as handed to UnitInterface::issueCommand.
// Encoding: the shift-queue flag goes into `extra` (1/0); a unit, tech or
// upgrade type id goes into `extra` where the command has one; Build, Land
// and Place_COP keep their target in tiles in x/y, every other command in
// pixels.

#include <BWAPI/Position.h>
#include <BWAPI/PositionUnit.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitCommandType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

namespace BWAPI
{
class UnitInterface;
typedef UnitInterface* Unit;

class UnitCommand
{
public:
  UnitCommand() = default;
  UnitCommand(Unit _unit, UnitCommandType _type, Unit _target, int _x, int _y, int _extra);

  static UnitCommand attack(Unit unit, PositionOrUnit target, bool shiftQueueCommand = false);
  static UnitCommand build(Unit unit, TilePosition target, UnitType type);
  static UnitCommand buildAddon(Unit unit, UnitType type);
  static UnitCommand train(Unit unit, UnitType type);
  static UnitCommand morph(Unit unit, UnitType type);
  static UnitCommand research(Unit unit, TechType tech);
  static UnitCommand upgrade(Unit unit, UpgradeType upgrade);
  static UnitCommand setRallyPoint(Unit unit, PositionOrUnit target);
  static UnitCommand move(Unit unit, Position target, bool shiftQueueCommand = false);
  static UnitCommand patrol(Unit unit, Position target, bool shiftQueueCommand = false);
  static UnitCommand holdPosition(Unit unit, bool shiftQueueCommand = false);
  static UnitCommand stop(Unit unit, bool shiftQueueCommand = false);
  static UnitCommand follow(Unit unit, Unit target, bool shiftQueueCommand = false);
  static UnitCommand gather(Unit unit, Unit target, bool shiftQueueCommand = false);
  static UnitCommand returnCargo(Unit unit, bool shiftQueueCommand = false);
  static UnitCommand repair(Unit unit, Unit target, bool shiftQueueCommand = false);
  static UnitCommand burrow(Unit unit);
  static UnitCommand unburrow(Unit unit);
  static UnitCommand cloak(Unit unit);
  static UnitCommand decloak(Unit unit);
  static UnitCommand siege(Unit unit);
  static UnitCommand unsiege(Unit unit);
  static UnitCommand lift(Unit unit);
  static UnitCommand land(Unit unit, TilePosition target);
  static UnitCommand load(Unit unit, Unit target, bool shiftQueueCommand = false);
  static UnitCommand unload(Unit unit, Unit target);
  static UnitCommand unloadAll(Unit unit, bool shiftQueueCommand = false);
  static UnitCommand unloadAll(Unit unit, Position target, bool shiftQueueCommand = false);
  static UnitCommand rightClick(Unit unit, PositionOrUnit target, bool shiftQueueCommand = false);
  static UnitCommand haltConstruction(Unit unit);
  static UnitCommand cancelConstruction(Unit unit);
  static UnitCommand cancelAddon(Unit unit);
  static UnitCommand cancelTrain(Unit unit, int slot = -2);
  static UnitCommand cancelMorph(Unit unit);
  static UnitCommand cancelResearch(Unit unit);
  static UnitCommand cancelUpgrade(Unit unit);
  static UnitCommand useTech(Unit unit, TechType tech);
  static UnitCommand useTech(Unit unit, TechType tech, PositionOrUnit target);
  static UnitCommand placeCOP(Unit unit, TilePosition target);

  UnitCommandType getType() const;
  Unit getUnit() const;
  Unit getTarget() const;
  // In pixels; tile-based commands give the tile's top-left pixel.
  Position getTargetPosition() const;
  // In tiles; pixel-based commands give the tile holding the pixel.
  TilePosition getTargetTilePosition() const;
  // The type of Build, Build_Addon, Train and Morph; UnitTypes::None otherwise.
  UnitType getUnitType() const;
  // The tech of Research and Use_Tech*; TechTypes::None otherwise.
  TechType getTechType() const;
  // The upgrade of Upgrade; UpgradeTypes::None otherwise.
  UpgradeType getUpgradeType() const;
  // The slot of Cancel_Train_Slot; -1 otherwise.
  int getSlot() const;
  // The shift-queue flag of the commands that take one.
  bool isQueued() const;

  // Compares everything but the commanded unit.
  bool operator==(const UnitCommand& other) const;
  bool operator!=(const UnitCommand& other) const;

  Unit unit = nullptr;
  UnitCommandType type = UnitCommandTypes::Enum::None;
  Unit target = nullptr;
  int x = Positions::None.x;
  int y = Positions::None.y;
  int extra = 0;
};
} // namespace BWAPI
