#pragma once
// What a unit of the combat simulation does in a step, and what it regains
// at the end of one, by its type.

#include <BWAPI.h>

enum class SimRole : unsigned char
{
  attacker,
  // Blows itself up on its target.
  suicide,
  medic
};

enum class SimRecovery : unsigned char
{
  none,
  // Zerg units but eggs and larvae regrow hit points.
  health,
  // Protoss units recharge shields.
  shields
};

struct SimTraits
{
  SimRole role = SimRole::attacker;
  SimRecovery recovery = SimRecovery::none;
};

// Both by the type, in one look-up: every unit of a run asks for them.
SimTraits simTraitsOf(BWAPI::UnitType type);
