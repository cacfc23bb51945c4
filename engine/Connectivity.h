#pragma once
// Which walk tiles ground units can reach from each other: the connected
// components of the map's walkable walk tiles (4-neighbour). BWAPI's hasPath
// compares region groups; the views offer one region per component.

#include "map/MapData.h"

#include <vector>

namespace quorl::engine {

class Connectivity {
 public:
  struct Component {
    int left = 0;  // pixel bounds, inclusive
    int top = 0;
    int right = 0;
    int bottom = 0;
    long long sumX = 0;  // walk-tile centres, for the component's centre
    long long sumY = 0;
    long long tiles = 0;
  };

  explicit Connectivity(const MapData& map);

  // The component of a walk tile; an unwalkable one takes the component of a
  // walkable walk tile within one build tile, or -1.
  int componentAt(int walkX, int walkY) const;
  int componentCount() const { return static_cast<int>(components_.size()); }
  const Component& component(int index) const { return components_[static_cast<std::size_t>(index)]; }

 private:
  int rawAt(int walkX, int walkY) const;

  int width_;
  int height_;
  std::vector<int> label_;
  std::vector<Component> components_;
};

}  // namespace quorl::engine
