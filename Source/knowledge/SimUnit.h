#pragma once
// One unit of the combat simulation: a coarse fighter built from a
// UnitRecord, with hit points and shields in 1/256 units and weapon ranges
// stored squared, so that a step needs only integer distances.

#include <BWAPI.h>

#include <map>

class UnitRecord;

// Hit points and shields per whole point.
constexpr int simHealthScale = 256;

// A player's upgrade levels by upgrade type; a missing type counts as level 0.
using UpgradeLevels = std::map<BWAPI::UpgradeType, int>;

struct SimUnit
{
  int x = 0;
  int y = 0;
  int health = 0;
  int maxHealth = 0;
  int armor = 0;
  int shields = 0;
  int maxShields = 0;
  int shieldArmor = 0;
  // Pixels per step.
  float speed = 0.0f;
  float speedSquared = 0.0f;
  bool flying = false;
  int elevation = 0;
  int groundDamage = 0;
  int groundCooldown = 0;
  int groundMaxRange = 0;
  int groundMinRange = 0;
  BWAPI::DamageType groundDamageType = BWAPI::DamageTypes::None;
  int airDamage = 0;
  int airCooldown = 0;
  int airMaxRange = 0;
  int airMinRange = 0;
  BWAPI::DamageType airDamageType = BWAPI::DamageTypes::None;
  BWAPI::UnitType unitType = BWAPI::UnitTypes::None;
  BWAPI::UnitSizeType unitSize = BWAPI::UnitSizeTypes::None;
  bool isOrganic = false;
  bool healedThisStep = false;
  // Marines a dying bunker releases.
  int bunkerMarines = 0;
  // Steps until the next attack.
  int cooldownRemaining = 0;
  // Non-owning; valid only while the ledger it came from is unchanged.
  UnitRecord* record = nullptr;
  // The record's stockValue when the unit was built. stillSim is read on the
  // next frame, after its ledgers may have dropped or moved the records, so
  // the production planner prices its units from this copy.
  int stockValue = 0;
};

int upgradeLevel(const UpgradeLevels& levels, BWAPI::UpgradeType upgrade);

// A simulation unit of the record's type, health and state at the position,
// with the weapons, armor, speed and ranges the upgrade levels give it.
SimUnit buildSimUnit(const UnitRecord& record, BWAPI::Position position, const UpgradeLevels& levels);

// What the unit is still worth: its record's stockValue scaled by the health
// and shields it has left; 0 for a type without hit points or shields.
int survivingValue(const SimUnit& unit);
