/*
 * Builds armies for combat simulations from unit records placed by hand or at random. Each record
 * goes into the caller's store first, and a simulation unit is then built from it, so the store
 * must outlive the units. The type lists are the pools from which the random armies are drawn, and
 * all randomness comes from the caller's generator, so the same seed and the same order of calls
 * repeat an army.
 */
#include "combat_armies.h"

using namespace BWAPI;

// The returned reference stays valid while more records are appended, because a deque does not
// move its elements when it grows at the end.
UnitRecord& addRecord(RecordStore& store, UnitType type, Position position)
{
  store.emplace_back(type);
  UnitRecord& record = store.back();
  record.position = position;
  record.positionValid = true;
  record.isFlying = type.isFlyer();
  return record;
}

SimUnit simUnit(RecordStore& store, UnitType type, int x, int y, const UpgradeLevels& levels)
{
  const UnitRecord& record = addRecord(store, type, Position(x, y));
  return buildSimUnit(record, record.position, levels);
}

const std::vector<UnitType>& zergArmyTypes()
{
  // A type listed twice is drawn twice as often: a Zergling comes up in 2 of 11 draws on average.
  static const std::vector<UnitType> types = {
    UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Hydralisk, UnitTypes::Zerg_Hydralisk,
    UnitTypes::Zerg_Mutalisk, UnitTypes::Zerg_Ultralisk, UnitTypes::Zerg_Lurker,   UnitTypes::Zerg_Scourge,
    UnitTypes::Zerg_Guardian, UnitTypes::Zerg_Infested_Terran, UnitTypes::Zerg_Sunken_Colony};
  return types;
}

const std::vector<UnitType>& terranBioTypes()
{
  static const std::vector<UnitType> types = {
    UnitTypes::Terran_Marine, UnitTypes::Terran_Marine,  UnitTypes::Terran_Marine,
    UnitTypes::Terran_Medic,  UnitTypes::Terran_Firebat, UnitTypes::Terran_Bunker,
    UnitTypes::Terran_Siege_Tank_Siege_Mode, UnitTypes::Terran_Vulture_Spider_Mine, UnitTypes::Terran_Goliath};
  return types;
}

const std::vector<UnitType>& protossGatewayTypes()
{
  static const std::vector<UnitType> types = {
    UnitTypes::Protoss_Zealot,       UnitTypes::Protoss_Zealot,       UnitTypes::Protoss_Dragoon,
    UnitTypes::Protoss_Dragoon,      UnitTypes::Protoss_Dark_Templar, UnitTypes::Protoss_High_Templar,
    UnitTypes::Protoss_Archon,       UnitTypes::Protoss_Reaver,       UnitTypes::Protoss_Photon_Cannon};
  return types;
}

const std::vector<UnitType>& medicsAmongRegrowingTypes()
{
  static const std::vector<UnitType> types = {UnitTypes::Terran_Medic,    UnitTypes::Terran_Marine,
                                              UnitTypes::Zerg_Zergling,   UnitTypes::Zerg_Hydralisk,
                                              UnitTypes::Protoss_Zealot,  UnitTypes::Protoss_Dragoon,
                                              UnitTypes::Terran_Firebat,  UnitTypes::Terran_Medic};
  return types;
}

const std::vector<UnitType>& mixedAirTypes()
{
  static const std::vector<UnitType> types = {
    UnitTypes::Zerg_Mutalisk,     UnitTypes::Zerg_Scourge,         UnitTypes::Zerg_Devourer,
    UnitTypes::Terran_Wraith,     UnitTypes::Terran_Valkyrie,      UnitTypes::Terran_Battlecruiser,
    UnitTypes::Protoss_Scout,     UnitTypes::Protoss_Corsair,      UnitTypes::Protoss_Carrier,
    UnitTypes::Terran_Science_Vessel};
  return types;
}

void addArmy(std::vector<SimUnit>& side, RecordStore& store, const std::vector<UnitType>& types, int count,
             const ArmyShape& shape, std::mt19937& random, const UpgradeLevels& levels)
{
  // The list must not be empty, as size() - 1 would wrap around.
  std::uniform_int_distribution<std::size_t> pickType(0, types.size() - 1);
  std::uniform_int_distribution<int> offset(-shape.spread, shape.spread);
  std::uniform_int_distribution<int> percent(1, 100);
  std::uniform_int_distribution<int> cooldown(0, 20);
  std::uniform_int_distribution<int> height(0, 2);
  for (int i = 0; i < count; ++i)
  {
    const UnitType type = types[pickType(random)];
    // Separate statements fix the order of the two draws; as arguments of one call their order
    // would be unspecified.
    const int dx = offset(random);
    const int dy = offset(random);
    UnitRecord& record = addRecord(store, type, Position(shape.center.x + dx, shape.center.y + dy));
    if (shape.worn)
    {
      // A low roll can round down to 0, as 35 * 1 / 100 does, so at least 1 hit point is kept.
      record.hitPoints = std::max(1, type.maxHitPoints() * percent(random) / 100);
      // The roll less one gives 0 to 99 percent, so shields can be empty but never full.
      record.shields = type.maxShields() * (percent(random) - 1) / 100;
      // The first draw passes for 5 of 21 values; the second sets the cooldown and may itself be
      // 0.
      record.airCooldown = cooldown(random) < 5 ? cooldown(random) : 0;
      // The percent is drawn only for these two types, so the type picked also shifts the later
      // draws.
      record.isStimmed = (type == UnitTypes::Terran_Marine || type == UnitTypes::Terran_Firebat) && percent(random) > 50;
      record.groundHeight = height(random);
    }
    // This comes after the wear, so that the unit is built from the changed record.
    side.push_back(buildSimUnit(record, record.position, levels));
  }
}
