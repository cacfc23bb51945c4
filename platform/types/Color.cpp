/*
 * Maps between colour indices and red, green and blue components through one 256-entry palette,
 * built on first use. Constructing a colour from components searches that palette for the closest
 * entry, and the component getters read the entry back, so they return the palette's values and
 * not necessarily those passed in.
 */
#include <BWAPI/Color.h>

#include "TypeTables.h"

#include <array>
#include <iterator>
#include <utility>

namespace BWAPI
{
  namespace
  {
    struct Rgb
    {
      int red;
      int green;
      int blue;
    };

    // The game's own palette comes with its graphics, which this layer does not
    // have. It stands in a palette of its own: the named colours at their
    // indices, a 6x6x6 colour cube and a grey ramp elsewhere.
    const std::array<Rgb, 256> &palette()
    {
      static const std::array<Rgb, 256> entries = [] {
        std::array<Rgb, 256> result{};
        for (int i = 0; i < 256; ++i)
        {
          if (i >= 16 && i < 232)
          {
            // Splits the index into three base-6 digits and spaces them 51 apart to span 0 to 255.
            // Index 100 gives cube 84, digits 2, 2, 0 and so the colour (102, 102, 0).
            const int cube = i - 16;
            result[i] = {cube / 36 * 51, cube / 6 % 6 * 51, cube % 6 * 51};
          }
          else
          {
            // Two separate grey ramps: indices 0 to 15 step by 17, while 232 to 255 spread 24
            // levels over 0 to 255. Index 240 gives 8 * 255 / 23 = 88.
            const int level = i < 16 ? i * 17 : (i - 232) * 255 / 23;
            result[i] = {level, level, level};
          }
        }
        // Written after the cube and ramps because these entries must replace whatever was
        // generated at the same indices.
        const std::pair<Color, Rgb> named[] = {
            {Colors::Red, {255, 0, 0}},      {Colors::Blue, {0, 0, 255}},     {Colors::Teal, {0, 128, 128}},
            {Colors::Purple, {128, 0, 128}}, {Colors::Orange, {255, 165, 0}}, {Colors::Brown, {139, 69, 19}},
            {Colors::White, {255, 255, 255}}, {Colors::Yellow, {255, 255, 0}}, {Colors::Green, {0, 255, 0}},
            {Colors::Cyan, {0, 255, 255}},   {Colors::Black, {0, 0, 0}},      {Colors::Grey, {128, 128, 128}}};
        for (const auto &entry : named)
          result[entry.first.getID()] = entry.second;
        return result;
      }();
      return entries;
    }

    int distanceSquared(const Rgb &a, const Rgb &b)
    {
      const int red = a.red - b.red;
      const int green = a.green - b.green;
      const int blue = a.blue - b.blue;
      return red * red + green * green + blue * blue;
    }

    // Named colours win ties, so that their own components map back to them.
    int nearestIndex(const Rgb &wanted)
    {
      const Color named[] = {Colors::Red,    Colors::Blue,   Colors::Teal,  Colors::Purple,
                             Colors::Orange, Colors::Brown,  Colors::White, Colors::Yellow,
                             Colors::Green,  Colors::Cyan,   Colors::Black, Colors::Grey};
      int best = named[0].getID();
      for (const Color color : named)
        if (distanceSquared(palette()[color.getID()], wanted) < distanceSquared(palette()[best], wanted))
          best = color.getID();
      // The strict comparison keeps the named colour on a tie: pure white also sits at cube index
      // 231, yet White's own index is returned. Among unnamed entries at equal distance the lowest
      // index wins.
      for (int i = 0; i < 256; ++i)
        if (distanceSquared(palette()[i], wanted) < distanceSquared(palette()[best], wanted))
          best = i;
      return best;
    }
  }

  template <>
  const std::string &Type<Color, 255>::typeName(int id)
  {
    static const std::vector<std::string> names(std::begin(quorl::typedata::colorNames),
                                                std::end(quorl::typedata::colorNames));
    return names[static_cast<size_t>(id)];
  }

  Color::Color(int red, int green, int blue) : Type(nearestIndex({red, green, blue})) {}

  int Color::red() const { return palette()[tid].red; }
  int Color::green() const { return palette()[tid].green; }
  int Color::blue() const { return palette()[tid].blue; }

  namespace Text
  {
    // Streams the value as one raw character, not as a number, so the control code itself lands in
    // the text.
    std::ostream &operator<<(std::ostream &out, const Text::Enum &t) { return out << static_cast<char>(t); }
  }
}
