#pragma once
// The production checks behind Game::canMake, Game::canResearch and
// Game::canUpgrade, for a game implementation to answer those with. Each
// clears or sets Broodwar->getLastError() like the unit checks do.

#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

namespace BWAPI
{
class PlayerInterface;
typedef PlayerInterface* Player;
class UnitInterface;
typedef UnitInterface* Unit;

namespace ClientChecks
{
// Whether `player` could make `type` now: availability, the builder (when
// given) being the right kind, price, supply, required units and tech.
bool canMake(Player player, UnitType type, Unit builder = nullptr);
bool canResearch(Player player, TechType type, Unit unit = nullptr, bool checkCanIssueCommandType = true);
bool canUpgrade(Player player, UpgradeType type, Unit unit = nullptr, bool checkCanIssueCommandType = true);
} // namespace ClientChecks
} // namespace BWAPI
