/*
 * Makes the scale part of the coordinate type, so that pixels, walk tiles and build tiles cannot
 * be mixed by accident. Arithmetic stays within one scale, and crossing to another goes through
 * the explicit constructor and rescaled(). Special values such as Invalid and None are ordinary
 * points far outside the map, spaced so that they survive a change of scale. Validity depends on
 * the current map, not on the coordinates alone.
 */
#pragma once
// Map coordinates at three scales: pixels, walk tiles (8 px) and build tiles
// (32 px). Conversions between scales are explicit; within one scale the
// element type converts implicitly.

#include <cmath>
#include <cstdlib>
#include <deque>
#include <istream>
#include <ostream>

namespace BWAPI
{
template <typename T, int Scale = 1>
class Point;

// Scales and element types that would make no sense as coordinates.
template <typename T>
class Point<T, 0>
{
};
// The empty specialisations have no coordinates or operators, so using one as a point fails to
// compile.
template <int Scale>
class Point<char, Scale>
{
};
template <int Scale>
class Point<unsigned char, Scale>
{
};
template <int Scale>
class Point<bool, Scale>
{
};

template <typename T, int Scale>
class Point
{
  // Scale 0 is taken by the empty specialisation above, so this catches negative scales.
  static_assert(Scale > 0, "a point needs a positive scale");

public:
  typedef std::deque<Point<T, Scale>> list;

  Point() = default;
  Point(T _x, T _y) : x(_x), y(_y) {}

  // Same scale, other element type: values are cast, so 2.9 becomes 2 in an int point.
  template <typename FromT>
  Point(const Point<FromT, Scale>& pt) : x(static_cast<T>(pt.x)), y(static_cast<T>(pt.y))
  {
  }

  // Explicit, so a pixel position passed where a tile position is expected is an error unless the
  // caller converts it.
  template <typename FromT, int FromScale>
  explicit Point(const Point<FromT, FromScale>& pt) : x(rescaled<FromScale>(pt.x)), y(rescaled<FromScale>(pt.y))
  {
  }

  // Tests the map bounds through isValid(), not whether the coordinates are non-zero.
  explicit operator bool() const { return this->isValid(); }

  bool operator==(const Point<T, Scale>& pos) const { return x == pos.x && y == pos.y; }
  bool operator!=(const Point<T, Scale>& pos) const { return !(*this == pos); }
  // Orders by x first, then by y, so (1,9) comes before (2,0); this allows points as keys in
  // ordered containers.
  bool operator<(const Point<T, Scale>& position) const
  {
    return x < position.x || (x == position.x && y < position.y);
  }

