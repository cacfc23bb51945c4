#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace GameTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum game_types.csv
        None = 0,
        Custom = 1,
        Melee = 2,
        Free_For_All = 3,
        One_on_One = 4,
        Capture_The_Flag = 5,
        Greed = 6,
        Slaughter = 7,
        Sudden_Death = 8,
        Ladder = 9,
        Use_Map_Settings = 10,
        Team_Melee = 11,
        Team_Free_For_All = 12,
        Team_Capture_The_Flag = 13,
        Unknown_0x0E = 14,
        Top_vs_Bottom = 15,
        Iron_Man_Ladder = 16,
        Pro_Gamer_League = 32,
        Unknown = 33,
        MAX = 34
        //@end
      };
    }
  }

  // The game mode of a match.
  class GameType : public Type<GameType, GameTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR GameType(int id = GameTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<GameType, GameTypes::Enum::Unknown>::typeName(int id);

  namespace GameTypes
  {
    const GameType::set &allGameTypes();

    //@generated constants game_types.csv GameType
    extern const GameType None;
    extern const GameType Custom;
    extern const GameType Melee;
    extern const GameType Free_For_All;
    extern const GameType One_on_One;
    extern const GameType Capture_The_Flag;
    extern const GameType Greed;
    extern const GameType Slaughter;
    extern const GameType Sudden_Death;
    extern const GameType Ladder;
    extern const GameType Use_Map_Settings;
    extern const GameType Team_Melee;
    extern const GameType Team_Free_For_All;
    extern const GameType Team_Capture_The_Flag;
    extern const GameType Top_vs_Bottom;
    extern const GameType Iron_Man_Ladder;
    extern const GameType Unknown;
    //@end
  }
}
