/*
 * Reserves a 64 MiB range at a fixed address for each arena and hands out handle memory from it by
 * advancing an offset. The constructor claims a slot under a process-wide lock, and without one
 * the arena stays empty and create() uses the heap. destroy() asks owns() which of the two an
 * object came from. Arena space is not reused until the arena itself goes, so handles must be
 * destroyed before it.
 */
#include "view/HandleArena.h"

#include <cstdint>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quorl::engine {

namespace {

// 64 MiB per arena: room for a few hundred thousand handles; pages are only
// backed when touched.
constexpr std::size_t kArenaBytes = std::size_t{64} << 20;
constexpr int kArenaSlots = 64;

std::mutex slotsMutex;
bool slotTaken[kArenaSlots] = {};

#if defined(__linux__) && defined(__x86_64__)
// Above the shadow memory of the address sanitizer, below where the system maps.
constexpr std::uintptr_t kArenaBase = std::uintptr_t{0x200000000000};

void* mapAt(int slot) {
  void* wanted = reinterpret_cast<void*>(kArenaBase + static_cast<std::uintptr_t>(slot) * kArenaBytes);
#if defined(MAP_FIXED_NOREPLACE)
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE;
#else
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
#endif
  void* got = mmap(wanted, kArenaBytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (got == MAP_FAILED) return nullptr;
  // Without MAP_FIXED_NOREPLACE the address is only a hint, so a mapping that landed elsewhere is
  // given back.
  if (got != wanted) {
    munmap(got, kArenaBytes);
    return nullptr;
  }
  return got;
}

void unmap(void* base) { munmap(base, kArenaBytes); }
#else
void* mapAt(int) { return nullptr; }
void unmap(void*) {}
#endif

}  // namespace

HandleArena::HandleArena() {
  std::lock_guard<std::mutex> lock(slotsMutex);
  for (int slot = 0; slot < kArenaSlots; ++slot) {
    if (slotTaken[slot]) continue;
    void* base = mapAt(slot);
    if (base == nullptr) continue;
    slotTaken[slot] = true;
    slot_ = slot;
    base_ = static_cast<char*>(base);
    size_ = kArenaBytes;
    fixed_ = true;
    return;
  }
}

HandleArena::~HandleArena() {
  if (base_ == nullptr) return;
  // Unmapping comes before the slot is freed; otherwise another arena could try the slot while its
  // range is still occupied.
  unmap(base_);
  std::lock_guard<std::mutex> lock(slotsMutex);
  slotTaken[slot_] = false;
}

void* HandleArena::allocate(std::size_t bytes, std::size_t alignment) {
  if (base_ == nullptr) return nullptr;
  // Rounds up to the alignment: with 10 bytes used and alignment 8, start is 16.
  const std::size_t start = (used_ + alignment - 1) / alignment * alignment;
  if (start + bytes > size_) return nullptr;
  used_ = start + bytes;
  return base_ + start;
}

bool HandleArena::owns(const void* object) const {
  const char* address = static_cast<const char*>(object);
  return base_ != nullptr && address >= base_ && address < base_ + size_;
}

}  // namespace quorl::engine
