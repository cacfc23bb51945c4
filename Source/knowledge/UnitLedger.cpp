/*
 * Keeps unit records in a vector sorted by handle, so lookups are binary searches and two ledgers
 * merge in one linear pass. Records enter from visible units or as casualties, are refreshed or
 * carried forward while unseen, and lose trust in their position when the unit is not where it
 * should be. The summary counters are a snapshot: addOrRefresh and merge renew them, while the
 * other changes leave them as they were until summarize() runs. The free functions answer per-type
 * questions from the records, and the release functions at the end undo a worker's job in the
 * resource ledger and the spending reserve.
 */
#include "knowledge/UnitLedger.h"

#include "map/ResourceLedger.h"
#include "map/WorldState.h"
#include "production/SpendingReserve.h"

#include <array>
#include <functional>

using namespace BWAPI;

namespace
{
// std::less gives a total order over pointers to unrelated objects, which the built-in < does not
// promise. Every sort, search and merge here must use this same order.
bool handleLess(Unit a, Unit b)
{
  return std::less<Unit>()(a, b);
}

bool recordBefore(const UnitRecord& record, Unit unit)
{
  return handleLess(record.unit, unit);
}

// Division rounds toward zero, so pixels -31 to -1 also give tile 0; a position that may be off
// the map needs isOffMap first.
int tileOf(int pixel)
{
  return pixel / 32;
}

int walkTileOf(int pixel)
{
  return pixel / 8;
}

bool isNonUnit(UnitType type)
{
  return type == UnitTypes::Resource_Vespene_Geyser || type == UnitTypes::None;
}

// Map sizes are in build tiles of 32 pixels, and the right and bottom edges are already outside.
bool isOffMap(Position p)
{
  return p.x < 0 || p.y < 0 || p.x >= 32 * Broodwar->mapWidth() || p.y >= 32 * Broodwar->mapHeight();
}

int upgradeLevel(Player player, UpgradeType upgrade)
{
  return player != nullptr ? player->getUpgradeLevel(upgrade) : 0;
}

// A Bunker has no weapon of its own type, so it is named explicitly here and in hitsGround.
bool hitsAir(UnitType type)
{
  return type.airWeapon() != WeaponTypes::None || type == UnitTypes::Terran_Bunker;
}

bool hitsGround(UnitType type)
{
  return type.groundWeapon() != WeaponTypes::None || type == UnitTypes::Terran_Bunker;
}

// The dimensions are distances from the centre pixel, which the + 1 counts: left 8, right 8, up 9,
// down 10 give 17 * 20 = 340.
int footprintOf(UnitType type)
{
  return (type.dimensionLeft() + 1 + type.dimensionRight()) * (type.dimensionUp() + 1 + type.dimensionDown());
}

// Type ids are below UnitTypes::Enum::MAX: BWAPI maps any other id to Unknown.
constexpr int kTypeSlots = UnitTypes::Enum::MAX;

int slotOf(UnitType type)
{
  const int id = type.getID();
  return id >= 0 && id < kTypeSlots ? id : static_cast<int>(UnitTypes::Enum::Unknown);
}

// Per-type totals of one ledger, gathered in a single walk so that the summary
// stays linear in the records. Lives on the stack: nothing is allocated.
struct TypeTallies
{
  std::array<int, kTypeSlots> records{};
  std::array<int, kTypeSlots> value{};
  // Two for every egg that will hatch into the type.
  std::array<int, kTypeSlots> hatching{};
  // Points into the ledger's vector, so the records must not be added to or erased while the
  // tallies are in use.
  std::array<const UnitRecord*, kTypeSlots> firstRecord{};
  // Whether the type can fight, worked out at its first record.
  std::array<bool, kTypeSlots> fightingType{};
  // Types in order of their first record.
  std::array<int, kTypeSlots> order{};
  int distinct = 0;

  // Agrees with countOfType: 4 Zerglings and one egg becoming Zerglings give 6, while the egg slot
  // counts just the eggs themselves.
  int count(int slot) const
  {
    return slot == UnitTypes::Enum::Zerg_Egg ? records[slot] : records[slot] + hatching[slot];
  }
};
} // namespace

UnitLedger::iterator UnitLedger::lowerBound(Unit unit)
{
  return std::lower_bound(records.begin(), records.end(), unit, recordBefore);
}

