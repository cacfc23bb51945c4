/*
 * Puts an in-memory game behind BroodwarPtr and answers rectangle, placement, creep and region
 * queries from fields a test fills in. Printed and sent text goes through one formatter into
 * lists, and a group command is handed to each unit in turn. A refused placement leaves its reason
 * in lastError.
 */
#include "fakes/FakeGame.h"

#include <cstdio>

namespace quorl::test
{
namespace
{
std::string formatted(const char* format, va_list args)
{
  char buffer[1024];
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  return buffer;
}
} // namespace

FakeGame::FakeGame() = default;

FakeGame::~FakeGame()
{
  // The flag decides, not the saved pointer, which may itself be null. Nested games must be
  // destroyed in reverse order of installing.
  if (installed)
    BroodwarPtr = previous;
}

void FakeGame::install()
{
  previous = BroodwarPtr;
  installed = true;
  BroodwarPtr = this;
}

Unitset FakeGame::getUnitsInRectangle(int left, int top, int right, int bottom, const UnitFilter& pred) const
{
  Unitset inside;
  for (Unit u : units)
  {
    if (!u->exists())
      continue;
    if (u->getRight() < left || u->getLeft() > right || u->getBottom() < top || u->getTop() > bottom)
      continue;
    if (!pred.isValid() || pred(u))
      inside.insert(u);
  }
  return inside;
}

Unit FakeGame::getClosestUnitInRectangle(Position center, const UnitFilter& pred, int left, int top, int right,
                                         int bottom) const
{
  Unit best = nullptr;
  double bestDistance = 0.0;
  for (Unit u : getUnitsInRectangle(left, top, right, bottom, pred))
  {
    const double distance = u->getPosition().getDistance(center);
    // The strict comparison keeps the first met of equally distant units.
    if (best == nullptr || distance < bestDistance)
    {
      best = u;
      bestDistance = distance;
    }
  }
  return best;
}

bool FakeGame::setLastError(BWAPI::Error e) const
{
  lastError = e;
  return e == Errors::None;
}

void FakeGame::vPrintf(const char* format, va_list args)
{
  printFormats.push_back(format);
  printed.push_back(formatted(format, args));
}

void FakeGame::vSendTextEx(bool, const char* format, va_list args)
{
  sent.push_back(formatted(format, args));
}

bool FakeGame::canBuildHere(TilePosition position, UnitType type, Unit builder, bool)
{
  // A passing rule leaves lastError as it was. For a refusal, setLastError both records the error
  // and supplies the false result.
  if (placementRule)
    return placementRule(position, type, builder) || setLastError(Errors::Unbuildable_Location);
  return setLastError(Errors::Unbuildable_Location);
}

bool FakeGame::hasCreep(int tileX, int tileY) const
{
  return creepRule && creepRule(tileX, tileY);
}

bool FakeGame::issueCommand(const Unitset& commanded, UnitCommand command)
{
  bool accepted = false;
  for (Unit u : commanded)
  {
    command.unit = u;
    // The call stands left of ||, so units after an accepted one are still commanded.
    accepted = u->issueCommand(command) || accepted;
  }
  return accepted;
}
BWAPI::Region FakeGame::getRegionAt(int x, int y) const
{
  // isValid measures against the game in BroodwarPtr, so install this one first.
  if (!oneRegion || !Position(x, y).isValid())
    return nullptr;
  return &region;
}
} // namespace quorl::test
