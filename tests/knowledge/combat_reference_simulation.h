#pragma once
// The combat simulation's step and run written the plain way: every
// attacker scans the whole enemy list. The fast version must give exactly
// these results; the tests and the benchmark compare the two.

#include "knowledge/CombatSimulation.h"

void referenceStep(CombatSimulation& simulation);
void referenceRun(CombatSimulation& simulation);
