/*
 * Supplies the parts of Game that can be built on its other calls. Overloads taking a position
 * unpack it for the integer form, and the variadic text calls pass a va_list to a v-prefixed call.
 * The queries do more: tile and radius searches become rectangle searches, power over a footprint
 * becomes a test of one pixel, and a path exists when two regions share a group. Both damage
 * queries end in one helper, which combines weapon, armour and a table of size ratios.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>
#include <BWAPI/Region.h>
#include <BWAPI/Unit.h>

#include <algorithm>

namespace BWAPI
{
void Game::setScreenPosition(BWAPI::Position p)
{
  setScreenPosition(p.x, p.y);
}

void Game::pingMinimap(BWAPI::Position p)
{
  pingMinimap(p.x, p.y);
}

// Leaves the search and the filter to getUnitsInRectangle. Tile (2, 3) becomes the pixels from
// (64, 96) to (95, 127), and a tile off the map gives an empty set.
Unitset Game::getUnitsOnTile(int tileX, int tileY, const UnitFilter& pred) const
{
  if (!TilePosition(tileX, tileY).isValid())
    return Unitset();
  // Rectangle edges are inclusive: the tile's last pixel is 31 past its first.
  const int left = tileX * TILEPOSITION_SCALE;
  const int top = tileY * TILEPOSITION_SCALE;
  const int last = TILEPOSITION_SCALE - 1;
  return getUnitsInRectangle(left, top, left + last, top + last, pred);
}

Unitset Game::getUnitsOnTile(BWAPI::TilePosition tile, const UnitFilter& pred) const
{
  return getUnitsOnTile(tile.x, tile.y, pred);
}

Unitset Game::getUnitsInRectangle(BWAPI::Position topLeft, BWAPI::Position bottomRight, const UnitFilter& pred) const
{
  return getUnitsInRectangle(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, pred);
}

namespace
{
// getDistance counts the pixels between a box and the point's 3x3 box, so a
// unit at distance r starts r + 1 pixels from the point; searches reach that far.
const int searchMargin = 1;
} // namespace

// Radius is measured from the point to each unit's box, inclusive.
Unitset Game::getUnitsInRadius(int x, int y, int radius, const UnitFilter& pred) const
{
  const Position center(x, y);
  const int reach = radius + searchMargin;
  Unitset inRange;
  // The square also takes in units near its corners that lie outside the circle, so each one is
  // measured again below. With radius 0 around (100, 100) it runs from 99 to 101.
  for (Unit u : getUnitsInRectangle(x - reach, y - reach, x + reach, y + reach))
  {
    // Distance is tested first, so pred runs only on units in range; a filter that is not valid
    // lets them all through.
    if (u->getDistance(center) <= radius && (!pred.isValid() || pred(u)))
      inRange.insert(u);
  }
  return inRange;
}

Unitset Game::getUnitsInRadius(BWAPI::Position center, int radius, const UnitFilter& pred) const
{
  return getUnitsInRadius(center.x, center.y, radius, pred);
}

Unit Game::getClosestUnit(Position center, const UnitFilter& pred, int radius) const
{
  // The radius test has to sit inside the filter: the search covers a square, and a unit in its
  // corner could otherwise be returned from beyond the radius.
  const UnitFilter withinRadius = [center, radius, pred](Unit u) {
    return u->getDistance(center) <= radius && (!pred.isValid() || pred(u));
  };
  const int reach = radius + searchMargin;
  return getClosestUnitInRectangle(center, withinRadius, center.x - reach, center.y - reach, center.x + reach,
                                   center.y + reach);
}

bool Game::isWalkable(BWAPI::WalkPosition position) const
{
  return isWalkable(position.x, position.y);
}

int Game::getGroundHeight(TilePosition position) const
{
  return getGroundHeight(position.x, position.y);
}

bool Game::isBuildable(TilePosition position, bool includeBuildings) const
{
  return isBuildable(position.x, position.y, includeBuildings);
}

bool Game::isVisible(TilePosition position) const
{
  return isVisible(position.x, position.y);
}

bool Game::isExplored(TilePosition position) const
{
  return isExplored(position.x, position.y);
}

bool Game::hasCreep(TilePosition position) const
{
  return hasCreep(position.x, position.y);
}

bool Game::hasPowerPrecise(Position position, UnitType unitType) const
{
  return hasPowerPrecise(position.x, position.y, unitType);
}

// Power is tested at the centre of the footprint.
bool Game::hasPower(int tileX, int tileY, UnitType unitType) const
{
  // Real unit types bring their own footprint; None and values outside this range are tested as a
  // single tile.
  if (unitType >= 0 && unitType < UnitTypes::None)
    return hasPower(tileX, tileY, unitType.tileWidth(), unitType.tileHeight(), unitType);
  return hasPower(tileX, tileY, 1, 1, unitType);
}

bool Game::hasPower(TilePosition position, UnitType unitType) const
{
  return hasPower(position.x, position.y, unitType);
}

bool Game::hasPower(int tileX, int tileY, int tileWidth, int tileHeight, UnitType unitType) const
{
  // A 3 by 2 footprint at tile (10, 5) is tested at pixel (368, 192), which is 320 + 48 and 160 +
  // 32. Multiplying before halving keeps the half tile of an odd width.
  return hasPowerPrecise(tileX * TILEPOSITION_SCALE + tileWidth * TILEPOSITION_SCALE / 2,
                         tileY * TILEPOSITION_SCALE + tileHeight * TILEPOSITION_SCALE / 2, unitType);
}

bool Game::hasPower(TilePosition position, int tileWidth, int tileHeight, UnitType unitType) const
{
  return hasPower(position.x, position.y, tileWidth, tileHeight, unitType);
}

// Variable arguments cannot be passed on directly, so they travel as a va_list, which va_end must
// close before the return.
void Game::printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vPrintf(format, args);
  va_end(args);
}

void Game::sendText(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vSendTextEx(false, format, args);
  va_end(args);
}

void Game::vSendText(const char* format, va_list args)
{
  vSendTextEx(false, format, args);
}

void Game::sendTextEx(bool toAllies, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vSendTextEx(toAllies, format, args);
  va_end(args);
}

bool Game::setMap(const std::string& mapFileName)
{
  return setMap(mapFileName.c_str());
}

// Ground reachability: both points lie in regions of one region group.
bool Game::hasPath(Position source, Position destination) const
{
  // Clears the error of an earlier call, so that a true result does not leave an old one behind.
  setLastError();
  if (!source.isValid() || !destination.isValid())
    return setLastError(Errors::Unreachable_Location);
  Region from = getRegionAt(source);
  Region to = getRegionAt(destination);
  if (from == nullptr || to == nullptr || from->getRegionGroupID() != to->getRegionGroupID())
    return setLastError(Errors::Unreachable_Location);
  return true;
}

BWAPI::Region Game::getRegionAt(BWAPI::Position position) const
{
  return getRegionAt(position.x, position.y);
}

namespace
{
// Share of damage (of 256) a damage type deals to a size, indexed
// [DamageTypes::Enum][UnitSizeTypes::Enum].
const int damageRatio[DamageTypes::Enum::MAX][UnitSizeTypes::Enum::MAX] = {
    // Independent, Small, Medium, Large, None, Unknown
    {0, 0, 0, 0, 0, 0},         // Independent
    {0, 128, 192, 256, 0, 0},   // Explosive
    {0, 256, 128, 64, 0, 0},    // Concussive
    {256, 256, 256, 256, 0, 0}, // Normal
    {256, 256, 256, 256, 0, 0}, // Ignore_Armor
    {0, 0, 0, 0, 0, 0},         // None
    {0, 0, 0, 0, 0, 0},         // Unknown
};

// One hit of fromType's weapon against toType, upgrades of the players
// given, armour of toPlayer when one is given.
int damageOfOneHit(UnitType fromType, UnitType toType, Player fromPlayer, Player toPlayer)
{
  // The target picks the weapon: the air weapon for flyers, the ground weapon for the rest.
  const WeaponType weapon = toType.isFlyer() ? fromType.airWeapon() : fromType.groundWeapon();
  if (weapon == WeaponTypes::None || weapon == WeaponTypes::Unknown)
    return 0;
  int amount = fromPlayer != nullptr ? fromPlayer->damage(weapon) : weapon.damageAmount() * weapon.damageFactor();
  // Armour comes off before the size ratio is applied, and std::min keeps it from pushing the
  // damage below zero.
  if (weapon.damageType() != DamageTypes::Ignore_Armor && toPlayer != nullptr)
    amount -= std::min(amount, toPlayer->armor(toType));
  // Explosive damage of 20 against armour 1 on a small unit gives 19 * 128 / 256 = 9, rounded
  // down.
  return amount * damageRatio[weapon.damageType()][toType.size()] / 256;
}
} // namespace

// A missing defender is taken to be self(); a missing attacker stays null, which means damage
// without upgrades.
int Game::getDamageFrom(UnitType fromType, UnitType toType, Player fromPlayer, Player toPlayer) const
{
  return damageOfOneHit(fromType, toType, fromPlayer, toPlayer != nullptr ? toPlayer : self());
}

// Names the target first, so the arguments are swapped for the helper. Here a missing attacker
// becomes self(), while a missing defender stays null and leaves armour out.
int Game::getDamageTo(UnitType toType, UnitType fromType, Player toPlayer, Player fromPlayer) const
{
  return damageOfOneHit(fromType, toType, fromPlayer != nullptr ? fromPlayer : self(), toPlayer);
}
} // namespace BWAPI
