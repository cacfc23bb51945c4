#pragma once
// Game start: chooses this game's learned parameters and opening from the
// match history, like one generation of a genetic search. Past wins against
// similar games are the survivors; two of them that used the same opening
// may be recombined, otherwise fresh random values are explored, and one
// parameter is then nudged.

#include "learning/LearnedParameters.h"
#include "learning/MatchHistory.h"

#include <random>
#include <string>
#include <vector>

constexpr double freshRangeScale = 0.6;
constexpr int similarWinCap = 10;
constexpr double mutationSpread = 0.05;
constexpr double mutationThreshold = 0.95;

// What makes a past game similar to this one. Names are as BWAPI gives them
// (not escaped).
struct GameKey
{
  std::string enemyName;
  // A race name; "Unknown" (an unseen random race) matches every record.
  std::string enemyRace;
  std::string mapName;
};

// Which records of `history` count as similar to a game with `key`: a match
// of name, race and map is required under each heading where the module has
// won before and a mismatch where it has not; with no such win at all, every
// record counts. One flag per record, in file order.
std::vector<bool> similarRecords(const MatchHistory& history, const GameKey& key);

// The race name recorded for, and matched by, a game without an enemy player
// (a replay, or a game alone): BWAPI's name of Races::None.
std::string noEnemyRaceName();

// This game's key from BWAPI: the enemy's name and race as known now, the
// map's file name. Without an enemy player the name is empty and the race is
// noEnemyRaceName(); without a game at all the map is empty too.
GameKey currentGameKey();

// Reads the history at `path` and the current game's key from BWAPI; draws
// from a Mersenne Twister seeded from the system's random device.
LearnedParameters selectParameters(const std::string& path);

// The same, drawing from `engine`.
LearnedParameters selectParameters(const std::string& path, std::mt19937& engine);

// The choice itself, for a history already read and a given key.
LearnedParameters selectParameters(const MatchHistory& history, const GameKey& key, std::mt19937& engine);
