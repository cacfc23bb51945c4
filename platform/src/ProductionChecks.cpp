// Checks of the commands that spend money: build, train, morph, research,
// upgrade and build addon, and the shared affordability and requirement
// test behind them.
#include "CheckSupport.h"

#include <BWAPILayer/CheckedUnit.h>
#include <BWAPILayer/ClientChecks.h>

#include <BWAPI/Player.h>

namespace BWAPI
{
using CheckSupport::accept;
using CheckSupport::begin;
using CheckSupport::isSuccessorOf;
using CheckSupport::refuse;

namespace
{
// States a unit passes through on its way to being born; nothing makes them.
bool isTransitional(UnitType type)
{
  return type == UnitTypes::Zerg_Larva || type == UnitTypes::Zerg_Egg || type == UnitTypes::Zerg_Cocoon ||
         type == UnitTypes::Zerg_Lurker_Egg;
}

// Types that may change form themselves. Whether the wanted type really comes from this one is
// settled later by canMake through builderFits.
bool canMorphFrom(UnitType type)
{
  return type == UnitTypes::Zerg_Larva || type == UnitTypes::Zerg_Hatchery || type == UnitTypes::Zerg_Lair ||
         type == UnitTypes::Zerg_Hive || type == UnitTypes::Zerg_Hydralisk || type == UnitTypes::Zerg_Mutalisk ||
         type == UnitTypes::Zerg_Creep_Colony || type == UnitTypes::Zerg_Spire;
}

// A unit that is busy with something of its own.
bool isOccupied(const UnitInterface& unit)
{
  // Idleness is demanded of buildings alone, so a worker that is moving or gathering does not
  // count as occupied.
  return unit.isConstructing() || !unit.isCompleted() || (unit.getType().isBuilding() && !unit.isIdle());
}

// One larva that can take commands is enough. The producer's own state is not looked at.
bool hasCommandableLarva(const UnitInterface& producer)
{
  for (Unit larva : producer.getLarva())
  {
    if (larva->canCommand())
      return true;
  }
  return false;
}

// A larva type ordered from its hatchery is made by one of the larvae.
bool isLarvaOrder(const UnitInterface& producer, UnitType type)
{
  return producer.getType().producesLarva() && type.whatBuilds().first == UnitTypes::Zerg_Larva;
}

bool builderFits(Player player, UnitType type, Unit builder)
{
  if (builder->getPlayer() != player)
    return refuse(Errors::Unit_Not_Owned);
  const UnitType builderType = builder->getType();
  const UnitType requiredType = type.whatBuilds().first;
  // Larva-made types name the larva as their builder, so a Hatchery would fail the type match
  // below. It is accepted here as long as it has a larva.
  if (requiredType == UnitTypes::Zerg_Larva && builderType.producesLarva())
  {
    if (builder->getLarva().empty())
      return refuse(Errors::Unit_Does_Not_Exist);
    return true;
  }
  if (builderType != requiredType)
    return refuse(Errors::Incompatible_UnitType);
  // A building holds one addon at a time, so an existing one rules out another.
  if (type.isAddon() && builder->getAddon() != nullptr)
    return refuse(Errors::Incompatible_State);
  return true;
}

// Supply in doubled units; a morph frees what the builder itself uses.
bool hasSupplyFor(Player player, UnitType type, Unit builder)
{
  const int perUnit = type.supplyRequired();
  // Types that use no supply pass even when the player is already over the limit, where the
  // comparison below would refuse them.
  if (perUnit == 0)
    return true;
  const Race race = type.getRace();
  // An egg that hatches two units must pay for both: Zerglings at 1 each need 2. For a Hydralisk
  // becoming a Lurker, 4 - 2 leaves 2 needed. Ordinary production buildings use no supply
  // themselves, so subtracting theirs changes nothing.
  int needed = perUnit * (type.isTwoUnitsInOneEgg() ? 2 : 1);
  if (builder != nullptr && builder->getType().getRace() == race)
    needed -= builder->getType().supplyRequired();
  return player->supplyTotal(race) >= player->supplyUsed(race) + needed;
}

bool hasRequirements(Player player, UnitType type)
{
  // Each entry pairs a unit type with the number needed. hasUnitTypeRequirement also accepts later
  // forms, so a Lair satisfies a need for a Hatchery.
  for (const auto& required : type.requiredUnits())
  {
    if (!player->hasUnitTypeRequirement(required.first, required.second))
      return false;
  }
  return type.requiredTech() == TechTypes::None || player->hasResearched(type.requiredTech());
}

// The unit's own morph (not one of its larvae's).
bool canMorphItself(const UnitInterface& unit)
{
  if (isOccupied(unit))
    return refuse(Errors::Unit_Busy);
  if (!canMorphFrom(unit.getType()) || unit.isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

// Stricter than isOccupied: the unit must be idle whether or not it is a building, and a lifted
// building is refused too.
bool isBusyProducer(const UnitInterface& unit)
{
  return unit.isLifted() || !unit.isIdle() || !unit.isCompleted();
}
} // namespace

namespace ClientChecks
{
// The shared test behind build, train, morph and addon orders. Checks run in a fixed order, and
// the first that fails decides the error: player, type, availability, builder, minerals, gas,
// supply, then tech. Reordering them changes which reason a caller sees when several apply.
bool canMake(Player player, UnitType type, Unit builder)
{
  accept();
  if (player == nullptr)
    return refuse(Errors::Unit_Not_Owned);
  if (isTransitional(type) || !type.isValid() || type == UnitTypes::None || type == UnitTypes::Unknown)
    return refuse(Errors::Incompatible_UnitType);
  if (!player->isUnitAvailable(type))
    return refuse(Errors::Access_Denied);
  // builderFits has already given its reason, so a plain false is enough here.
  if (builder != nullptr && !builderFits(player, type, builder))
    return false;
  // With no builder named, the question is whether the player could make the type at all, which
  // takes at least one finished unit of the building type.
  if (builder == nullptr && player->completedUnitCount(type.whatBuilds().first) == 0)
    return refuse(Errors::Unit_Does_Not_Exist);
  if (player->minerals() < type.mineralPrice())
    return refuse(Errors::Insufficient_Minerals);
  if (player->gas() < type.gasPrice())
    return refuse(Errors::Insufficient_Gas);
  if (!hasSupplyFor(player, type, builder))
    return refuse(Errors::Insufficient_Supply);
  if (!hasRequirements(player, type))
    return refuse(Errors::Insufficient_Tech);
  return true;
}

// The unit is optional: with null, the owner, type and busy tests are skipped and the player's
// state alone decides. checkCanIssueCommandType controls just the busy test, so a named unit must
// still belong to the player and suit the tech.
bool canResearch(Player player, TechType type, Unit unit, bool checkCanIssueCommandType)
{
  accept();
  if (player == nullptr)
    return refuse(Errors::Unit_Not_Owned);
  if (unit != nullptr)
  {
    if (unit->getPlayer() != player)
      return refuse(Errors::Unit_Not_Owned);
    if (!isSuccessorOf(unit->getType(), type.whatResearches()))
      return refuse(Errors::Incompatible_UnitType);
    if (checkCanIssueCommandType && isBusyProducer(*unit))
      return refuse(Errors::Unit_Busy);
  }
  // Research in progress is tested before finished research, so each gets its own error, and both
  // come ahead of the cost tests.
  if (player->isResearching(type))
    return refuse(Errors::Currently_Researching);
  if (player->hasResearched(type))
    return refuse(Errors::Already_Researched);
  if (!player->isResearchAvailable(type))
    return refuse(Errors::Access_Denied);
  if (player->minerals() < type.mineralPrice())
    return refuse(Errors::Insufficient_Minerals);
  if (player->gas() < type.gasPrice())
    return refuse(Errors::Insufficient_Gas);
  if (!player->hasUnitTypeRequirement(type.requiredUnit()))
    return refuse(Errors::Insufficient_Tech);
  return true;
}

// Follows the same pattern as canResearch, but price and requirement depend on the level being
// bought.
bool canUpgrade(Player player, UpgradeType type, Unit unit, bool checkCanIssueCommandType)
{
  accept();
  if (player == nullptr)
    return refuse(Errors::Unit_Not_Owned);
  if (unit != nullptr)
  {
    if (unit->getPlayer() != player)
      return refuse(Errors::Unit_Not_Owned);
    if (!isSuccessorOf(unit->getType(), type.whatUpgrades()))
      return refuse(Errors::Incompatible_UnitType);
    if (checkCanIssueCommandType && isBusyProducer(*unit))
      return refuse(Errors::Unit_Busy);
  }
  // Levels count from 0, so a player at level 1 is asking for level 2. With a maximum of 3, a
  // player at level 3 gets 4 here and is refused as fully upgraded.
  const int nextLevel = player->getUpgradeLevel(type) + 1;
  if (!player->hasUnitTypeRequirement(type.whatUpgrades()))
    return refuse(Errors::Unit_Does_Not_Exist);
  // Higher levels can need a further building. Where the level needs none, the None case in
  // hasUnitTypeRequirement lets it pass.
  if (!player->hasUnitTypeRequirement(type.whatsRequired(nextLevel)))
    return refuse(Errors::Insufficient_Tech);
  if (player->isUpgrading(type))
    return refuse(Errors::Currently_Upgrading);
  if (nextLevel > player->getMaxUpgradeLevel(type))
    return refuse(Errors::Fully_Upgraded);
  if (player->minerals() < type.mineralPrice(nextLevel))
    return refuse(Errors::Insufficient_Minerals);
  if (player->gas() < type.gasPrice(nextLevel))
    return refuse(Errors::Insufficient_Gas);
  return true;
}
} // namespace ClientChecks

// Asks whether the unit could take a build order at all, before a type or place is known. The
// longer overloads call this one with false because they have already run the commandability
// check.
bool CheckedUnit::canBuild(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  // A unit that is not a building must be able to break off what it is doing; buildings are held
  // to the idle test in isOccupied instead.
  if (!type.isBuilding() && !isInterruptible())
    return refuse(Errors::Unit_Busy);
  if (isOccupied(*this))
    return refuse(Errors::Unit_Busy);
  if (isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  // The Nydus Canal is the one builder that is not a worker, since it places its own exit.
  if (!type.isWorker() && type != UnitTypes::Zerg_Nydus_Canal)
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canBuild(UnitType uType, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canBuild(false))
    return false;
  if (!uType.isBuilding() || uType.isAddon())
    return refuse(Errors::Incompatible_UnitType);
  // The cast is needed because canMake takes a non-const Unit. canMake and its helpers only read
  // from the builder.
  return ClientChecks::canMake(getPlayer(), uType, const_cast<CheckedUnit*>(this));
}

bool CheckedUnit::canBuild(UnitType uType, BWAPI::TilePosition tilePos, bool checkTargetUnitType,
                           bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canBuild(false))
    return false;
  // Both flags are false because the command check and the general build check were handled above;
  // what remains is the type, its cost and its requirements.
  if (checkTargetUnitType && !canBuild(uType, false, false))
    return false;
  if (!tilePos.isValid())
    return refuse(Errors::Invalid_Tile_Position);
  // Placement comes last, after the type checks and the bounds test on the tile. The final true
  // asks that the ground be explored.
  if (!BroodwarPtr->canBuildHere(tilePos, uType, const_cast<CheckedUnit*>(this), true))
    return false;
  return accept();
}

bool CheckedUnit::canBuildAddon(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The building must stand on the ground and be idle, so a running production queue blocks an
  // addon, although it does not block more training.
  if (isConstructing() || !isCompleted() || isLifted() || !isIdle())
    return refuse(Errors::Unit_Busy);
  if (getAddon() != nullptr)
    return refuse(Errors::Incompatible_State);
  if (!getType().canBuildAddon())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canBuildAddon(UnitType uType, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canBuildAddon(false))
    return false;
  // The mirror of canBuild, which refuses addons; between them a type is accepted by one at most.
  if (!uType.isAddon())
    return refuse(Errors::Incompatible_UnitType);
  return ClientChecks::canMake(getPlayer(), uType, const_cast<CheckedUnit*>(this));
}

bool CheckedUnit::canTrain(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  const UnitType type = getType();
  // Larva producers leave this function here. The larva does the work, so the building's own
  // activity is not examined and one commandable larva settles the answer.
  if (type.producesLarva())
  {
    if (hasCommandableLarva(*this))
      return accept();
    return refuse(Errors::Unit_Does_Not_Exist);
  }
  // Idleness is not required, so a building that is already training is not refused for that.
  if (isConstructing() || !isCompleted() || isLifted())
    return refuse(Errors::Unit_Busy);
  // Carriers and Reavers are named because they make Interceptors and Scarabs without being
  // production buildings.
  if (!type.canProduce() && type != UnitTypes::Protoss_Carrier && type != UnitTypes::Protoss_Reaver)
    return refuse(Errors::Incompatible_UnitType);
  if (isHallucination())
    return refuse(Errors::Incompatible_UnitType);
  return true;
}

bool CheckedUnit::canTrain(UnitType uType, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (checkCanIssueCommandType && !canTrain(false))
    return false;
  if (uType.isBuilding() && uType.whatBuilds().first != UnitTypes::Zerg_Larva)
    return refuse(Errors::Incompatible_UnitType);
  return ClientChecks::canMake(getPlayer(), uType, const_cast<CheckedUnit*>(this));
}

// A hatchery can morph itself when idle, or any larva type through a larva.
bool CheckedUnit::canMorph(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Larvae are tried first, so a Hatchery that is busy itself can still pass through one of them.
  if (getType().producesLarva() && hasCommandableLarva(*this))
    return accept();
  return canMorphItself(*this);
}

bool CheckedUnit::canMorph(UnitType uType, bool checkCanIssueCommandType, bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // The wanted type decides who morphs: a Zergling ordered at a Hatchery needs a larva, while a
  // Lair ordered there is the Hatchery's own morph and needs it to be free. The larva test runs
  // even when checkCanIssueCommandType is false.
  if (isLarvaOrder(*this, uType))
  {
    if (!hasCommandableLarva(*this))
      return refuse(Errors::Unit_Does_Not_Exist);
  }
  else if (checkCanIssueCommandType && !canMorphItself(*this))
  {
    return false;
  }
  return ClientChecks::canMake(getPlayer(), uType, const_cast<CheckedUnit*>(this));
}

bool CheckedUnit::canResearch(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  // Says just that the unit is free to start; whether it suits a given tech is left to the
  // overload that takes one.
  if (isBusyProducer(*this))
    return refuse(Errors::Unit_Busy);
  return true;
}

bool CheckedUnit::canResearch(TechType type, bool checkCanIssueCommandType) const
{
  // This overload has no flag for skipping the commandability check, so it passes true.
  if (!begin(*this, true))
    return false;
  return ClientChecks::canResearch(getPlayer(), type, const_cast<CheckedUnit*>(this), checkCanIssueCommandType);
}

// As with research, this tests availability alone. The typed overload adds the building match,
// level, requirements and cost.
bool CheckedUnit::canUpgrade(bool checkCommandibility) const
{
  if (!begin(*this, checkCommandibility))
    return false;
  if (isBusyProducer(*this))
    return refuse(Errors::Unit_Busy);
  return true;
}

bool CheckedUnit::canUpgrade(UpgradeType type, bool checkCanIssueCommandType) const
{
  if (!begin(*this, true))
    return false;
  return ClientChecks::canUpgrade(getPlayer(), type, const_cast<CheckedUnit*>(this), checkCanIssueCommandType);
}
} // namespace BWAPI
