/*
 * Gives game types their names and their full set from generated rows; an id is used directly as
 * an index, without a range check.
 */
#include <BWAPI/GameType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<GameType, GameTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(gameTypeRows);
    return names[static_cast<size_t>(id)];
  }

  namespace GameTypes
  {
    const GameType::set &allGameTypes()
    {
      static const GameType::set all = idsWhere<GameType>(gameTypeRows, &GameTypeRow::inAllGameTypes);
      return all;
    }
  }
}
