/*
 * Answers by type id what a simulated unit does and what it regains, from a table filled once.
 * Types not singled out keep the defaults, an attacker without recovery.
 */
#include "knowledge/SimTraits.h"

#include <array>
#include <cstddef>

using namespace BWAPI;

namespace
{
// Both answers by type id, worked out once.
struct TraitTable
{
  std::array<SimTraits, 256> traits{};

  TraitTable()
  {
    for (const UnitType type : {UnitTypes::Zerg_Scourge, UnitTypes::Terran_Vulture_Spider_Mine,
                                UnitTypes::Zerg_Infested_Terran, UnitTypes::Protoss_Scarab})
      traits[static_cast<std::size_t>(type.getID())].role = SimRole::suicide;
    traits[static_cast<std::size_t>(UnitTypes::Terran_Medic.getID())].role = SimRole::medic;
    for (int id = 0; id <= UnitTypes::Enum::Unknown; ++id)
    {
      const UnitType type(id);
      // Eggs and larvae fail this test and are not Protoss either, so they keep no recovery.
      if (type.getRace() == Races::Zerg && type != UnitTypes::Zerg_Egg && type != UnitTypes::Zerg_Lurker_Egg &&
          type != UnitTypes::Zerg_Larva)
        traits[static_cast<std::size_t>(id)].recovery = SimRecovery::health;
      else if (type.getRace() == Races::Protoss)
        traits[static_cast<std::size_t>(id)].recovery = SimRecovery::shields;
    }
  }
};

const TraitTable& table()
{
  // Built on the first call rather than at program start, when BWAPI's type constants might not be
  // set up yet.
  static const TraitTable traits;
  return traits;
}

// Every type id, Unknown included, lies within the table.
std::size_t slotOf(UnitType type)
{
  return static_cast<std::size_t>(type.getID());
}
} // namespace

SimTraits simTraitsOf(UnitType type)
{
  return table().traits[slotOf(type)];
}
