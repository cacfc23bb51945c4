#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace Errors
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum errors.csv
        Unit_Does_Not_Exist = 0,
        Unit_Not_Visible = 1,
        Unit_Not_Owned = 2,
        Unit_Busy = 3,
        Incompatible_UnitType = 4,
        Incompatible_TechType = 5,
        Incompatible_State = 6,
        Already_Researched = 7,
        Fully_Upgraded = 8,
        Currently_Researching = 9,
        Currently_Upgrading = 10,
        Insufficient_Minerals = 11,
        Insufficient_Gas = 12,
        Insufficient_Supply = 13,
        Insufficient_Energy = 14,
        Insufficient_Tech = 15,
        Insufficient_Ammo = 16,
        Insufficient_Space = 17,
        Invalid_Tile_Position = 18,
        Unbuildable_Location = 19,
        Unreachable_Location = 20,
        Out_Of_Range = 21,
        Unable_To_Hit = 22,
        Access_Denied = 23,
        File_Not_Found = 24,
        Invalid_Parameter = 25,
        None = 26,
        Unknown = 27,
        MAX = 28
        //@end
      };
    }
  }

  // Why the last call refused, from Game::getLastError.
  class Error : public Type<Error, Errors::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR Error(int id = Errors::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<Error, Errors::Enum::Unknown>::typeName(int id);

  namespace Errors
  {
    const Error::set &allErrors();

    //@generated constants errors.csv Error
    extern const Error Unit_Does_Not_Exist;
    extern const Error Unit_Not_Visible;
    extern const Error Unit_Not_Owned;
    extern const Error Unit_Busy;
    extern const Error Incompatible_UnitType;
    extern const Error Incompatible_TechType;
    extern const Error Incompatible_State;
    extern const Error Already_Researched;
    extern const Error Fully_Upgraded;
    extern const Error Currently_Researching;
    extern const Error Currently_Upgrading;
    extern const Error Insufficient_Minerals;
    extern const Error Insufficient_Gas;
    extern const Error Insufficient_Supply;
    extern const Error Insufficient_Energy;
    extern const Error Insufficient_Tech;
    extern const Error Insufficient_Ammo;
    extern const Error Insufficient_Space;
    extern const Error Invalid_Tile_Position;
    extern const Error Unbuildable_Location;
    extern const Error Unreachable_Location;
    extern const Error Out_Of_Range;
    extern const Error Unable_To_Hit;
    extern const Error Access_Denied;
    extern const Error File_Not_Found;
    extern const Error Invalid_Parameter;
    extern const Error None;
    extern const Error Unknown;
    //@end
  }
}
