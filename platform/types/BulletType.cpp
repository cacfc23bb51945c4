/*
 * Answers name lookups and the full set of bullet types from one generated table, where a row's
 * index is the type's id; both results are built on first use and then kept.
 */
#include <BWAPI/BulletType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<BulletType, BulletTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(bulletTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace BulletTypes
  {
    const BulletType::set &allBulletTypes()
    {
      static const BulletType::set all = idsWhere<BulletType>(bulletTypeRows, &BulletTypeRow::inAllBulletTypes);
      return all;
    }
  }
}
