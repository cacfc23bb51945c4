#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace UnitCommandTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum unit_command_types.csv
        Attack_Move = 0,
        Attack_Unit = 1,
        Build = 2,
        Build_Addon = 3,
        Train = 4,
        Morph = 5,
        Research = 6,
        Upgrade = 7,
        Set_Rally_Position = 8,
        Set_Rally_Unit = 9,
        Move = 10,
        Patrol = 11,
        Hold_Position = 12,
        Stop = 13,
        Follow = 14,
        Gather = 15,
        Return_Cargo = 16,
        Repair = 17,
        Burrow = 18,
        Unburrow = 19,
        Cloak = 20,
        Decloak = 21,
        Siege = 22,
        Unsiege = 23,
        Lift = 24,
        Land = 25,
        Load = 26,
        Unload = 27,
        Unload_All = 28,
        Unload_All_Position = 29,
        Right_Click_Position = 30,
        Right_Click_Unit = 31,
        Halt_Construction = 32,
        Cancel_Construction = 33,
        Cancel_Addon = 34,
        Cancel_Train = 35,
        Cancel_Train_Slot = 36,
        Cancel_Morph = 37,
        Cancel_Research = 38,
        Cancel_Upgrade = 39,
        Use_Tech = 40,
        Use_Tech_Position = 41,
        Use_Tech_Unit = 42,
        Place_COP = 43,
        None = 44,
        Unknown = 45,
        MAX = 46
        //@end
      };
    }
  }

  // The kind of a UnitCommand.
  class UnitCommandType : public Type<UnitCommandType, UnitCommandTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR UnitCommandType(int id = UnitCommandTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<UnitCommandType, UnitCommandTypes::Enum::Unknown>::typeName(int id);

  namespace UnitCommandTypes
  {
    const UnitCommandType::set &allUnitCommandTypes();

    //@generated constants unit_command_types.csv UnitCommandType
    extern const UnitCommandType Attack_Move;
    extern const UnitCommandType Attack_Unit;
    extern const UnitCommandType Build;
    extern const UnitCommandType Build_Addon;
    extern const UnitCommandType Train;
    extern const UnitCommandType Morph;
    extern const UnitCommandType Research;
    extern const UnitCommandType Upgrade;
    extern const UnitCommandType Set_Rally_Position;
    extern const UnitCommandType Set_Rally_Unit;
    extern const UnitCommandType Move;
    extern const UnitCommandType Patrol;
    extern const UnitCommandType Hold_Position;
    extern const UnitCommandType Stop;
    extern const UnitCommandType Follow;
    extern const UnitCommandType Gather;
    extern const UnitCommandType Return_Cargo;
    extern const UnitCommandType Repair;
    extern const UnitCommandType Burrow;
    extern const UnitCommandType Unburrow;
    extern const UnitCommandType Cloak;
    extern const UnitCommandType Decloak;
    extern const UnitCommandType Siege;
    extern const UnitCommandType Unsiege;
    extern const UnitCommandType Lift;
    extern const UnitCommandType Land;
    extern const UnitCommandType Load;
    extern const UnitCommandType Unload;
    extern const UnitCommandType Unload_All;
    extern const UnitCommandType Unload_All_Position;
    extern const UnitCommandType Right_Click_Position;
    extern const UnitCommandType Right_Click_Unit;
    extern const UnitCommandType Halt_Construction;
    extern const UnitCommandType Cancel_Construction;
    extern const UnitCommandType Cancel_Addon;
    extern const UnitCommandType Cancel_Train;
    extern const UnitCommandType Cancel_Train_Slot;
    extern const UnitCommandType Cancel_Morph;
    extern const UnitCommandType Cancel_Research;
    extern const UnitCommandType Cancel_Upgrade;
    extern const UnitCommandType Use_Tech;
    extern const UnitCommandType Use_Tech_Position;
    extern const UnitCommandType Use_Tech_Unit;
    extern const UnitCommandType Place_COP;
    extern const UnitCommandType None;
    extern const UnitCommandType Unknown;
    //@end
  }
}
