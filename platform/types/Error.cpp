/*
 * Looks up error names by id and gathers the flagged errors into a set, both drawn from the same
 * generated rows and cached after the first call.
 */
#include <BWAPI/Error.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<Error, Errors::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(errorRows);
    return names[static_cast<size_t>(id)];
  }

  namespace Errors
  {
    const Error::set &allErrors()
    {
      static const Error::set all = idsWhere<Error>(errorRows, &ErrorRow::inAllErrors);
      return all;
    }
  }
}
