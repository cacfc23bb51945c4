#include "knowledge/SimTraits.h"

#include <array>
#include <cstddef>

using namespace BWAPI;

namespace
{
// Both answers by type id, worked out once.
struct TraitTable
{
  std::array<SimRole, 256> role{};
  std::array<SimRecovery, 256> recovery{};

  TraitTable()
  {
    for (const UnitType type : {UnitTypes::Zerg_Scourge, UnitTypes::Terran_Vulture_Spider_Mine,
                                UnitTypes::Zerg_Infested_Terran, UnitTypes::Protoss_Scarab})
      role[static_cast<std::size_t>(type.getID())] = SimRole::suicide;
    role[static_cast<std::size_t>(UnitTypes::Terran_Medic.getID())] = SimRole::medic;
    for (int id = 0; id <= UnitTypes::Enum::Unknown; ++id)
    {
      const UnitType type(id);
      if (type.getRace() == Races::Zerg && type != UnitTypes::Zerg_Egg && type != UnitTypes::Zerg_Lurker_Egg &&
          type != UnitTypes::Zerg_Larva)
        recovery[static_cast<std::size_t>(id)] = SimRecovery::health;
      else if (type.getRace() == Races::Protoss)
        recovery[static_cast<std::size_t>(id)] = SimRecovery::shields;
    }
  }
};

const TraitTable& table()
{
  static const TraitTable traits;
  return traits;
}

// Every type id, Unknown included, lies within the table.
std::size_t slotOf(UnitType type)
{
  return static_cast<std::size_t>(type.getID());
}
} // namespace

SimRole simRoleOf(UnitType type)
{
  return table().role[slotOf(type)];
}

SimRecovery simRecoveryOf(UnitType type)
{
  return table().recovery[slotOf(type)];
}
