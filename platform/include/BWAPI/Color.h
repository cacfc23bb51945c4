#pragma once

#include <BWAPI/Type.h>

#include <ostream>

namespace BWAPI
{
  // A colour of the game's 256-entry palette; the id is the palette index.
  class Color : public Type<Color, 255>
  {
  public:
    QUORL_TYPE_CONSTEXPR Color(int id = 0) : Type(id) {}
    // The palette entry nearest to the given components (0-255 each).
    Color(int red, int green, int blue);

    int red() const;
    int green() const;
    int blue() const;
  };

  template <>
  const std::string &Type<Color, 255>::typeName(int id);

  namespace Colors
  {
    //@generated constants misc_enums.csv Color Colors
    extern const Color Red;
    extern const Color Blue;
    extern const Color Teal;
    extern const Color Purple;
    extern const Color Orange;
    extern const Color Brown;
    extern const Color White;
    extern const Color Yellow;
    extern const Color Green;
    extern const Color Cyan;
    extern const Color Black;
    extern const Color Grey;
    //@end
  }

  namespace Text
  {
    // Control bytes of the game's text: streamed or printed, they switch the
    // colour or alignment of what follows.
    enum Enum
    {
      //@generated enum misc_enums.csv Text::Enum
      Previous = 1,
      Default = 2,
      Yellow = 3,
      White = 4,
      Grey = 5,
      Red = 6,
      Green = 7,
      BrightRed = 8,
      Invisible = 11,
      Blue = 14,
      Teal = 15,
      Purple = 16,
      Orange = 17,
      Align_Right = 18,
      Align_Center = 19,
      Invisible2 = 20,
      Brown = 21,
      PlayerWhite = 22,
      PlayerYellow = 23,
      DarkGreen = 24,
      LightYellow = 25,
      Cyan = 26,
      Tan = 27,
      GreyBlue = 28,
      GreyGreen = 29,
      GreyCyan = 30,
      Turquoise = 31
      //@end
    };

    namespace Size
    {
      enum Enum
      {
        //@generated enum misc_enums.csv Text::Size::Enum
        Small = 0,
        Default = 1,
        Large = 2,
        Huge = 3
        //@end
      };
    }

    // Writes the control byte itself.
    std::ostream &operator<<(std::ostream &out, const Text::Enum &t);
  }
}
