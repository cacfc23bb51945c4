/*
 * Answers questions about a unit type's fixed properties from a generated table with one row per
 * id. Plain values are read from the row on each call, whereas sets and requirement maps are
 * expanded from spans into one shared integer pool, once for all types, and returned by reference.
 * The largest unit dimensions are found by scanning the set of all unit types and are then cached.
 * Nothing here depends on a player or on game state.
 */
#include <BWAPI/UnitType.h>

#include "TypeTables.h"

#include <BWAPI/Position.h>
#include <BWAPI/Race.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitSizeType.h>
#include <BWAPI/UpgradeType.h>
#include <BWAPI/WeaponType.h>

#include <algorithm>

namespace BWAPI
{
  using namespace quorl::typedata;

  namespace
  {
    // Shared by the getters below. The id is used as the index unchecked, so the table needs a row
    // for each id a UnitType can hold, including special values such as None and Unknown.
    const UnitTypeRow &row(int id) { return unitTypeRows[id]; }

    // Builds one map per row, in row order, so that a unit type's id indexes the result. Types
    // without requirements get an empty map rather than being skipped, which would shift every
    // later entry.
    std::vector<std::map<UnitType, int>> makeRequiredUnits()
    {
      std::vector<std::map<UnitType, int>> result;
      result.reserve(unitTypeCount);
      for (const UnitTypeRow &unit : unitTypeRows)
      {
        std::map<UnitType, int> required;
        for (int i = 0; i < unit.requiredUnits.count; ++i)
        {
          // Here the span counts pairs, not single integers: each requirement takes two pool
          // slots, the unit id and then the amount. With offset 10 and count 2 the pairs are read
          // from slots 10 and 11, then 12 and 13. The other spans of this table hold one id per
          // slot, so setsPerRow can't read this one.
          const int at = unit.requiredUnits.offset + 2 * i;
          // If a row listed the same unit twice, emplace would keep the first amount and ignore
          // the second; amounts are not added up.
          required.emplace(UnitType(unitTypePool[at]), unitTypePool[at + 1]);
        }
        // The map is local to this pass of the loop, so it can be moved instead of copied.
        result.push_back(std::move(required));
      }
      return result;
    }
  }

