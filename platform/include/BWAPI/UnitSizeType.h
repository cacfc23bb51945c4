#pragma once

#include <BWAPI/Type.h>

namespace BWAPI
{
  namespace UnitSizeTypes
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum unit_size_types.csv
        Independent = 0,
        Small = 1,
        Medium = 2,
        Large = 3,
        None = 4,
        Unknown = 5,
        MAX = 6
        //@end
      };
    }
  }

  // A unit's size class, for damage scaling.
  class UnitSizeType : public Type<UnitSizeType, UnitSizeTypes::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR UnitSizeType(int id = UnitSizeTypes::Enum::None) : Type(id) {}
  };

  template <>
  const std::string &Type<UnitSizeType, UnitSizeTypes::Enum::Unknown>::typeName(int id);

  namespace UnitSizeTypes
  {
    const UnitSizeType::set &allUnitSizeTypes();

    //@generated constants unit_size_types.csv UnitSizeType
    extern const UnitSizeType Independent;
    extern const UnitSizeType Small;
    extern const UnitSizeType Medium;
    extern const UnitSizeType Large;
    extern const UnitSizeType None;
    extern const UnitSizeType Unknown;
    //@end
  }
}
