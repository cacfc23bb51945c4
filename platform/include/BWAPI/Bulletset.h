#pragma once
// A hashed set of bullet handles.

#include <BWAPI/SetContainer.h>

#include <functional>

namespace BWAPI
{
class BulletInterface;
typedef BulletInterface* Bullet;

class Bulletset : public SetContainer<BWAPI::Bullet, std::hash<void*>>
{
public:
};
} // namespace BWAPI
