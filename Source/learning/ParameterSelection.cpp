/*
 * Turns past results into one set of parameters and an opening for the coming game. Fresh random
 * values are drawn first; then similarRecords flags the comparable games, collectSimilarGames
 * gathers their wins and tried openings, and recombine may overwrite the fresh values with a blend
 * of two wins. Mutation follows, and the army and economy exponents are scaled last so that they
 * sum to 1 whatever happened before. One engine is passed through all the steps, so adding,
 * removing or reordering a draw changes the results that a given seed produces.
 */
#include "learning/ParameterSelection.h"

#include "learning/Openings.h"

#include <BWAPI.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using Parameters = std::array<double, learnedParameterCount>;

constexpr int armyIndex = 2;
constexpr int economyIndex = 3;
const std::string unknownRace = "Unknown";

// Uniform on [0, 1) with 53 bits, from two 32-bit outputs.
double uniformUnit(std::mt19937& engine)
{
  // The shifts keep 27 and 26 bits. Multiplying by 2^26 puts the high part above the low one, and
  // the largest sum, 2^53 - 1, divided by 2^53 stays below 1. Two separate statements fix which
  // engine output becomes the high part.
  const std::uint32_t high = static_cast<std::uint32_t>(engine()) >> 5;
  const std::uint32_t low = static_cast<std::uint32_t>(engine()) >> 6;
  return (high * 67108864.0 + low) / 9007199254740992.0;
}

int uniformIndex(std::mt19937& engine, int count)
{
  // Both ends are inclusive, hence count - 1; count must be at least 1.
  std::uniform_int_distribution<int> distribution(0, count - 1);
  return distribution(engine);
}

double clampUnit(double value)
{
  return std::clamp(value, 0.0, 1.0);
}

struct Matches
{
  bool name;
  bool race;
  bool map;
};

Matches matchesOf(const MatchHistory& history, std::size_t index, const GameKey& key)
{
  // Only the race has a wildcard: a key race of "Unknown" matches any recorded race, while name
  // and map must be equal text.
  return {history.enemyName[index] == key.enemyName,
          key.enemyRace == unknownRace || history.enemyRace[index] == key.enemyRace,
          history.mapName[index] == key.mapName};
}

// winnerParameters and winnerOpenings run in parallel, one entry per win. triedOpenings also holds
// the losses, so its indices do not line up with theirs.
struct SimilarGames
{
  std::vector<Parameters> winnerParameters;
  std::vector<std::string> winnerOpenings;
  std::vector<std::string> triedOpenings;
};

// Newest first, up to the win cap.
SimilarGames collectSimilarGames(const MatchHistory& history, const GameKey& key)
{
  const std::vector<bool> similar = similarRecords(history, key);
  SimilarGames games;
  // The test i-- > 0 compares before decrementing, so the unsigned index visits 0 and then stops.
  // The cap counts wins only: losses newer than the tenth similar win are collected, older ones
  // are never reached.
  for (std::size_t i = history.size(); i-- > 0 && games.winnerOpenings.size() < static_cast<std::size_t>(similarWinCap);)
  {
    if (!similar[i])
      continue;
    if (history.won[i] == 1)
    {
      const HistoryRecord record = history.record(i);
      Parameters parameters{};
      for (int j = 0; j < learnedParameterCount; ++j)
        parameters[j] = record.parameter(j);
      games.winnerParameters.push_back(parameters);
      games.winnerOpenings.push_back(record.openingText);
      games.triedOpenings.push_back(record.openingText);
    }
    else if (history.won[i] == 0)
    {
      // A loss adds only its opening, as evidence of what was tried. A result other than 0 or 1
      // adds nothing.
      games.triedOpenings.push_back(history.openingText[i]);
    }
  }
  return games;
}

int distinctCount(std::vector<std::string> texts)
{
  // std::unique drops only neighbouring duplicates, so the texts are sorted first: A, B, A becomes
  // A, A, B and counts as 2. The parameter is a copy, which leaves the caller's order alone.
  std::sort(texts.begin(), texts.end());
  return static_cast<int>(std::unique(texts.begin(), texts.end()) - texts.begin());
}

// A weighted geometric mean of two winning games that used one opening.
void recombine(const SimilarGames& games, std::mt19937& engine, Parameters& parameters, std::string& opening)
{
  const int winCount = static_cast<int>(games.winnerOpenings.size());
  // Needs at least one win, which the caller checks; uniformIndex has no valid range for a count
  // of 0.
  const int first = uniformIndex(engine, winCount);
  int second = uniformIndex(engine, winCount);
  const double blend = uniformUnit(engine);
  const double explore = uniformUnit(engine);
  // The more distinct openings have been tried, the likelier old wins are reused: 3 of 12 gives
  // 0.25, so about one call in four goes on, and with 12 of 12 every call does. On the early
  // return the fresh values stay untouched.
  const double exploitation = static_cast<double>(distinctCount(games.triedOpenings)) / openingCount;
  if (!(exploitation > explore))
    return;

  opening = games.winnerOpenings[first];
  // Redraws until both games share the opening. The loop can end because the first game itself
  // qualifies, so with a single win for that opening both parents are the same game.
  while (games.winnerOpenings[second] != opening)
    second = uniformIndex(engine, winCount);
  for (int j = 0; j < learnedParameterCount; ++j)
  {
    // The weights sum to 1, so the mean lies between the two parents: 0.2 and 0.8 at blend 0.5
    // give the square root of 0.16, which is 0.4. A parent at 0 with a positive weight pulls the
    // result to 0.
    const double mean = std::pow(games.winnerParameters[second][j], 1.0 - blend) *
                        std::pow(games.winnerParameters[first][j], blend);
    parameters[j] = clampUnit(mean);
  }
}

