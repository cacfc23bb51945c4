/*
 * Treats a set of units as one: it averages their positions, merges the units attached to them,
 * searches around their centre and gives them orders. Each order method builds a UnitCommand with
 * a null commanded unit and passes it to issueCommand, which sends it to the game together with
 * the whole set. The searches and issueCommand need BroodwarPtr, and without a game they return an
 * empty set, null or false. Members are dereferenced directly, so a set must hold no null units
 * when its units are queried.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Unit.h>
#include <BWAPI/UnitCommand.h>
#include <BWAPI/Unitset.h>

namespace BWAPI
{
const Unitset Unitset::none;

// Averages only the units that exist, using whole-number division. Units at (100, 200) and (301,
// 400) sum to (401, 600), which gives (200, 300).
Position Unitset::getPosition() const
{
  Position sum(0, 0);
  int count = 0;
  for (Unit u : *this)
  {
    // Skipped units must be left out of both the sum and the count; counting them would drag the
    // average towards (0, 0).
    if (!u->exists())
      continue;
    sum += u->getPosition();
    ++count;
  }
  // With an empty set, or one whose units no longer exist, count stays 0. Returning
  // Positions::Invalid avoids dividing by zero and lets the searches below detect the case with
  // isValid.
  return count > 0 ? sum / count : Positions::Invalid;
}

Unitset Unitset::getLoadedUnits() const
{
  Unitset loaded;
  for (Unit u : *this)
  {
    // Kept in a local so that begin() and end() belong to the same set object. Inserting into a
    // set also keeps a unit from appearing twice.
    const Unitset inside = u->getLoadedUnits();
    loaded.insert(inside.begin(), inside.end());
  }
  return loaded;
}

Unitset Unitset::getInterceptors() const
{
  Unitset interceptors;
  for (Unit u : *this)
  {
    const Unitset owned = u->getInterceptors();
    interceptors.insert(owned.begin(), owned.end());
  }
  return interceptors;
}

Unitset Unitset::getLarva() const
{
  Unitset larvae;
  for (Unit u : *this)
  {
    const Unitset spawned = u->getLarva();
    larvae.insert(spawned.begin(), spawned.end());
  }
  return larvae;
}

// Gives each unit the same pointer, not a copy of what it points to, so a change to that data is
// seen through all of them. The method is const because only the units change, not the membership.
void Unitset::setClientInfo(void* clientInfo, int index) const
{
  for (Unit u : *this)
    u->setClientInfo(clientInfo, index);
}

void Unitset::setClientInfo(int clientInfo, int index) const
{
  for (Unit u : *this)
    u->setClientInfo(clientInfo, index);
}

// The radius is measured from the average position, not from each member, so a widely spread set
// can miss units close to its outer members. Members of the set are not filtered out here; pred
// has to do that if needed.
Unitset Unitset::getUnitsInRadius(int radius, const UnitFilter& pred) const
{
  const Position center = getPosition();
  if (BroodwarPtr == nullptr || !center.isValid())
    return Unitset();
  return BroodwarPtr->getUnitsInRadius(center, radius, pred);
}

Unit Unitset::getClosestUnit(const UnitFilter& pred, int radius) const
{
  const Position center = getPosition();
  // A set without existing units has no centre, so the answer is null, the same as when there is
  // no game. Callers must test the result before using it.
  if (BroodwarPtr == nullptr || !center.isValid())
    return nullptr;
  return BroodwarPtr->getClosestUnit(center, pred, radius);
}

// Makes one call for the whole set, so the single bool stands for the group and does not tell
// which units took the order. The null test comes first, so without a game nothing is called.
bool Unitset::issueCommand(UnitCommand command) const
{
  return BroodwarPtr != nullptr && BroodwarPtr->issueCommand(*this, command);
}

bool Unitset::attack(PositionOrUnit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::attack(nullptr, target, shiftQueueCommand));
}

bool Unitset::build(UnitType type, TilePosition target) const
{
  // As for a single unit, a missing tile turns the order into training, here for the whole set.
  if (target == TilePositions::None)
    return train(type);
  return issueCommand(UnitCommand::build(nullptr, target, type));
}

bool Unitset::buildAddon(UnitType type) const
{
  return issueCommand(UnitCommand::buildAddon(nullptr, type));
}

bool Unitset::train(UnitType type) const
{
  return issueCommand(UnitCommand::train(nullptr, type));
}

bool Unitset::morph(UnitType type) const
{
  return issueCommand(UnitCommand::morph(nullptr, type));
}

bool Unitset::setRallyPoint(PositionOrUnit target) const
{
  return issueCommand(UnitCommand::setRallyPoint(nullptr, target));
}

bool Unitset::move(Position target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::move(nullptr, target, shiftQueueCommand));
}

bool Unitset::patrol(Position target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::patrol(nullptr, target, shiftQueueCommand));
}

bool Unitset::holdPosition(bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::holdPosition(nullptr, shiftQueueCommand));
}

bool Unitset::stop(bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::stop(nullptr, shiftQueueCommand));
}

bool Unitset::follow(Unit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::follow(nullptr, target, shiftQueueCommand));
}

bool Unitset::gather(Unit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::gather(nullptr, target, shiftQueueCommand));
}

bool Unitset::returnCargo(bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::returnCargo(nullptr, shiftQueueCommand));
}

bool Unitset::repair(Unit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::repair(nullptr, target, shiftQueueCommand));
}

bool Unitset::burrow() const
{
  return issueCommand(UnitCommand::burrow(nullptr));
}

bool Unitset::unburrow() const
{
  return issueCommand(UnitCommand::unburrow(nullptr));
}

bool Unitset::cloak() const
{
  return issueCommand(UnitCommand::cloak(nullptr));
}

bool Unitset::decloak() const
{
  return issueCommand(UnitCommand::decloak(nullptr));
}

bool Unitset::siege() const
{
  return issueCommand(UnitCommand::siege(nullptr));
}

bool Unitset::unsiege() const
{
  return issueCommand(UnitCommand::unsiege(nullptr));
}

bool Unitset::lift() const
{
  return issueCommand(UnitCommand::lift(nullptr));
}

bool Unitset::load(Unit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::load(nullptr, target, shiftQueueCommand));
}

bool Unitset::unloadAll(bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::unloadAll(nullptr, shiftQueueCommand));
}

bool Unitset::unloadAll(Position target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::unloadAll(nullptr, target, shiftQueueCommand));
}

bool Unitset::rightClick(PositionOrUnit target, bool shiftQueueCommand) const
{
  return issueCommand(UnitCommand::rightClick(nullptr, target, shiftQueueCommand));
}

bool Unitset::haltConstruction() const
{
  return issueCommand(UnitCommand::haltConstruction(nullptr));
}

bool Unitset::cancelConstruction() const
{
  return issueCommand(UnitCommand::cancelConstruction(nullptr));
}

bool Unitset::cancelAddon() const
{
  return issueCommand(UnitCommand::cancelAddon(nullptr));
}

// The same slot number goes out for the whole set; a negative one becomes Cancel_Train without a
// slot.
bool Unitset::cancelTrain(int slot) const
{
  return issueCommand(UnitCommand::cancelTrain(nullptr, slot));
}

bool Unitset::cancelMorph() const
{
  return issueCommand(UnitCommand::cancelMorph(nullptr));
}

bool Unitset::cancelResearch() const
{
  return issueCommand(UnitCommand::cancelResearch(nullptr));
}

bool Unitset::cancelUpgrade() const
{
  return issueCommand(UnitCommand::cancelUpgrade(nullptr));
}

// A null unit target gives the untargeted Use_Tech command. The null first argument is the
// commanded unit, not the target.
bool Unitset::useTech(TechType tech, PositionOrUnit target) const
{
  return issueCommand(UnitCommand::useTech(nullptr, tech, target));
}
} // namespace BWAPI
