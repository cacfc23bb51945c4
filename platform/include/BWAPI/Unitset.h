#pragma once
// A hashed set of unit handles with group queries and group commands.
// Iteration order follows the handles' hashes and is unspecified.

#include <BWAPI/Filters.h>
#include <BWAPI/Position.h>
#include <BWAPI/PositionUnit.h>
#include <BWAPI/SetContainer.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>

#include <functional>

namespace BWAPI
{
class UnitCommand;

class Unitset : public SetContainer<BWAPI::Unit, std::hash<void*>>
{
public:
  static const Unitset none;

  // Mean position of the members that exist; Positions::Invalid when none does.
  Position getPosition() const;
  Unitset getLoadedUnits() const;
  Unitset getInterceptors() const;
  Unitset getLarva() const;
  void setClientInfo(void* clientInfo = nullptr, int index = 0) const;
  void setClientInfo(int clientInfo = 0, int index = 0) const;
  // Units within `radius` of the set's mean position.
  Unitset getUnitsInRadius(int radius, const UnitFilter& pred = nullptr) const;
  Unit getClosestUnit(const UnitFilter& pred = nullptr, int radius = 999999) const;

  // The command's own unit is ignored: every member gets it.
  bool issueCommand(UnitCommand command) const;
  bool attack(PositionOrUnit target, bool shiftQueueCommand = false) const;
  bool build(UnitType type, TilePosition target = TilePositions::None) const;
  bool buildAddon(UnitType type) const;
  bool train(UnitType type) const;
  bool morph(UnitType type) const;
  bool setRallyPoint(PositionOrUnit target) const;
  bool move(Position target, bool shiftQueueCommand = false) const;
  bool patrol(Position target, bool shiftQueueCommand = false) const;
  bool holdPosition(bool shiftQueueCommand = false) const;
  bool stop(bool shiftQueueCommand = false) const;
  bool follow(Unit target, bool shiftQueueCommand = false) const;
  bool gather(Unit target, bool shiftQueueCommand = false) const;
  bool returnCargo(bool shiftQueueCommand = false) const;
  bool repair(Unit target, bool shiftQueueCommand = false) const;
  bool burrow() const;
  bool unburrow() const;
  bool cloak() const;
  bool decloak() const;
  bool siege() const;
  bool unsiege() const;
  bool lift() const;
  bool load(Unit target, bool shiftQueueCommand = false) const;
  bool unloadAll(bool shiftQueueCommand = false) const;
  bool unloadAll(Position target, bool shiftQueueCommand = false) const;
  bool rightClick(PositionOrUnit target, bool shiftQueueCommand = false) const;
  bool haltConstruction() const;
  bool cancelConstruction() const;
  bool cancelAddon() const;
  bool cancelTrain(int slot = -2) const;
  bool cancelMorph() const;
  bool cancelResearch() const;
  bool cancelUpgrade() const;
  bool useTech(TechType tech, PositionOrUnit target = nullptr) const;
};
} // namespace BWAPI
