#pragma once

#include <BWAPI/Type.h>
#include <BWAPI/UnitType.h>

namespace BWAPI
{
  namespace Races
  {
    namespace Enum
    {
      enum Enum
      {
        //@generated enum races.csv
        Zerg = 0,
        Terran = 1,
        Protoss = 2,
        Other = 3,
        Unused = 4,
        Select = 5,
        Random = 6,
        None = 7,
        Unknown = 8,
        MAX = 9
        //@end
      };
    }
  }

  // One of the game's races, with its basic unit types.
  class Race : public Type<Race, Races::Enum::Unknown>
  {
  public:
    QUORL_TYPE_CONSTEXPR Race(int id = Races::Enum::None) : Type(id) {}

    // The race's basic unit types; None for races that have none.
    UnitType getWorker() const;
    UnitType getCenter() const;
    UnitType getRefinery() const;
    UnitType getTransport() const;
    UnitType getSupplyProvider() const;
  };

  template <>
  const std::string &Type<Race, Races::Enum::Unknown>::typeName(int id);

  namespace Races
  {
    // Zerg, Terran, Protoss, None and Unknown.
    const Race::set &allRaces();

    //@generated constants races.csv Race
    extern const Race Zerg;
    extern const Race Terran;
    extern const Race Protoss;
    extern const Race Random;
    extern const Race None;
    extern const Race Unknown;
    //@end
  }
}
