/*
 * Declares the read-only, abstract view of a bullet that modules use through the Bullet pointer,
 * with players and units forward-declared to keep their headers out.
 */
#pragma once
// A projectile or spell effect in flight.

#include <BWAPI/BulletType.h>
#include <BWAPI/Interface.h>
#include <BWAPI/Position.h>

namespace BWAPI
{
class PlayerInterface;
typedef PlayerInterface* Player;
class UnitInterface;
typedef UnitInterface* Unit;

class BulletInterface;
typedef BulletInterface* Bullet;

class BulletInterface : public Interface<BulletInterface>
{
protected:
  // Protected, so code holding a Bullet cannot delete it; the lifetime is left to the implementing
  // side.
  virtual ~BulletInterface() {}

public:
  virtual int getID() const = 0;
  virtual bool exists() const = 0;
  virtual Player getPlayer() const = 0;
  virtual BulletType getType() const = 0;
  virtual Unit getSource() const = 0;
  virtual Position getPosition() const = 0;
  virtual double getAngle() const = 0;
  virtual double getVelocityX() const = 0;
  virtual double getVelocityY() const = 0;
  virtual Unit getTarget() const = 0;
  virtual Position getTargetPosition() const = 0;
  virtual int getRemoveTimer() const = 0;
  virtual bool isVisible(Player player = nullptr) const = 0;
};
} // namespace BWAPI
