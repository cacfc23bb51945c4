// Plays one of the measured battles a given number of times and prints the
// survivors. Its work is the same from run to run, so an instruction count
// under callgrind compares two builds where timings on a busy machine
// cannot:
//   valgrind --tool=callgrind --toggle-collect='CombatSimulation::run()'
//     combat_battle <matchup 0-2> <units per side> <shape 0-2> [runs]

#include "combat_battles.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
bool readArgument(const char* text, int low, int high, int& value)
{
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < low || parsed > high)
    return false;
  value = static_cast<int>(parsed);
  return true;
}
} // namespace

int main(int argc, char** argv)
{
  int matchup = 0;
  int perSide = 0;
  int shape = 0;
  int runs = 1;
  const bool valid = (argc == 4 || argc == 5) && readArgument(argv[1], 0, 2, matchup) &&
                     readArgument(argv[2], 1, 5000, perSide) && readArgument(argv[3], 0, 2, shape) &&
                     (argc == 4 || readArgument(argv[4], 1, 1000000, runs));
  if (!valid)
  {
    std::fprintf(stderr, "usage: combat_battle <matchup 0-2> <units per side 1-5000> <shape 0-2> [runs]\n"
                         "  matchup: 0 Zerg v Bio, 1 Zerg v Gateway, 2 Zerg v Air\n"
                         "  shape: 0 facing, 1 engaged, 2 distant\n");
    return 2;
  }
  const Battle battle(matchup, perSide, shape);
  std::size_t survivors = 0;
  for (int run = 0; run < runs; ++run)
  {
    CombatSimulation simulation = battle.simulation;
    simulation.run();
    survivors = simulation.sideA.size() + simulation.sideB.size();
  }
  std::printf("%s %s, %d a side: %zu survivors\n", matchupName(matchup), shapeName(shape), perSide, survivors);
  return 0;
}
