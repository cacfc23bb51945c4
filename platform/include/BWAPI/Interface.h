/*
 * Keeps two stores on each interface object: client values under integer keys, held as void
 * pointers, and a list of callbacks. registerEvent only queues a callback; it runs later in
 * updateEvents, which is protected but open to the friend GameImpl. T is the deriving class
 * itself, so callbacks receive the object as its own interface type.
 */
#pragma once
// Common base of the game's object interfaces: per-object client data
// slots and registered callbacks.

#include <BWAPI/InterfaceEvent.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <type_traits>

namespace BWAPI
{
template <typename T>
class Interface
{
protected:
  Interface() = default;
  virtual ~Interface() = default;

  // Pointers are kept as given and never freed here, so their owner must keep them alive while
  // they are in use.
  std::map<int, void*> clientInfo;
  std::list<InterfaceEvent<T>> interfaceEvents;

  friend class GameImpl;

  // Runs this frame's registered callbacks and drops the finished ones.
  void updateEvents()
  {
    // A list keeps `it` valid when a callback registers another event; that one lands at the end
    // and is visited in this same pass.
    for (auto it = interfaceEvents.begin(); it != interfaceEvents.end();)
    {
      it->execute(static_cast<T*>(this));
      if (it->isFinished())
        it = interfaceEvents.erase(it);
      else
        ++it;
    }
  }

public:
  // nullptr when nothing was stored under `key`.
  void* getClientInfo(int key = 0) const
  {
    auto found = clientInfo.find(key);
    return found == clientInfo.end() ? nullptr : found->second;
  }

  template <typename CT>
  CT getClientInfo(int key = 0) const
  {
    void* stored = getClientInfo(key);
    if constexpr (std::is_pointer<CT>::value)
      return static_cast<CT>(stored);
    else
      return static_cast<CT>(reinterpret_cast<std::intptr_t>(stored));
  }

  template <typename V>
  void setClientInfo(const V& info, int key = 0)
  {
    // Integers travel inside the pointer value itself: 5 stored here comes back as 5 from
    // getClientInfo<int>, and an unset key reads as 0.
    if constexpr (std::is_pointer<V>::value)
      clientInfo[key] = const_cast<void*>(static_cast<const void*>(info));
    else if constexpr (std::is_null_pointer<V>::value)
      clientInfo[key] = nullptr;
    else
      clientInfo[key] = reinterpret_cast<void*>(static_cast<std::intptr_t>(info));
  }

  void registerEvent(const std::function<void(T*)>& action, const std::function<bool(T*)>& condition = nullptr,
                     int timesToRun = -1, int framesToCheck = 0)
  {
    interfaceEvents.push_back(InterfaceEvent<T>(action, condition, timesToRun, framesToCheck));
  }
};
} // namespace BWAPI
