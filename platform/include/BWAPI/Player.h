#pragma once
// A player of the game as one module sees it. Counts, resources and
// supply of other players are only what that module may know.

#include <BWAPI/Color.h>
#include <BWAPI/Filters.h>
#include <BWAPI/Interface.h>
#include <BWAPI/PlayerType.h>
#include <BWAPI/Position.h>
#include <BWAPI/Race.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#include <string>

namespace BWAPI
{
class Unitset;
class ForceInterface;
typedef ForceInterface* Force;

class PlayerInterface;
typedef PlayerInterface* Player;

class PlayerInterface : public Interface<PlayerInterface>
{
protected:
  virtual ~PlayerInterface() {}

public:
  virtual int getID() const = 0;
  virtual std::string getName() const = 0;
  virtual const Unitset& getUnits() const = 0;
  virtual Race getRace() const = 0;
  virtual PlayerType getType() const = 0;
  virtual Force getForce() const = 0;
  virtual bool isAlly(const Player player) const = 0;
  virtual bool isEnemy(const Player player) const = 0;
  virtual bool isNeutral() const = 0;
  virtual TilePosition getStartLocation() const = 0;
  virtual bool isVictorious() const = 0;
  virtual bool isDefeated() const = 0;
  virtual bool leftGame() const = 0;
  virtual int minerals() const = 0;
  virtual int gas() const = 0;
  virtual int gatheredMinerals() const = 0;
  virtual int gatheredGas() const = 0;
  virtual int repairedMinerals() const = 0;
  virtual int repairedGas() const = 0;
  virtual int refundedMinerals() const = 0;
  virtual int refundedGas() const = 0;
  virtual int spentMinerals() const = 0;
  virtual int spentGas() const = 0;
  // Doubled units (a Drone needs 2); Races::None means the player's own race.
  virtual int supplyTotal(Race race = Races::None) const = 0;
  virtual int supplyUsed(Race race = Races::None) const = 0;
  virtual int allUnitCount(UnitType unit = UnitTypes::AllUnits) const = 0;
  virtual int visibleUnitCount(UnitType unit = UnitTypes::AllUnits) const = 0;
  virtual int completedUnitCount(UnitType unit = UnitTypes::AllUnits) const = 0;
  int incompleteUnitCount(UnitType unit = UnitTypes::AllUnits) const;
  virtual int deadUnitCount(UnitType unit = UnitTypes::AllUnits) const = 0;
  virtual int killedUnitCount(UnitType unit = UnitTypes::AllUnits) const = 0;
  virtual int getUpgradeLevel(UpgradeType upgrade) const = 0;
  virtual bool hasResearched(TechType tech) const = 0;
  virtual bool isResearching(TechType tech) const = 0;
  virtual bool isUpgrading(UpgradeType upgrade) const = 0;
  virtual BWAPI::Color getColor() const = 0;
  // The text control byte that writes in this player's colour.
  char getTextColor() const;
  // Type values with this player's upgrades applied.
  int maxEnergy(UnitType unit) const;
  double topSpeed(UnitType unit) const;
  int weaponMaxRange(WeaponType weapon) const;
  int sightRange(UnitType unit) const;
  int weaponDamageCooldown(UnitType unit) const;
  int armor(UnitType unit) const;
  int damage(WeaponType wpn) const;
  virtual int getUnitScore() const = 0;
  virtual int getKillScore() const = 0;
  virtual int getBuildingScore() const = 0;
  virtual int getRazingScore() const = 0;
  virtual int getCustomScore() const = 0;
  virtual bool isObserver() const = 0;
  virtual int getMaxUpgradeLevel(UpgradeType upgrade) const = 0;
  virtual bool isResearchAvailable(TechType tech) const = 0;
  virtual bool isUnitAvailable(UnitType unit) const = 0;
  // Enough completed units of the type; a Lair or Hive also counts as a
  // Hatchery, a Hive as a Lair and a Greater Spire as a Spire, complete or not.
  bool hasUnitTypeRequirement(UnitType unit, int amount = 1) const;
};
} // namespace BWAPI
