#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace PlayerTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum player_types.csv
        None = 0,
        Computer = 1,
        Player = 2,
        RescuePassive = 3,
        RescueActive = 4,
        EitherPreferComputer = 5,
        EitherPreferHuman = 6,
        Neutral = 7,
        Closed = 8,
        Observer = 9,
        PlayerLeft = 10,
        ComputerLeft = 11,
        Unknown = 12,
        MAX = 13
        //@end
      };
    }
  }

  // The kind of a player slot: human, computer, neutral, closed, ...
  class PlayerType : public Type<PlayerType, PlayerTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR PlayerType(int id = PlayerTypes::Enum::None) : Type(id) {}

    // Whether the type can appear in a game lobby slot, and in a running game.
    bool isLobbyType() const;
    bool isGameType() const;
  };

  template <>
  const std::string &Type<PlayerType, PlayerTypes::Enum::Unknown>::typeName(int id);

  namespace PlayerTypes
  {
    const PlayerType::set &allPlayerTypes();

    //@generated constants player_types.csv PlayerType
    extern const PlayerType None;
    extern const PlayerType Computer;
    extern const PlayerType Player;
    extern const PlayerType RescuePassive;
    extern const PlayerType EitherPreferComputer;
    extern const PlayerType EitherPreferHuman;
    extern const PlayerType Neutral;
    extern const PlayerType Closed;
    extern const PlayerType PlayerLeft;
    extern const PlayerType ComputerLeft;
    extern const PlayerType Unknown;
    //@end
  }
}
