#pragma once
// The values the module plays one game with, chosen at game start from the
// match history and written back into it at game end.

#include <string>

struct LearnedParameters
{
  // Share of gas in the bank below which the frame cycle wants more gas.
  double gasShareTarget = 0.0;
  // Supply-slack ratio below which the frame cycle wants more supply.
  double supplySlackTarget = 0.0;
  // Starting shares of the own production model; the two exponents sum to 1.
  double armyExponent = 0.0;
  double economyExponent = 0.0;
  double techExponentFactor = 0.0;
  // How far the own model's shares move toward the enemy's at each step.
  double adaptationRate = 0.0;
  // One of the opening table's texts (or a winning opening from the history).
  std::string openingText;
};
