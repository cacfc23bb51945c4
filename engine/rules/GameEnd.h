#pragma once
// The end of a melee game: a player who has had buildings and has none left
// (incomplete ones count) is defeated, checked every 31 frames as the game's
// triggers are; the last player standing is victorious. A game that reaches
// its frame limit is decided by kill plus razing score, as tournaments do.

namespace quorl::engine {

class World;

constexpr int kTriggerFrames = 31;

// Runs on trigger frames; sets PlayerState::defeated and ::victorious.
void checkMeleeEnd(World& world);

// Decides a game stopped at its frame limit: the highest kill + razing score
// wins, every other player loses; a tie, or a game with one player left
// standing, leaves everyone undecided (a draw).
void decideByScore(World& world);

// Whether the game is over (someone is victorious, or all but one are defeated).
bool gameDecided(const World& world);

}  // namespace quorl::engine
