/*
 * Serves damage type names and the set of listed damage types from one generated table, indexed by
 * id; the set holds just the rows flagged for it.
 */
#include <BWAPI/DamageType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<DamageType, DamageTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(damageTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace DamageTypes
  {
    const DamageType::set &allDamageTypes()
    {
      static const DamageType::set all = idsWhere<DamageType>(damageTypeRows, &DamageTypeRow::inAllDamageTypes);
      return all;
    }
  }
}
