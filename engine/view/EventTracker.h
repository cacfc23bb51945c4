#pragma once
// Works out one player's unit events from frame to frame, in BWAPI's order:
// first, unit by unit, Create, Complete, Discover and Show or Hide (Hide and
// Evade for units that went out of reach); then Hide, Evade and Destroy for
// the units that died while accessible; then Morph and Renegade. A unit that
// was alive before it was first seen gets no Create; one first seen complete
// gets a Complete.

#include "World.h"

#include <BWAPI/EventType.h>

#include <vector>

namespace quorl::engine {

struct UnitEvent {
  BWAPI::EventType::Enum type;
  UnitId unit;
};

class EventTracker {
 public:
  // What the player can reach of each unit this frame, by unit id.
  struct Reach {
    bool accessible = false;
    bool visible = false;
  };

  std::vector<UnitEvent> update(const World& world, const std::vector<Reach>& reach);

  // True when the unit died while this player could access it.
  bool knownAtDeath(UnitId id) const;

 private:
  struct Memory {
    bool seenAlive = false;
    bool accessible = false;
    bool visible = false;
    bool completed = false;
    bool deathHandled = false;
    bool knownAtDeath = false;
    BWAPI::UnitType type = BWAPI::UnitTypes::None;  // None while out of reach
    PlayerIndex owner = kNoPlayer;
  };

  std::vector<Memory> memory_;
};

}  // namespace quorl::engine