  template <>
  const std::string &Type<UnitType, UnitTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(unitTypeRows);
    return names[static_cast<size_t>(id)];
  }

  Race UnitType::getRace() const { return row(tid).race; }

  const std::pair<UnitType, int> UnitType::whatBuilds() const
  {
    // The builder is converted explicitly so that make_pair yields a UnitType whatever the
    // column's own type is.
    return std::make_pair(UnitType(row(tid).whatBuilds), row(tid).whatBuildsCount);
  }

  const std::map<UnitType, int> &UnitType::requiredUnits() const
  {
    // Expanded for all types on the first call; later calls only index the vector, and the
    // returned reference stays valid until program exit.
    static const std::vector<std::map<UnitType, int>> required = makeRequiredUnits();
    return required[static_cast<size_t>(tid)];
  }

  TechType UnitType::requiredTech() const { return row(tid).requiredTech; }
  TechType UnitType::cloakingTech() const { return row(tid).cloakingTech; }

  const SetContainer<TechType> &UnitType::abilities() const
  {
    // The pool is plain integers shared by several columns, so the template argument alone decides
    // what the ids mean. It must match the column: reading abilities as another type would still
    // compile but give the wrong set.
    static const auto sets = setsPerRow<TechType>(unitTypeRows, &UnitTypeRow::abilities, unitTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  const SetContainer<UpgradeType> &UnitType::upgrades() const
  {
    static const auto sets = setsPerRow<UpgradeType>(unitTypeRows, &UnitTypeRow::upgrades, unitTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  UpgradeType UnitType::armorUpgrade() const { return row(tid).armorUpgrade; }

  // These are the table's base values; the getters take no player, so upgrades can't be reflected
  // in them.
  int UnitType::maxHitPoints() const { return row(tid).maxHitPoints; }
  int UnitType::maxShields() const { return row(tid).maxShields; }
  int UnitType::maxEnergy() const { return row(tid).maxEnergy; }
  int UnitType::armor() const { return row(tid).armor; }
  int UnitType::mineralPrice() const { return row(tid).mineralPrice; }
  int UnitType::gasPrice() const { return row(tid).gasPrice; }
  int UnitType::buildTime() const { return row(tid).buildTime; }
  int UnitType::supplyRequired() const { return row(tid).supplyRequired; }
  int UnitType::supplyProvided() const { return row(tid).supplyProvided; }
  int UnitType::spaceRequired() const { return row(tid).spaceRequired; }
  int UnitType::spaceProvided() const { return row(tid).spaceProvided; }
  int UnitType::buildScore() const { return row(tid).buildScore; }
  int UnitType::destroyScore() const { return row(tid).destroyScore; }
  UnitSizeType UnitType::size() const { return row(tid).size; }

  int UnitType::tileWidth() const { return row(tid).tileWidth; }
  int UnitType::tileHeight() const { return row(tid).tileHeight; }
  TilePosition UnitType::tileSize() const { return TilePosition(tileWidth(), tileHeight()); }
  int UnitType::dimensionLeft() const { return row(tid).dimensionLeft; }
  int UnitType::dimensionUp() const { return row(tid).dimensionUp; }
  int UnitType::dimensionRight() const { return row(tid).dimensionRight; }
  int UnitType::dimensionDown() const { return row(tid).dimensionDown; }
  // Width and height are columns of their own, not sums of the four dimensions above, so changes
  // to the row data have to keep them consistent.
  int UnitType::width() const { return row(tid).width; }
  int UnitType::height() const { return row(tid).height; }
  int UnitType::seekRange() const { return row(tid).seekRange; }
  int UnitType::sightRange() const { return row(tid).sightRange; }

  WeaponType UnitType::groundWeapon() const { return row(tid).groundWeapon; }
  int UnitType::maxGroundHits() const { return row(tid).maxGroundHits; }
  WeaponType UnitType::airWeapon() const { return row(tid).airWeapon; }
  int UnitType::maxAirHits() const { return row(tid).maxAirHits; }
  double UnitType::topSpeed() const { return row(tid).topSpeed; }
  int UnitType::acceleration() const { return row(tid).acceleration; }
  int UnitType::haltDistance() const { return row(tid).haltDistance; }
  int UnitType::turnRadius() const { return row(tid).turnRadius; }

  bool UnitType::canProduce() const { return row(tid).canProduce; }
  // A stored flag, not a conclusion drawn from the weapon columns. The same goes for the other
  // yes-or-no properties below: isFlyingBuilding, for example, doesn't combine isFlyer and
  // isBuilding.
  bool UnitType::canAttack() const { return row(tid).canAttack; }
  bool UnitType::canMove() const { return row(tid).canMove; }
  bool UnitType::isFlyer() const { return row(tid).isFlyer; }
  bool UnitType::regeneratesHP() const { return row(tid).regeneratesHP; }
  bool UnitType::isSpellcaster() const { return row(tid).isSpellcaster; }
  bool UnitType::hasPermanentCloak() const { return row(tid).hasPermanentCloak; }
  bool UnitType::isInvincible() const { return row(tid).isInvincible; }
  bool UnitType::isOrganic() const { return row(tid).isOrganic; }
  bool UnitType::isMechanical() const { return row(tid).isMechanical; }
  bool UnitType::isRobotic() const { return row(tid).isRobotic; }
  bool UnitType::isDetector() const { return row(tid).isDetector; }
  bool UnitType::isResourceContainer() const { return row(tid).isResourceContainer; }
  bool UnitType::isResourceDepot() const { return row(tid).isResourceDepot; }
  bool UnitType::isRefinery() const { return row(tid).isRefinery; }
  bool UnitType::isWorker() const { return row(tid).isWorker; }
  bool UnitType::requiresPsi() const { return row(tid).requiresPsi; }
  bool UnitType::requiresCreep() const { return row(tid).requiresCreep; }
  bool UnitType::isTwoUnitsInOneEgg() const { return row(tid).isTwoUnitsInOneEgg; }
  bool UnitType::isBurrowable() const { return row(tid).isBurrowable; }
  bool UnitType::isCloakable() const { return row(tid).isCloakable; }
  bool UnitType::isBuilding() const { return row(tid).isBuilding; }
  bool UnitType::isAddon() const { return row(tid).isAddon; }
  bool UnitType::isFlyingBuilding() const { return row(tid).isFlyingBuilding; }
  bool UnitType::isNeutral() const { return row(tid).isNeutral; }
  bool UnitType::isHero() const { return row(tid).isHero; }
  bool UnitType::isPowerup() const { return row(tid).isPowerup; }
  bool UnitType::isBeacon() const { return row(tid).isBeacon; }
  bool UnitType::isFlagBeacon() const { return row(tid).isFlagBeacon; }
  bool UnitType::isSpecialBuilding() const { return row(tid).isSpecialBuilding; }
  bool UnitType::isSpell() const { return row(tid).isSpell; }
  bool UnitType::producesCreep() const { return row(tid).producesCreep; }
  bool UnitType::producesLarva() const { return row(tid).producesLarva; }
  bool UnitType::isMineralField() const { return row(tid).isMineralField; }
  bool UnitType::isCritter() const { return row(tid).isCritter; }
  bool UnitType::canBuildAddon() const { return row(tid).canBuildAddon; }

  const UnitType::set &UnitType::buildsWhat() const
  {
    // Uses the same pool as abilities and upgrades, but through this column's own span, with the
    // ids read as unit types.
    static const auto sets = setsPerRow<UnitType>(unitTypeRows, &UnitTypeRow::buildsWhat, unitTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  const SetContainer<TechType> &UnitType::researchesWhat() const
  {
    static const auto sets = setsPerRow<TechType>(unitTypeRows, &UnitTypeRow::researchesWhat, unitTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  const SetContainer<UpgradeType> &UnitType::upgradesWhat() const
  {
    static const auto sets = setsPerRow<UpgradeType>(unitTypeRows, &UnitTypeRow::upgradesWhat, unitTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  namespace UnitTypes
  {
    namespace
    {
      // Takes a pointer to a getter so that width and height share one scan. Only types in
      // allUnitTypes count, so a row without that flag can't raise the maximum. Starting from 0
      // means an empty set yields 0.
      template <class Extent>
      int largestOverAllTypes(Extent extent)
      {
        int largest = 0;
        for (const UnitType type : allUnitTypes())
          largest = std::max(largest, (type.*extent)());
        return largest;
      }
    }

    int maxUnitWidth()
    {
      // The scan runs once, and since the table is fixed the result can't go stale. The first call
      // also triggers the building of allUnitTypes if nothing has used it yet.
      static const int width = largestOverAllTypes(&UnitType::width);
      return width;
    }

    int maxUnitHeight()
    {
      static const int height = largestOverAllTypes(&UnitType::height);
      return height;
    }

    const UnitType::set &allUnitTypes()
    {
      static const UnitType::set all = idsWhere<UnitType>(unitTypeRows, &UnitTypeRow::inAllUnitTypes);
      return all;
    }

    // Selected by a flag separate from the one behind allUnitTypes, so a row's membership in one
    // set says nothing about the other, and the size scans above don't consult this one.
    const UnitType::set &allMacroTypes()
    {
      static const UnitType::set macro = idsWhere<UnitType>(unitTypeRows, &UnitTypeRow::inAllMacroTypes);
      return macro;
    }
  }
}
