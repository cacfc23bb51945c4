/*
 * Supplies unit size names by id and the set of flagged sizes, both derived from the same
 * generated rows the first time they are asked for.
 */
#include <BWAPI/UnitSizeType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<UnitSizeType, UnitSizeTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(unitSizeTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace UnitSizeTypes
  {
    const UnitSizeType::set &allUnitSizeTypes()
    {
      static const UnitSizeType::set all = idsWhere<UnitSizeType>(unitSizeTypeRows, &UnitSizeTypeRow::inAllUnitSizeTypes);
      return all;
    }
  }
}
