/*
 * Settles the result of a game through the defeated and victorious flags in PlayerState.
 * gameDecided works out its answer from those flags and leftGame, and decideByScore asks it first,
 * so a settled game stays as it is. checkMeleeEnd also keeps a mark in RulesState of who has had
 * buildings, which has to outlast the buildings themselves.
 */
#include "GameEnd.h"

#include "World.h"
#include "rules/Rules.h"

#include <vector>

namespace quorl::engine {

namespace {

int buildingsOf(const World& world, PlayerIndex player) {
  int count = 0;
  for (const UnitState& u : world.units())
    if (u.alive && u.owner == player && u.type.isBuilding()) ++count;
  return count;
}

}  // namespace

void checkMeleeEnd(World& world) {
  if (world.frame() % kTriggerFrames != 0) return;
  RulesState& rules = world.rules();
  std::vector<PlayerIndex> standing;
  bool someoneFell = false;
  for (PlayerIndex p = 0; p < world.gamePlayerCount(); ++p) {
    PlayerState& player = world.player(p);
    if (player.defeated || player.leftGame) {
      someoneFell = true;
      continue;
    }
    const int buildings = buildingsOf(world, p);
    if (buildings > 0) rules.markHadBuildings(p);
    // The mark spares a player who has not owned a building yet, such as one who starts with units
    // alone.
    if (buildings == 0 && rules.hadBuildings(p)) {
      player.defeated = true;
      someoneFell = true;
      continue;
    }
    standing.push_back(p);
  }
  // Without someoneFell a one-player game would be won at its first check. If the last two players
  // fall on the same trigger, standing is empty and nobody wins.
  if (someoneFell && standing.size() == 1) world.player(standing.front()).victorious = true;
}

void decideByScore(World& world) {
  if (gameDecided(world)) return;
  int best = -1;
  int bestCount = 0;
  int standing = 0;
  for (PlayerIndex p = 0; p < world.gamePlayerCount(); ++p) {
    const PlayerState& player = world.player(p);
    if (player.defeated) continue;
    ++standing;
    const int score = player.killScore + player.razingScore;
    if (score > best) {
      best = score;
      bestCount = 1;
    } else if (score == best) {
      ++bestCount;
    }
  }
  // Scores of 500, 500 and 300 give a bestCount of 2, so no flag changes.
  if (standing < 2 || bestCount != 1) return;
  for (PlayerIndex p = 0; p < world.gamePlayerCount(); ++p) {
    PlayerState& player = world.player(p);
    if (player.defeated) continue;
    if (player.killScore + player.razingScore == best)
      player.victorious = true;
    else
      player.defeated = true;
  }
}

bool gameDecided(const World& world) {
  int standing = 0;
  for (PlayerIndex p = 0; p < world.gamePlayerCount(); ++p) {
    const PlayerState& player = world.player(p);
    if (player.victorious) return true;
    if (!player.defeated && !player.leftGame) ++standing;
  }
  return world.gamePlayerCount() > 1 && standing <= 1;
}

}  // namespace quorl::engine
