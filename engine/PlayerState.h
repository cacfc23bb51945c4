#pragma once
// One player as the game holds it: money, supply, technology and the result.

#include "UnitState.h"

#include <BWAPI/Position.h>
#include <BWAPI/Race.h>

#include <array>
#include <string>

namespace quorl::engine {

// Supply is kept per race (Zerg, Terran, Protoss), in BWAPI's doubled units.
constexpr int kSupplyRaces = 3;
constexpr int kSupplyCap = 400;
constexpr int kUpgradeIdLimit = 63;
constexpr int kTechIdLimit = 47;
// BWAPI's id of the neutral player.
constexpr int kNeutralPlayerId = 11;

struct PlayerState {
  PlayerIndex index = kNoPlayer;
  int bwapiId = 0;
  std::string name;
  BWAPI::Race race = BWAPI::Races::None;  // resolved: never Random
  bool choseRandom = false;               // others see Unknown until they meet it
  bool neutral = false;
  BWAPI::TilePosition startLocation = BWAPI::TilePositions::None;

  int minerals = 0;
  int gas = 0;
  int gatheredMinerals = 0;
  int gatheredGas = 0;
  int spentMinerals = 0;
  int spentGas = 0;
  int refundedMinerals = 0;
  int refundedGas = 0;
  int repairedMinerals = 0;
  int repairedGas = 0;

  // Recounted from the units at the end of every frame.
  std::array<int, kSupplyRaces> supplyUsed{};
  std::array<int, kSupplyRaces> supplyTotal{};

  std::array<int, kUpgradeIdLimit> upgradeLevel{};
  std::array<bool, kTechIdLimit> researched{};

  int unitScore = 0;
  int killScore = 0;
  int buildingScore = 0;
  int razingScore = 0;

  bool victorious = false;
  bool defeated = false;
  bool leftGame = false;

  bool canAfford(int mineralCost, int gasCost) const { return minerals >= mineralCost && gas >= gasCost; }
};

// Index of a race's supply slot, or -1 for races without supply.
int supplySlot(BWAPI::Race race);

}  // namespace quorl::engine
