/*
 * Answers what each race uses for its basic roles by reading one generated row per race. The
 * getters go through a shared row lookup, while names and the race set are built once from the
 * same table.
 */
#include <BWAPI/Race.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  namespace
  {
    // No range check here: the id must be a valid row index.
    const RaceRow &row(int id) { return raceRows[id]; }
  }

  template <>
  const std::string &Type<Race, Races::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(raceRows);
    return names[static_cast<size_t>(id)];
  }

  UnitType Race::getWorker() const { return row(tid).worker; }
  UnitType Race::getCenter() const { return row(tid).center; }
  UnitType Race::getRefinery() const { return row(tid).refinery; }
  UnitType Race::getTransport() const { return row(tid).transport; }
  UnitType Race::getSupplyProvider() const { return row(tid).supplyProvider; }

  namespace Races
  {
    const Race::set &allRaces()
    {
      static const Race::set all = idsWhere<Race>(raceRows, &RaceRow::inAllRaces);
      return all;
    }
  }
}