UnitLedger::const_iterator UnitLedger::lowerBound(Unit unit) const
{
  return std::lower_bound(records.begin(), records.end(), unit, recordBefore);
}

// The search yields the first record not before the unit, which may belong to another handle,
// hence the equality test. Null means no record.
UnitRecord* UnitLedger::find(Unit unit)
{
  const iterator it = lowerBound(unit);
  return it != records.end() && it->unit == unit ? &*it : nullptr;
}

const UnitRecord* UnitLedger::find(Unit unit) const
{
  const const_iterator it = lowerBound(unit);
  return it != records.end() && it->unit == unit ? &*it : nullptr;
}

void UnitLedger::insert(const UnitRecord& record)
{
  const iterator it = lowerBound(record.unit);
  if (it != records.end() && it->unit == record.unit)
    return;
  records.insert(it, record);
}

// Appending costs no search when the handle sorts last. Anything else falls back to insert, which
// keeps the order and ignores a handle already present.
void UnitLedger::appendInOrder(const UnitRecord& record)
{
  if (records.empty() || handleLess(records.back().unit, record.unit))
    records.push_back(record);
  else
    insert(record);
}

void UnitLedger::erase(Unit unit)
{
  const iterator it = lowerBound(unit);
  if (it != records.end() && it->unit == unit)
    records.erase(it);
}