  Point<T, Scale>& operator+=(const Point<T, Scale>& p)
  {
    x += p.x;
    y += p.y;
    return *this;
  }
  // The binary operators copy this point and apply the compound form, so rules such as the one for
  // zero divisors live in one place.
  Point<T, Scale> operator+(const Point<T, Scale>& p) const
  {
    Point<T, Scale> r(*this);
    return r += p;
  }
  Point<T, Scale>& operator-=(const Point<T, Scale>& p)
  {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  Point<T, Scale> operator-(const Point<T, Scale>& p) const
  {
    Point<T, Scale> r(*this);
    return r -= p;
  }
  Point<T, Scale>& operator*=(const T& v)
  {
    x *= v;
    y *= v;
    return *this;
  }
  Point<T, Scale> operator*(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r *= v;
  }
  Point<T, Scale>& operator|=(const T& v)
  {
    x |= v;
    y |= v;
    return *this;
  }
  Point<T, Scale> operator|(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r |= v;
  }
  Point<T, Scale>& operator&=(const T& v)
  {
    x &= v;
    y &= v;
    return *this;
  }
  Point<T, Scale> operator&(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r &= v;
  }
  Point<T, Scale>& operator^=(const T& v)
  {
    x ^= v;
    y ^= v;
    return *this;
  }
  Point<T, Scale> operator^(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r ^= v;
  }
  Point<T, Scale> operator/(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r /= v;
  }
  // A zero divisor gives the invalid point rather than a trap.
  Point<T, Scale>& operator/=(const T& val)
  {
    if (val == 0)
    {
      // Equals the Invalid constant of the point's scale: 32000 for pixels, 4000 for walk tiles,
      // 1000 for build tiles.
      x = static_cast<T>(32000 / Scale);
      y = static_cast<T>(32000 / Scale);
    }
    else
    {
      x /= val;
      y /= val;
    }
    return *this;
  }
  Point<T, Scale> operator%(const T& v) const
  {
    Point<T, Scale> r(*this);
    return r %= v;
  }
  Point<T, Scale>& operator%=(const T& val)
  {
    // Zero is handled as in operator/=. Otherwise the remainder keeps the sign of the coordinate:
    // -5 % 32 stays -5.
    if (val == 0)
    {
      x = static_cast<T>(32000 / Scale);
      y = static_cast<T>(32000 / Scale);
    }
    else
    {
      x %= val;
      y %= val;
    }
    return *this;
  }

  friend std::ostream& operator<<(std::ostream& out, const Point<T, Scale>& pt)
  {
    return out << '(' << pt.x << ',' << pt.y << ')';
  }
  friend std::wostream& operator<<(std::wostream& out, const Point<T, Scale>& pt)
  {
    return out << L'(' << pt.x << L',' << pt.y << L')';
  }
  // Reads two numbers separated by whitespace, such as 3 4, without the brackets and comma that
  // operator<< writes.
  friend std::istream& operator>>(std::istream& in, Point<T, Scale>& pt) { return in >> pt.x >> pt.y; }
  friend std::wistream& operator>>(std::wistream& in, Point<T, Scale>& pt) { return in >> pt.x >> pt.y; }

  // Inside the current map (256x256 tiles when no game is running).
  bool isValid() const;
  // Clamps both coordinates into the current map.
  Point& makeValid();

  // The result is in units of this scale: build tiles give a distance in tiles, not pixels.
  double getDistance(const Point<T, Scale>& position) const { return (*this - position).getLength(); }
  double getLength() const
  {
    // Widened before squaring, since a difference of 60000 squared would overflow an int.
    double dx = static_cast<double>(x);
    double dy = static_cast<double>(y);
    return std::sqrt(dx * dx + dy * dy);
  }
  // The game's own octagonal approximation of the Euclidean distance.
  int getApproxDistance(const Point<T, Scale>& position) const
  {
    unsigned int lo = static_cast<unsigned int>(std::abs(static_cast<int>(x - position.x)));
    unsigned int hi = static_cast<unsigned int>(std::abs(static_cast<int>(y - position.y)));
    if (hi < lo)
    {
      unsigned int t = lo;
      lo = hi;
      hi = t;
    }
    // When the shorter side is under a quarter of the longer one, the longer side alone is the
    // answer.
    if (lo < (hi >> 2))
      return static_cast<int>(hi);
    // Integer arithmetic only. For offsets 30 and 40, loPart is 90 >> 3 = 11 and the result is 0 +
    // 11 + 40 - 2 - 0 = 49, where the exact distance is 50.
    unsigned int loPart = (3 * lo) >> 3;
    return static_cast<int>((loPart >> 5) + loPart + hi - (hi >> 4) - (hi >> 6));
  }

  // Sets an upper limit, so it can only lower coordinates: x = 50 with max_x = 40 becomes 40.
  // setMin is the counterpart that raises them.
  Point& setMax(T max_x, T max_y)
  {
    if (x > max_x)
      x = max_x;
    if (y > max_y)
      y = max_y;
    return *this;
  }
  Point& setMax(const Point<T, Scale>& max) { return setMax(max.x, max.y); }
  Point& setMin(T min_x, T min_y)
  {
    if (x < min_x)
      x = min_x;
    if (y < min_y)
      y = min_y;
    return *this;
  }
  Point& setMin(const Point<T, Scale>& min) { return setMin(min.x, min.y); }

  T x = T{};
  T y = T{};

private:
  template <int FromScale, typename FromT>
  static T rescaled(FromT v)
  {
    // A coarser source multiplies, so tile 3 becomes pixel 96, the tile's top-left corner. A finer
    // source divides and drops the remainder: pixel 100 becomes tile 3, and going back gives 96,
    // not 100.
    if constexpr (FromScale > Scale)
      return static_cast<T>(v * (FromScale / Scale));
    else
      return static_cast<T>(v / (Scale / FromScale));
  }
};

const int POSITION_SCALE = 1;
const int WALKPOSITION_SCALE = 8;
const int TILEPOSITION_SCALE = 32;

typedef BWAPI::Point<int, POSITION_SCALE> Position;
typedef BWAPI::Point<int, WALKPOSITION_SCALE> WalkPosition;
typedef BWAPI::Point<int, TILEPOSITION_SCALE> TilePosition;

// A further data member or a virtual method in Point would break these size checks.
static_assert(sizeof(Position) == 8, "Position is two ints");
static_assert(sizeof(WalkPosition) == 8, "WalkPosition is two ints");
static_assert(sizeof(TilePosition) == 8, "TilePosition is two ints");

namespace Positions
{
// The y values lie 32 pixels apart, one build tile, so the three stay distinct at every scale.
// None converts from (32000,32032) to (1000,1001), which is TilePositions::None.
const Position Invalid{32000 / POSITION_SCALE, 32000 / POSITION_SCALE};
const Position None{32000 / POSITION_SCALE, 32032 / POSITION_SCALE};
const Position Unknown{32000 / POSITION_SCALE, 32064 / POSITION_SCALE};
const Position Origin{0, 0};
} // namespace Positions

namespace WalkPositions
{
const WalkPosition Invalid{32000 / WALKPOSITION_SCALE, 32000 / WALKPOSITION_SCALE};
const WalkPosition None{32000 / WALKPOSITION_SCALE, 32032 / WALKPOSITION_SCALE};
const WalkPosition Unknown{32000 / WALKPOSITION_SCALE, 32064 / WALKPOSITION_SCALE};
const WalkPosition Origin{0, 0};
} // namespace WalkPositions

namespace TilePositions
{
const TilePosition Invalid{32000 / TILEPOSITION_SCALE, 32000 / TILEPOSITION_SCALE};
const TilePosition None{32000 / TILEPOSITION_SCALE, 32032 / TILEPOSITION_SCALE};
const TilePosition Unknown{32000 / TILEPOSITION_SCALE, 32064 / TILEPOSITION_SCALE};
const TilePosition Origin{0, 0};
} // namespace TilePositions
} // namespace BWAPI
