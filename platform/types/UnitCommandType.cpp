/*
 * Supplies unit command names and the set of listed commands from a single generated table. Both
 * are cached in function-local statics, so the returned references stay valid between calls.
 */
#include <BWAPI/UnitCommandType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<UnitCommandType, UnitCommandTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(unitCommandTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace UnitCommandTypes
  {
    const UnitCommandType::set &allUnitCommandTypes()
    {
      static const UnitCommandType::set all = idsWhere<UnitCommandType>(unitCommandTypeRows, &UnitCommandTypeRow::inAllUnitCommandTypes);
      return all;
    }
  }
}
