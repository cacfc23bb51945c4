#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace DamageTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum damage_types.csv
        Independent = 0,
        Explosive = 1,
        Concussive = 2,
        Normal = 3,
        Ignore_Armor = 4,
        None = 5,
        Unknown = 6,
        MAX = 7
        //@end
      };
    }
  }

  // How a weapon's damage scales with the target's size.
  class DamageType : public Type<DamageType, DamageTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR DamageType(int id = DamageTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<DamageType, DamageTypes::Enum::Unknown>::typeName(int id);

  namespace DamageTypes
  {
    const DamageType::set &allDamageTypes();

    //@generated constants damage_types.csv DamageType
    extern const DamageType Independent;
    extern const DamageType Explosive;
    extern const DamageType Concussive;
    extern const DamageType Normal;
    extern const DamageType Ignore_Armor;
    extern const DamageType None;
    extern const DamageType Unknown;
    //@end
  }
}
