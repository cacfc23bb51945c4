#pragma once
// Creep over build tiles: spreaders (completed hatcheries and colonies) grow
// it one tile every 16 frames inside their ellipse, preferring tiles with the
// most creep around them; it recedes, a tile at a time, once nothing holds it.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace quorl::engine {

class CreepMap {
 public:
  static constexpr int kSpreadInterval = 16;
  static constexpr int kRadiusXPx = 320;
  static constexpr int kRadiusYPx = 200;

  // Draws a number in [0, n) from the game's generator.
  using Draw = std::function<unsigned(unsigned)>;

  // buildable: 0/1 per build tile, row-major; creep only lies on buildable ground.
  CreepMap(int width, int height, const std::vector<std::uint8_t>& buildable);

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasCreep(int tileX, int tileY) const;

  // centre in pixels; the id stays valid until removeSpreader.
  int addSpreader(int centreX, int centreY);
  void removeSpreader(int id);
  // Fills the spreader's whole area at once (the starting hatcheries).
  void fillSpreader(int id);

  // A Zerg building keeps creep under its footprint while it stands.
  void holdFootprint(int tileX, int tileY, int tileWidth, int tileHeight);
  void releaseFootprint(int tileX, int tileY, int tileWidth, int tileHeight);

  // One frame of growth and recession.
  void step(int frame, const Draw& draw);

  std::uint32_t version() const { return version_; }

 private:
  struct Spreader {
    int centreX;
    int centreY;
    int phase;  // frame offset of its growth ticks
  };
  bool inArea(const Spreader& s, int tileX, int tileY) const;
  bool held(int tileX, int tileY) const;
  int creepNeighbours(int tileX, int tileY) const;
  void grow(const Spreader& s, const Draw& draw);
  void recede(const Draw& draw);
  void orphanArea(const Spreader& s);
  void setCreep(int tileX, int tileY, bool on);
  std::size_t index(int tileX, int tileY) const { return static_cast<std::size_t>(tileY) * width_ + tileX; }

  int width_;
  int height_;
  std::vector<std::uint8_t> buildable_;
  std::vector<std::uint8_t> creep_;
  std::vector<std::uint16_t> footprintHolds_;
  std::map<int, Spreader> spreaders_;
  std::set<std::size_t> orphans_;  // creep tiles that lost a holder; recede checks them
  int nextSpreaderId_ = 0;
  int lastFrame_ = 0;
  std::uint32_t version_ = 0;
};

}  // namespace quorl::engine
