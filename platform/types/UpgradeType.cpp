/*
 * Exposes upgrade data from generated rows, with costs and times worked out per level. Prices and
 * upgrade time share one formula fed by a base and a factor column, while the required unit has a
 * separate column for each of three levels. The set of users is expanded from the id pool once and
 * returned by reference.
 */
#include <BWAPI/UpgradeType.h>

#include "TypeTables.h"

#include <algorithm>

namespace BWAPI
{
  using namespace quorl::typedata;

  namespace
  {
    const UpgradeTypeRow &row(int id) { return upgradeTypeRows[id]; }

    // The first level costs the base; every further level adds the factor.
    int atLevel(int base, int factor, int level) { return base + std::max(0, level - 1) * factor; }
  }

  template <>
  const std::string &Type<UpgradeType, UpgradeTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(upgradeTypeRows);
    return names[static_cast<size_t>(id)];
  }

  Race UpgradeType::getRace() const { return row(tid).race; }

  int UpgradeType::mineralPrice(int level) const
  {
    // With a base of 100 and a factor of 75, level 1 costs 100, level 2 costs 175 and level 3
    // costs 250. Level 0 or below gives the base price, and the level is not capped at maxRepeats.
    return atLevel(row(tid).mineralPrice, row(tid).mineralPriceFactor, level);
  }

  int UpgradeType::mineralPriceFactor() const { return row(tid).mineralPriceFactor; }

  int UpgradeType::gasPrice(int level) const { return atLevel(row(tid).gasPrice, row(tid).gasPriceFactor, level); }

  int UpgradeType::gasPriceFactor() const { return row(tid).gasPriceFactor; }

  int UpgradeType::upgradeTime(int level) const
  {
    return atLevel(row(tid).upgradeTime, row(tid).upgradeTimeFactor, level);
  }

  int UpgradeType::upgradeTimeFactor() const { return row(tid).upgradeTimeFactor; }
  int UpgradeType::maxRepeats() const { return row(tid).maxRepeats; }
  UnitType UpgradeType::whatUpgrades() const { return row(tid).whatUpgrades; }

  UnitType UpgradeType::whatsRequired(int level) const
  {
    // Levels are counted from 1, and any level outside 1 to 3 reports None, the same as having no
    // requirement. A fourth level would need both a new column and a new case.
    switch (level)
    {
    case 1:
      return row(tid).whatsRequired1;
    case 2:
      return row(tid).whatsRequired2;
    case 3:
      return row(tid).whatsRequired3;
    default:
      return UnitTypes::None;
    }
  }

  const UnitType::set &UpgradeType::whatUses() const
  {
    static const auto sets = setsPerRow<UnitType>(upgradeTypeRows, &UpgradeTypeRow::whatUses, upgradeTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  namespace UpgradeTypes
  {
    const UpgradeType::set &allUpgradeTypes()
    {
      static const UpgradeType::set all =
          idsWhere<UpgradeType>(upgradeTypeRows, &UpgradeTypeRow::inAllUpgradeTypes);
      return all;
    }
  }
}