// New records wait in a separate vector, so the binary search in find() keeps seeing a sorted
// ledger throughout the loop.
void UnitLedger::addOrRefresh(const Unitset& units)
{
  std::vector<UnitRecord> fresh;
  for (Unit unit : units)
  {
    if (UnitRecord* record = find(unit))
      record->update(unit);
    else
      fresh.emplace_back(unit);
  }
  if (!fresh.empty())
  {
    // New units arrive in the set's hash order: sort them once and merge them
    // in, rather than inserting one by one into the middle.
    std::sort(fresh.begin(), fresh.end(),
              [](const UnitRecord& a, const UnitRecord& b) { return handleLess(a.unit, b.unit); });
    // Kept as an offset, not an iterator, because the insert below may reallocate. It marks where
    // the sorted old part ends and the sorted new part begins.
    const std::ptrdiff_t known = static_cast<std::ptrdiff_t>(records.size());
    records.insert(records.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    std::inplace_merge(records.begin(), records.begin() + known, records.end(),
                       [](const UnitRecord& a, const UnitRecord& b) { return handleLess(a.unit, b.unit); });
  }
  // Needed even without new units, since refreshed records may have changed the sums.
  summarize();
}

// The test comes first so that no record is built for a unit already known.
void UnitLedger::addCasualty(Unit unit)
{
  if (find(unit) == nullptr)
    insert(UnitRecord(unit));
}

void UnitLedger::refreshFromMemory(Player player)
{
  for (UnitRecord& record : records)
  {
    // Three cases: an accessible unit is refreshed directly, an inaccessible one whose old tile is
    // in view is looked for there, and one whose old tile is in fog keeps its record as it is.
    if (record.unit != nullptr && record.unit->exists())
      record.update(record.unit);
    else if (Broodwar->isVisible(tileOf(record.position.x), tileOf(record.position.y)))
      refreshUnseen(record, player);
    // Runs after the refresh so that it judges the type just read. Such records stay in the ledger
    // but drop out of whatever asks for a valid position.
    if (record.type == UnitTypes::Resource_Vespene_Geyser || record.type == UnitTypes::Unknown)
      record.positionValid = false;
  }
}

void UnitLedger::refreshUnseen(UnitRecord& record, Player player)
{
  const Unitset onTile = Broodwar->getUnitsOnTile(tileOf(record.position.x), tileOf(record.position.y));
  for (Unit candidate : onTile)
  {
    // Matches by id and owner rather than by handle; the first match ends the search.
    if (candidate->getID() == record.unitId && candidate->getPlayer() == player)
    {
      record.update(candidate);
      return;
    }
  }
  // A position already distrusted is not moved on, so a lost unit does not drift across the map.
  if (record.positionValid)
    predictMovement(record);
}

void UnitLedger::predictMovement(UnitRecord& record)
{
  const Position predicted(record.position.x + record.velocityX, record.position.y + record.velocityY);
  // The map test must come first, as the tile lookup expects a position on the map. The old tile
  // is in view here, so a step that stays on it ends the trust too: x 100 plus 5 is still tile 3.
  if (isOffMap(predicted) || Broodwar->isVisible(tileOf(predicted.x), tileOf(predicted.y)))
  {
    // Off the map, or in view and not seen: the unit is not where we think.
    record.positionValid = false;
    return;
  }
  // A ground unit whose step would end on unwalkable terrain keeps its old position, and that
  // position stays trusted.
  if (predicted.isValid() &&
      (record.type.isFlyer() || Broodwar->isWalkable(walkTileOf(predicted.x), walkTileOf(predicted.y))))
    record.position = predicted;
}

void UnitLedger::purgeNonUnits()
{
  eraseIf([](const UnitRecord& record) { return isNonUnit(record.type); });
}

// Works in two passes: the first walks the records and tallies them by type, the second walks the
// types found and spreads each tally over the counters. Type properties are thus looked up once
// per type, not once per record. Sums build up in locals and are assigned at the end, so running
// it again gives the same result.
void UnitLedger::summarize()
{
  TypeTallies tallies;
  int projected = 0;
  int smoothed = 0;
  int coolingDown = 0;
  int attacking = 0;
  int retreating = 0;
  for (const UnitRecord& record : records)
  {
    const int slot = slotOf(record.type);
    if (tallies.firstRecord[slot] == nullptr)
    {
      tallies.firstRecord[slot] = &record;
      tallies.fightingType[slot] = isFightingType(record.type);
      tallies.order[tallies.distinct++] = slot;
    }
    // Tested for each record, unlike the sums of the second pass, which go by the type's first
    // record.
    if (record.positionValid && tallies.fightingType[slot])
    {
      projected += record.projectedValue;
      smoothed += record.smoothedProjectedValue;
    }
    if (record.airCooldown != 0)
      ++coolingDown;
    if (record.phase == "Attacking")
      ++attacking;
    else if (record.phase == "Retreating")
      ++retreating;
    ++tallies.records[slot];
    tallies.value[slot] += record.currentValue;
    // The egg is tallied under its own type as well; only the count, not the value, goes to the
    // type it will become.
    if (record.type == UnitTypes::Zerg_Egg)
      tallies.hatching[slotOf(record.buildType)] += 2;
  }

  int airValue = 0;
  int groundValue = 0;
  int bothValue = 0;
  int hitsAirSum = 0;
  int hitsGroundSum = 0;
  int nonFightingGround = 0;
  int nonFightingAir = 0;
  int fullHealth = 0;
  int longestRange = 0;
  int longestCooldown = 0;
  int footprint = 0;
  int detectors = 0;
  int cloaked = 0;
  int depots = 0;
  // Visits types that have a record of their own. A type present just as the content of eggs is
  // not visited.
  for (int i = 0; i < tallies.distinct; ++i)
  {
    const int slot = tallies.order[i];
    const UnitRecord& first = *tallies.firstRecord[slot];
    const UnitType type = first.type;
    // Includes eggs becoming this type, whereas the value next to it covers existing records
    // alone.
    const int n = tallies.count(slot);
    const int v = tallies.value[slot];
    const bool flyer = type.isFlyer();
    // The first record in handle order decides for the whole type: if its position is not trusted,
    // the type's full value goes to the non-fighting sums, whatever the other records say.
    if (first.positionValid && tallies.fightingType[slot])
    {
      (flyer ? airValue : groundValue) += v;
      // A type that hits both adds its value to all three sums, so hitsAir + hitsGround - both
      // counts it once: 100 + 100 - 100.
      const bool air = hitsAir(type);
      const bool ground = hitsGround(type);
      if (air)
        hitsAirSum += v;
      if (ground)
        hitsGroundSum += v;
      if (air && ground)
        bothValue += v;
      // Counts units whose type can hide, whether or not they are hidden at the moment.
      if (type.isCloakable() || type.hasPermanentCloak() || type == UnitTypes::Zerg_Lurker)
        cloaked += n;
      if (type.isDetector())
        detectors += n;
      longestCooldown = std::max({longestCooldown, type.groundWeapon().damageCooldown(),
                                  type.airWeapon().damageCooldown()});
      // Range upgrades belong to a player. The first record's owner stands for the type, and a
      // record without a handle is taken as the enemy's.
      const Player owner = first.unit != nullptr ? first.unit->getPlayer() : Broodwar->enemy();
      longestRange = std::max(longestRange, upgradedRange(owner, type));
    }
    else
    {
      if (type.isResourceDepot())
        depots += n;
      (flyer ? nonFightingAir : nonFightingGround) += v;
    }
    // One record's stock value is multiplied by the count, so units still in eggs are included at
    // full worth.
    fullHealth += first.stockValue * n;
    if (!flyer)
      footprint += footprintOf(type) * n;
  }

  fightingAirValue = airValue;
  fightingGroundValue = groundValue;
  hitsBothValue = bothValue;
  hitsAirValue = hitsAirSum;
  hitsGroundValue = hitsGroundSum;
  fightingValue = airValue + groundValue;
  nonFightingGroundValue = nonFightingGround;
  nonFightingAirValue = nonFightingAir;
  // Each type's value lands in exactly one of these four sums, so the total equals currentValue
  // summed over all records.
  totalValue = airValue + groundValue + nonFightingAir + nonFightingGround;
  fullHealthValue = fullHealth;
  maxRange = longestRange;
  maxCooldown = longestCooldown;
  // Read straight from the tallies, so Drones still in eggs count even when no Drone has a record.
  workerCount = tallies.count(UnitTypes::Enum::Terran_SCV) + tallies.count(UnitTypes::Enum::Protoss_Probe) +
                tallies.count(UnitTypes::Enum::Zerg_Drone);
  groundFootprint = footprint;
  detectorCount = detectors;
  cloakedCount = cloaked;
  resourceDepotCount = depots;
  projectedFightingValue = projected;
  smoothedProjectedFightingValue = smoothed;
  coolingDownCount = coolingDown;
  attackingCount = attacking;
  retreatingCount = retreating;
}

Position UnitLedger::structureCentroid() const
{
  int sumX = 0;
  int sumY = 0;
  int count = 0;
  for (const UnitRecord& record : records)
  {
    if (!record.positionValid)
      continue;
    const UnitType type = record.type;
    // Buildings that nothing builds, such as map scenery, are left out. The infested Command
    // Center has no builder either and is admitted by name.
    const bool builtStructure =
      type.isBuilding() && (type.whatBuilds().first != UnitTypes::None || type == UnitTypes::Zerg_Infested_Command_Center);
    // Lets in morphing units that are not buildings, such as eggs; without a handle this cannot be
    // asked.
    const bool morphing = record.unit != nullptr && record.unit->isMorphing();
    if (!builtStructure && !morphing)
      continue;
    sumX += record.position.x;
    sumY += record.position.y;
    ++count;
  }
  // Guards the division below, which drops the fraction: x 100 and 205 average to 152.
  if (count == 0)
    return Position(0, 0);
  return Position(sumX / count, sumY / count);
}

UnitLedger merge(const UnitLedger& first, const UnitLedger& second)
{
  // Both ledgers are in handle order: one linear merge, the first's record
  // winning where both know a unit.
  UnitLedger merged;
  merged.reserve(first.size() + second.size());
  auto a = first.begin();
  auto b = second.begin();
  while (a != first.end() || b != second.end())
  {
    // Takes from the first ledger when its handle is smaller or equal, and steps the second past
    // an equal one. Handles 1, 3 and 2, 3 give 1, 2, 3, with the 3 from the first. The end tests
    // come before any dereference.
    if (b == second.end() || (a != first.end() && !handleLess(b->unit, a->unit)))
    {
      if (b != second.end() && b->unit == a->unit)
        ++b;
      merged.appendInOrder(*a++);
    }
    else
      merged.appendInOrder(*b++);
  }
  merged.summarize();
  return merged;
}

// Walks all records on every call, which suits a single question; summarize() tallies every type
// at once instead.
int countOfType(UnitType type, const UnitLedger& ledger)
{
  const bool countEggs = type != UnitTypes::Zerg_Egg;
  int count = 0;
  for (const UnitRecord& record : ledger)
  {
    if (record.type == type)
      ++count;
    else if (countEggs && record.type == UnitTypes::Zerg_Egg && record.buildType == type)
      count += 2;
  }
  return count;
}

// Matches the record's own type, so an egg's value is found by asking for Zerg_Egg.
int valueOfType(UnitType type, const UnitLedger& ledger)
{
  int value = 0;
  for (const UnitRecord& record : ledger)
  {
    if (record.type == type)
      value += record.currentValue;
  }
  return value;
}

// Starts from the longer of the two weapons and adds the bonus in pixels: a Hydralisk goes from
// 128 to 160 with Grooved Spines. A null player counts as having no upgrades.
int upgradedRange(Player player, UnitType type)
{
  const int range = std::max(type.groundWeapon().maxRange(), type.airWeapon().maxRange());
  const auto has = [player](UpgradeType upgrade) { return upgradeLevel(player, upgrade) > 0; };
  if (type == UnitTypes::Zerg_Hydralisk && has(UpgradeTypes::Grooved_Spines))
    return range + 32;
  if (type == UnitTypes::Protoss_Dragoon && has(UpgradeTypes::Singularity_Charge))
    return range + 64;
  // Added whatever the player has upgraded.
  if (type == UnitTypes::Protoss_Reaver || type == UnitTypes::Protoss_Carrier)
    return range + 256;
  if (type == UnitTypes::Terran_Marine && has(UpgradeTypes::U_238_Shells))
    return range + 32;
  if (type == UnitTypes::Terran_Goliath && has(UpgradeTypes::Charon_Boosters))
    return range + 96;
  // A Barracks answers with the range of the Marines it trains, not with a weapon of its own.
  if (type == UnitTypes::Terran_Barracks)
    return UnitTypes::Terran_Marine.groundWeapon().maxRange() + (has(UpgradeTypes::U_238_Shells) ? 32 : 0);
  return range;
}

namespace
{
// Build, Land and Place_COP carry tiles; every other command carries pixels.
Position targetPixelOf(const UnitCommand& command)
{
  // Bringing both forms to pixels lets the caller compare any command with a tile: a Build at tile
  // (10, 5) becomes (320, 160).
  const UnitCommandType type = command.getType();
  if (type == UnitCommandTypes::Build || type == UnitCommandTypes::Land || type == UnitCommandTypes::Place_COP)
    return Position(command.x * 32, command.y * 32);
  return Position(command.x, command.y);
}
} // namespace

// Shared first half of both releases: looks up the record, frees the resource and drops the
// matching plans. Returns null, with nothing changed, when the unit has no record.
UnitRecord* UnitLedger::releaseFromJob(Unit unit, ResourceLedger& resources, const WorldState& world,
                                       SpendingReserve& spending)
{
  UnitRecord* record = find(unit);
  if (record == nullptr)
    return nullptr;
  // The last command is the evidence of the job, so it must be read before a new one is issued.
  const UnitCommand command = unit->getLastCommand();
  record->releaseResource(resources);
  if (command.getType() == UnitCommandTypes::Morph || command.getType() == UnitCommandTypes::Build)
    spending.removePlan(unit->getBuildType());
  const TilePosition expansion = world.plannedExpansion;
  // Needs an exact match with the expansion tile's top-left pixel. This also catches a worker that
  // was merely sent there and has no Build command yet.
  if (targetPixelOf(command) == Position(expansion.x * 32, expansion.y * 32))
    spending.removePlan(UnitTypes::Zerg_Hatchery);
  return record;
}

// Expects a record with a handle. A unit that no longer exists gets the frame noted but keeps its
// last known data.
void UnitLedger::noteRelease(UnitRecord& record)
{
  record.releasedFrame = Broodwar->getFrameCount();
  if (record.unit->exists())
    record.update(record.unit);
}

void UnitLedger::releaseWorker(Unit unit, ResourceLedger& resources, WorldState& world, SpendingReserve& spending)
{
  if (UnitRecord* record = releaseFromJob(unit, resources, world, spending))
    noteRelease(*record);
}

// The order matters: the job is read and undone first, because the Stop would replace the last
// command that releaseFromJob inspects. The record is refreshed last, after the order is out.
void UnitLedger::stopAndReleaseWorker(Unit unit, ResourceLedger& resources, WorldState& world,
                                      SpendingReserve& spending)
{
  UnitRecord* record = releaseFromJob(unit, resources, world, spending);
  if (record == nullptr)
    return;
  unit->issueCommand(UnitCommand(unit, UnitCommandTypes::Stop, nullptr, 32000, 32032, 0));
  noteRelease(*record);
}
