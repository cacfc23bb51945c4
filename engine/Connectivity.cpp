/*
 * Labels the walkable walk tiles by connected group once, in the constructor, and afterwards only
 * reads the labels. A scan over the map starts a flood fill at each walkable tile still
 * unlabelled, and the fill gathers the group's pixel bounds, tile count and centre sums. Lookups
 * use a bounds-checked read, and a tile without a label borrows one nearby.
 */
#include "Connectivity.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorl::engine {

namespace {
constexpr int kWalkPx = 8;
constexpr int kSnapWalkTiles = 4;
}  // namespace

Connectivity::Connectivity(const MapData& map)
    : width_(map.walkWidth()), height_(map.walkHeight()),
      label_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1) {
  std::vector<int> stack;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
      if (label_[start] != -1 || !map.isWalkable(x, y)) continue;
      // Labels double as indexes into components_: the component is pushed only when its fill is
      // done, so the size read here is its index.
      const int id = static_cast<int>(components_.size());
      Component component{x * kWalkPx, y * kWalkPx, x * kWalkPx + kWalkPx - 1, y * kWalkPx + kWalkPx - 1, 0, 0, 0};
      label_[start] = id;
      stack.push_back(static_cast<int>(start));
      while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        const int cx = cell % width_;
        const int cy = cell / width_;
        component.left = std::min(component.left, cx * kWalkPx);
        component.top = std::min(component.top, cy * kWalkPx);
        component.right = std::max(component.right, cx * kWalkPx + kWalkPx - 1);
        component.bottom = std::max(component.bottom, cy * kWalkPx + kWalkPx - 1);
        component.sumX += cx * kWalkPx + kWalkPx / 2;
        component.sumY += cy * kWalkPx + kWalkPx / 2;
        ++component.tiles;
        const int neighbours[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
        for (const auto& next : neighbours) {
          if (next[0] < 0 || next[1] < 0 || next[0] >= width_ || next[1] >= height_) continue;
          const std::size_t index =
              static_cast<std::size_t>(next[1]) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(next[0]);
          if (label_[index] != -1 || !map.isWalkable(next[0], next[1])) continue;
          // Labelled when pushed, not when popped, so a tile with several labelled neighbours
          // enters the stack only once.
          label_[index] = id;
          stack.push_back(static_cast<int>(index));
        }
      }
      components_.push_back(component);
    }
  }
}

int Connectivity::rawAt(int walkX, int walkY) const {
  if (walkX < 0 || walkY < 0 || walkX >= width_ || walkY >= height_) return -1;
  return label_[static_cast<std::size_t>(walkY) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(walkX)];
}

int Connectivity::componentAt(int walkX, int walkY) const {
  const int direct = rawAt(walkX, walkY);
  if (direct != -1) return direct;
  // Searches square rings outwards, radius 1 to 4 walk tiles (32 pixels, one build tile). The ring
  // test skips inner cells already tried, and rawAt gives -1 off the map, so rings may cross the
  // edge.
  for (int radius = 1; radius <= kSnapWalkTiles; ++radius)
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != radius) continue;
        const int near = rawAt(walkX + dx, walkY + dy);
        if (near != -1) return near;
      }
  return -1;
}

}  // namespace quorl::engine
