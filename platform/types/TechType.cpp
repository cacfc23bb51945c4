/*
 * Exposes the fixed data of each tech type from generated rows. Single values are read from the
 * row on each call; the set of users is expanded from a span into a shared id pool, once for the
 * whole table, so that it can be returned by reference.
 */
#include <BWAPI/TechType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  namespace
  {
    const TechTypeRow &row(int id) { return techTypeRows[id]; }
  }

  template <>
  const std::string &Type<TechType, TechTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(techTypeRows);
    return names[static_cast<size_t>(id)];
  }

  Race TechType::getRace() const { return row(tid).race; }
  int TechType::mineralPrice() const { return row(tid).mineralPrice; }
  int TechType::gasPrice() const { return row(tid).gasPrice; }
  int TechType::researchTime() const { return row(tid).researchTime; }
  int TechType::energyCost() const { return row(tid).energyCost; }
  UnitType TechType::whatResearches() const { return row(tid).whatResearches; }
  WeaponType TechType::getWeapon() const { return row(tid).weapon; }
  bool TechType::targetsUnit() const { return row(tid).targetsUnit; }
  bool TechType::targetsPosition() const { return row(tid).targetsPosition; }

  const UnitType::set &TechType::whatUses() const
  {
    // The first call builds the sets for every tech, not just this one. They are stored in row
    // order, so the id finds its own set, and a row with an empty span still gets an empty set to
    // keep the indices aligned.
    static const auto sets = setsPerRow<UnitType>(techTypeRows, &TechTypeRow::whatUses, techTypePool);
    return sets[static_cast<size_t>(tid)];
  }

  Order TechType::getOrder() const { return row(tid).order; }
  UnitType TechType::requiredUnit() const { return row(tid).requiredUnit; }

  namespace TechTypes
  {
    const TechType::set &allTechTypes()
    {
      static const TechType::set all = idsWhere<TechType>(techTypeRows, &TechTypeRow::inAllTechTypes);
      return all;
    }
  }
}
