#pragma once
// What the production model's gates read from the rest of the module: own
// supply, the world state's value logarithms and census, and whether the
// research planner has a tech step to start.

struct GateReadings
{
  // Own Player::supplyUsed for the own race, doubled units.
  int supplyUsed = 0;
  double fightingValueLog = 0.0;
  double droneValueLog = 0.0;
  // Spawning pools, hydralisk dens, spires and ultralisk caverns, finished:
  // census count minus census in-production count, summed.
  int finishedArmyTechBuildings = 0;
  int mineralWorkers = 0;
  int nearMineralFields = 0;
  int droneCount = 0;
  bool techWanted = false;
};

GateReadings readGateReadings();
