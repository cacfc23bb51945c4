#pragma once
// A hashed set of player handles.

#include <BWAPI/Race.h>
#include <BWAPI/SetContainer.h>

#include <functional>

namespace BWAPI
{
class PlayerInterface;
typedef PlayerInterface* Player;
class Unitset;

class Playerset : public SetContainer<BWAPI::Player, std::hash<void*>>
{
public:
  // Every unit of every member that the caller can see.
  Unitset getUnits() const;
  Race::set getRaces() const;
  void setAlliance(bool allies = true, bool alliedVictory = true);
};
} // namespace BWAPI
