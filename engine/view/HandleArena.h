#pragma once
// Memory for a view's unit and player handles at the same addresses in every
// run. BWAPI's Unitset and Playerset are hash sets keyed on the handles'
// addresses, so the order in which a module walks them follows those
// addresses; with handles at fixed addresses, the same seed and modules give
// the same game in every process, not only within one.
//
// Each arena takes the lowest free slot of a fixed address range; when the
// system will not map it there (or on other systems) it falls back to
// ordinary memory, and games still run, only without that guarantee.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quorl::engine {

class HandleArena {
 public:
  HandleArena();
  ~HandleArena();
  HandleArena(const HandleArena&) = delete;
  HandleArena& operator=(const HandleArena&) = delete;

  // Constructs a T in the arena (or, once it is full, on the heap). The
  // caller destroys it with destroy().
  template <typename T, typename... Args>
  T* create(Args&&... args) {
    void* place = allocate(sizeof(T), alignof(T));
    return place != nullptr ? new (place) T(std::forward<Args>(args)...) : new T(std::forward<Args>(args)...);
  }

  template <typename T>
  void destroy(T* object) {
    if (object == nullptr) return;
    if (owns(object)) {
      object->~T();
    } else {
      delete object;
    }
  }

  // True when the arena sits at its fixed address.
  bool fixed() const { return fixed_; }

 private:
  void* allocate(std::size_t bytes, std::size_t alignment);
  bool owns(const void* object) const;

  char* base_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  int slot_ = -1;
  bool fixed_ = false;
};

}  // namespace quorl::engine
