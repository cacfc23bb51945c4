/*
 * Turns a player's upgrade levels, researches and unit records into running tech maps, then prices
 * them. update() fixes the order: levels and researches come first because the building step reads
 * both maps, and the pricing step reads all three. Building types are inferred from what the
 * recorded units need as well as from finished upgrades and techs. The values are recomputed from
 * the maps on each update, so nothing is counted twice over repeated calls.
 */
#include "knowledge/TechLedger.h"

#include <algorithm>

using namespace BWAPI;

namespace
{
// Upgrade ids 0 to 62: every upgrade, None and Unknown included.
constexpr int kUpgradeIds = 63;
constexpr int kUnitTypeSlots = UnitTypes::Enum::MAX;
// Requirements are followed this many steps deep.
constexpr int kRequirementDepth = 4;

using TypeFlags = std::array<bool, kUnitTypeSlots>;

// "2.25 x" as x counted once as minerals and once as gas at weight 1.25.
double mineralsAndGas(double x)
{
  return x + 1.25 * x;
}

// An id outside the table shares Unknown's slot, so the result is always a valid index.
int slotOf(UnitType type)
{
  const int id = type.getID();
  return id >= 0 && id < kUnitTypeSlots ? id : static_cast<int>(UnitTypes::Enum::Unknown);
}

TypeFlags typesWithRequirements(const UnitLedger& units)
{
  TypeFlags present{};
  for (const UnitRecord& record : units)
    present[slotOf(record.type)] = true;
  for (int depth = 0; depth < kRequirementDepth; ++depth)
  {
    // Marks go into a copy so that each pass climbs one step, whatever the id order. An Ultralisk
    // marks its cavern in pass one, Hive in two, Queen's Nest and Lair in three, Spawning Pool in
    // four.
    TypeFlags next = present;
    for (int id = 0; id < kUnitTypeSlots; ++id)
    {
      if (!present[id])
        continue;
      for (const auto& requirement : UnitType(id).requiredUnits())
        next[slotOf(requirement.first)] = true;
    }
    present = next;
  }
  return present;
}

// Hatchery researches Burrowing, so without the exclusion its mere presence would enter it as
// tech.
bool isTechBuilding(UnitType type)
{
  return type.isBuilding() && (!type.upgradesWhat().empty() || !type.researchesWhat().empty()) &&
         type != UnitTypes::Zerg_Hatchery;
}

// The same counts as countOfType, for every type in one walk.
std::array<int, kUnitTypeSlots> countsOfTypes(const UnitLedger& units)
{
  std::array<int, kUnitTypeSlots> records{};
  std::array<int, kUnitTypeSlots> hatching{};
  for (const UnitRecord& record : units)
  {
    ++records[slotOf(record.type)];
    if (record.type == UnitTypes::Zerg_Egg)
      hatching[slotOf(record.buildType)] += 2;
  }
  for (int id = 0; id < kUnitTypeSlots; ++id)
  {
    if (id != UnitTypes::Enum::Zerg_Egg)
      records[id] += hatching[id];
  }
  return records;
}

// Overwrites the count; recordBuildings raises it to the number of records afterwards. None stays
// at 0 and so adds no value.
void markBuilding(std::map<UnitType, int>& buildings, UnitType building)
{
  buildings[building] = building == UnitTypes::None ? 0 : 1;
}
} // namespace

const std::array<TechType, 23>& trackedTechTypes()
{
  static const std::array<TechType, 23> types = {
    TechTypes::Lockdown,       TechTypes::EMP_Shockwave,      TechTypes::Spider_Mines,     TechTypes::Tank_Siege_Mode,
    TechTypes::Irradiate,      TechTypes::Yamato_Gun,         TechTypes::Cloaking_Field,   TechTypes::Personnel_Cloaking,
    TechTypes::Burrowing,      TechTypes::Spawn_Broodlings,   TechTypes::Plague,           TechTypes::Consume,
    TechTypes::Ensnare,        TechTypes::Psionic_Storm,      TechTypes::Hallucination,    TechTypes::Recall,
    TechTypes::Stasis_Field,   TechTypes::Restoration,        TechTypes::Disruption_Web,   TechTypes::Mind_Control,
    TechTypes::Optical_Flare,  TechTypes::Maelstrom,          TechTypes::Lurker_Aspect};
  return types;
}

void TechLedger::update(Player p, const UnitLedger& units)
{
  recordUpgrades(p);
  recordResearch(p);
  recordBuildings(units);
  recomputeValues();
}

void TechLedger::recordUpgrades(Player p)
{
  for (int id = 0; id < kUpgradeIds; ++id)
  {
    // operator[] creates the entry at level 0, so the map holds every id even for a null player.
    int& level = upgradeLevels[UpgradeType(id)];
    if (p != nullptr)
      level = std::max(level, p->getUpgradeLevel(UpgradeType(id)));
  }
}

void TechLedger::recordResearch(Player p)
{
  for (TechType tech : trackedTechTypes())
  {
    bool& done = researched[tech];
    done = done || (p != nullptr && p->hasResearched(tech));
  }
}

void TechLedger::recordBuildings(const UnitLedger& units)
{
  const TypeFlags present = typesWithRequirements(units);
  for (int id = 0; id < kUnitTypeSlots; ++id)
  {
    // The entry restarts at 1, which stands for a building inferred but not recorded; the last
    // loop lifts it to the current count.
    if (present[id] && isTechBuilding(UnitType(id)))
      techBuildings[UnitType(id)] = 1;
  }
  for (const auto& [upgrade, level] : upgradeLevels)
  {
    if (level > 0)
      markBuilding(techBuildings, level <= 3 ? upgrade.whatsRequired(level) : UnitTypes::None);
  }
  for (const auto& [tech, done] : researched)
  {
    if (done)
      markBuilding(techBuildings, tech.whatResearches());
  }
  const std::array<int, kUnitTypeSlots> counts = countsOfTypes(units);
  for (auto& [building, count] : techBuildings)
    count = std::max(count, counts[slotOf(building)]);
}

void TechLedger::recomputeValues()
{
  int upgrades = 0;
  for (const auto& [upgrade, level] : upgradeLevels)
  {
    // Sum of 0 to level - 1, the number of price steps paid beyond the base price. With base 100,
    // step 50 and level 3 that is 3 steps: 3 * 112.5 + 3 * 225 = 1012.5, cut to 1012.
    const int earlierLevels = level * (level + 1) / 2 - level;
    upgrades = static_cast<int>(earlierLevels * mineralsAndGas(upgrade.mineralPriceFactor()) +
                                static_cast<int>(mineralsAndGas(upgrade.mineralPrice())) * level + upgrades);
  }
  int research = 0;
  for (const auto& [tech, done] : researched)
  {
    if (done)
      research += static_cast<int>(mineralsAndGas(tech.mineralPrice()));
  }
  int buildings = 0;
  for (const auto& [building, count] : techBuildings)
  {
    // A Zerg building also costs the worker that became it: 150 minerals and 100 gas give 125 +
    // 150 + 100 = 375 each.
    const int drone = building.getRace() == Races::Zerg ? 100 : 0;
    buildings += static_cast<int>(1.25 * building.gasPrice() + building.mineralPrice() + drone) * count;
  }
  upgradeValue = upgrades;
  researchValue = research;
  buildingValue = buildings;
  investment = buildings + research + upgrades;
}
