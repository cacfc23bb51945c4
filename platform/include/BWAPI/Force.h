#pragma once
// A team of players as set up in the game lobby.

#include <BWAPI/Interface.h>

#include <string>

namespace BWAPI
{
class Playerset;

class ForceInterface;
typedef ForceInterface* Force;

class ForceInterface : public Interface<ForceInterface>
{
protected:
  virtual ~ForceInterface() {}

public:
  virtual int getID() const = 0;
  virtual std::string getName() const = 0;
  virtual Playerset getPlayers() const = 0;
};
} // namespace BWAPI
