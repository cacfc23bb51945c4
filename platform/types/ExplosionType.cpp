/*
 * Provides explosion type names and the set of listed explosion types. Ids double as row indices,
 * so the order of the generated rows must match the enum's values.
 */
#include <BWAPI/ExplosionType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<ExplosionType, ExplosionTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(explosionTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace ExplosionTypes
  {
    const ExplosionType::set &allExplosionTypes()
    {
      static const ExplosionType::set all = idsWhere<ExplosionType>(explosionTypeRows, &ExplosionTypeRow::inAllExplosionTypes);
      return all;
    }
  }
}
