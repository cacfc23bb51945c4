#pragma once
// A callback registered on an interface object: runs `action` on the frames
// where `condition` holds (or always, without one), checked every
// `framesToCheck` frames, at most `timesToRun` times (-1: without end).

#include <functional>

namespace BWAPI
{
template <typename T>
class Interface;

template <typename T>
class InterfaceEvent
{
public:
  InterfaceEvent() = default;
  InterfaceEvent(const std::function<void(T*)>& action, const std::function<bool(T*)>& condition = nullptr,
                 int timesToRun = -1, int framesToCheck = 0)
    : condAction(action), condProc(condition), runCount(timesToRun), step(framesToCheck)
  {
  }

  bool isFinished() const { return runCount == 0; }
  void removeEvent() { runCount = 0; }

private:
  friend class Interface<T>;

  // One frame's check; true when the action ran.
  bool execute(T* instance)
  {
    if (isFinished() || !condAction)
      return false;
    if (stepsLeft > 0)
    {
      --stepsLeft;
      return false;
    }
    stepsLeft = step;
    if (condProc && !condProc(instance))
      return false;
    condAction(instance);
    if (runCount > 0)
      --runCount;
    return true;
  }

  std::function<void(T*)> condAction;
  std::function<bool(T*)> condProc;
  int runCount = 0;
  int step = 0;
  int stepsLeft = 0;
};
} // namespace BWAPI