void mutate(int similarWins, std::mt19937& engine, Parameters& parameters)
{
  const int which = uniformIndex(engine, learnedParameterCount);
  std::normal_distribution<double> step(0.0, mutationSpread);
  const double delta = step(engine);
  const double chance = uniformUnit(engine);
  // With fewer than ten similar wins the nudge is always applied; at the cap it happens in about
  // one call in twenty. All draws are made before this test, so the engine advances the same way
  // in both cases.
  if (chance > mutationThreshold || similarWins < similarWinCap)
    parameters[which] = clampUnit(parameters[which] + delta);
}

// Both exponents at 0 would divide by zero; an even split is the neutral
// choice.
void normaliseExponents(Parameters& parameters)
{
  // The sum is taken before either division, so both use the same divisor: 0.6 and 0.2 become 0.75
  // and 0.25.
  const double sum = parameters[armyIndex] + parameters[economyIndex];
  if (sum > 0.0)
  {
    parameters[armyIndex] /= sum;
    parameters[economyIndex] /= sum;
  }
  else
  {
    parameters[armyIndex] = 0.5;
    parameters[economyIndex] = 0.5;
  }
}

LearnedParameters toLearnedParameters(const Parameters& parameters, const std::string& opening)
{
  LearnedParameters result;
  // The order here must match HistoryRecord::parameter, whose indices recombine relies on when it
  // blends past wins with these slots.
  result.gasShareTarget = parameters[0];
  result.supplySlackTarget = parameters[1];
  result.armyExponent = parameters[2];
  result.economyExponent = parameters[3];
  result.techExponentFactor = parameters[4];
  result.adaptationRate = parameters[5];
  result.openingText = opening;
  return result;
}
} // namespace

std::vector<bool> similarRecords(const MatchHistory& history, const GameKey& key)
{
  int winsVsName = 0;
  int winsVsRace = 0;
  int winsOnMap = 0;
  for (std::size_t i = 0; i < history.size(); ++i)
  {
    if (history.won[i] != 1)
      continue;
    const Matches matches = matchesOf(history, i, key);
    winsVsName += matches.name && matches.race ? 1 : 0;
    // Exact here: the "Unknown" wildcard does not apply to this count.
    winsVsRace += history.enemyRace[i] == key.enemyRace ? 1 : 0;
    winsOnMap += matches.map ? 1 : 0;
  }

  std::vector<bool> similar(history.size(), true);
  if (winsVsName == 0 && winsVsRace == 0 && winsOnMap == 0)
    return similar;
  for (std::size_t i = 0; i < history.size(); ++i)
  {
    const Matches matches = matchesOf(history, i, key);
    // All three headings must agree at once. With earlier wins against this race and on this map
    // but none against this name, a record counts when its race and map match and its name
    // differs. The result can be all false, and then the fresh values are kept.
    similar[i] = matches.name == (winsVsName > 0) && matches.race == (winsVsRace > 0) &&
                 matches.map == (winsOnMap > 0);
  }
  return similar;
}

std::string noEnemyRaceName()
{
  return BWAPI::Races::None.getName();
}

GameKey currentGameKey()
{
  GameKey key;
  key.enemyRace = noEnemyRaceName();
  // Broodwar-> goes through this pointer, so it is tested first; the key then keeps its empty name
  // and map and the race set above.
  if (BWAPI::BroodwarPtr == nullptr)
    return key;
  key.mapName = BWAPI::Broodwar->mapFileName();
  const BWAPI::Player enemy = BWAPI::Broodwar->enemy();
  if (enemy != nullptr)
  {
    key.enemyName = enemy->getName();
    key.enemyRace = enemy->getRace().getName();
  }
  return key;
}

LearnedParameters selectParameters(const std::string& path)
{
  std::random_device device;
  std::mt19937 engine(device());
  return selectParameters(path, engine);
}

LearnedParameters selectParameters(const std::string& path, std::mt19937& engine)
{
  return selectParameters(readHistory(path), currentGameKey(), engine);
}

LearnedParameters selectParameters(const MatchHistory& history, const GameKey& key, std::mt19937& engine)
{
  Parameters parameters{};
  // The first two parameters start in [0, 0.6), the others in [0, 1). Mutation and recombination
  // clamp to [0, 1], so later generations can leave the narrower range.
  parameters[0] = uniformUnit(engine) * freshRangeScale;
  parameters[1] = uniformUnit(engine) * freshRangeScale;
  for (int j = 2; j < learnedParameterCount; ++j)
    parameters[j] = uniformUnit(engine);
  std::string opening = openingTable[uniformIndex(engine, openingCount)];

  const SimilarGames games = collectSimilarGames(history, key);
  const int similarWins = static_cast<int>(games.winnerOpenings.size());
  if (similarWins > 0)
    recombine(games, engine, parameters, opening);
  mutate(similarWins, engine, parameters);
  // Must follow mutate, which may have changed just one of the two exponents and so broken their
  // sum of 1.
  normaliseExponents(parameters);
  return toLearnedParameters(parameters, opening);
}
