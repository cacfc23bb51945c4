/*
 * Compares what a player can reach of each unit now with what was remembered from the previous
 * call, and turns the differences into events. Three passes run over the units: changes of reach,
 * then deaths, then changes of type or owner. Their order fixes the order of the events, and the
 * last pass relies on the accessible flags the first has just stored. The memory is indexed by
 * unit id and carries over between calls.
 */
#include "view/EventTracker.h"

namespace quorl::engine {

using BWAPI::EventType::Enum;

std::vector<UnitEvent> EventTracker::update(const World& world, const std::vector<Reach>& reach) {
  memory_.resize(world.units().size());
  std::vector<UnitEvent> events;

  for (const UnitState& unit : world.units()) {
    if (!unit.alive) continue;
    Memory& memory = memory_[static_cast<std::size_t>(unit.id)];
    const Reach now = reach[static_cast<std::size_t>(unit.id)];
    const bool completed = now.accessible && unit.isReportedCompleted();
    if (now.accessible) {
      if (!memory.seenAlive) events.push_back({Enum::UnitCreate, unit.id});
      if (completed && !memory.completed) events.push_back({Enum::UnitComplete, unit.id});
      if (!memory.accessible) events.push_back({Enum::UnitDiscover, unit.id});
      if (now.visible && !memory.visible) events.push_back({Enum::UnitShow, unit.id});
      if (!now.visible && memory.visible) events.push_back({Enum::UnitHide, unit.id});
    } else if (memory.accessible) {
      // A unit that was accessible but not visible leaves with an Evade alone, as no Show is open.
      if (memory.visible) events.push_back({Enum::UnitHide, unit.id});
      events.push_back({Enum::UnitEvade, unit.id});
    }
    // Set for units out of reach too, so one that is met later gets Discover without Create.
    memory.seenAlive = true;
    memory.accessible = now.accessible;
    memory.visible = now.visible;
    // As in BWAPI, a completion once reported is not reported again when the
    // unit comes back into sight; a unit first seen complete is reported.
    if (now.accessible) memory.completed = completed;
  }

  for (const UnitState& unit : world.units()) {
    Memory& memory = memory_[static_cast<std::size_t>(unit.id)];
    if (unit.alive || memory.deathHandled) continue;
    memory.deathHandled = true;
    // The first pass skips dead units, so this flag still holds the reach from the unit's last
    // living update.
    if (!memory.accessible) continue;
    memory.knownAtDeath = true;
    if (memory.visible) events.push_back({Enum::UnitHide, unit.id});
    events.push_back({Enum::UnitEvade, unit.id});
    events.push_back({Enum::UnitDestroy, unit.id});
    memory.accessible = false;
    memory.visible = false;
  }

  for (const UnitState& unit : world.units()) {
    Memory& memory = memory_[static_cast<std::size_t>(unit.id)];
    if (!unit.alive) continue;
    // Forgetting type and owner here means that a change made out of reach raises no Morph or
    // Renegade on return.
    if (!memory.accessible) {
      memory.type = BWAPI::UnitTypes::None;
      memory.owner = kNoPlayer;
      continue;
    }
    if (memory.type != BWAPI::UnitTypes::None && memory.type != unit.type) {
      events.push_back({Enum::UnitMorph, unit.id});
      // A morphed unit completes anew.
      memory.completed = false;
    }
    if (memory.owner != kNoPlayer && memory.owner != unit.owner) events.push_back({Enum::UnitRenegade, unit.id});
    memory.type = unit.type;
    memory.owner = unit.owner;
  }
  return events;
}

bool EventTracker::knownAtDeath(UnitId id) const {
  return id >= 0 && static_cast<std::size_t>(id) < memory_.size() && memory_[static_cast<std::size_t>(id)].knownAtDeath;
}

}  // namespace quorl::engine
