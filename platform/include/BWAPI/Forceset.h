#pragma once
// A hashed set of force handles.

#include <BWAPI/SetContainer.h>

#include <functional>

namespace BWAPI
{
class ForceInterface;
typedef ForceInterface* Force;
class Playerset;

class Forceset : public SetContainer<BWAPI::Force, std::hash<void*>>
{
public:
  Playerset getPlayers() const;
};
} // namespace BWAPI
