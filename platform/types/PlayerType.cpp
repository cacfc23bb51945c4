/*
 * Resolves a player type's name, its lobby and in-game flags and the set of listed types from one
 * generated table, using the id as the row index. The two flags are independent columns; neither
 * is computed from the other.
 */
#include <BWAPI/PlayerType.h>

#include "TypeTables.h"

namespace BWAPI
{
  using namespace quorl::typedata;

  template <>
  const std::string &Type<PlayerType, PlayerTypes::Enum::Unknown>::typeName(int id)
  {
    static const std::vector<std::string> names = namesOf(playerTypeRows);
    return names[static_cast<size_t>(id)];
  }

  bool PlayerType::isLobbyType() const { return playerTypeRows[tid].isLobbyType; }
  bool PlayerType::isGameType() const { return playerTypeRows[tid].isGameType; }

  namespace PlayerTypes
  {
    const PlayerType::set &allPlayerTypes()
    {
      static const PlayerType::set all = idsWhere<PlayerType>(playerTypeRows, &PlayerTypeRow::inAllPlayerTypes);
      return all;
    }
  }
}
