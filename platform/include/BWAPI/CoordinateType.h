#pragma once

namespace BWAPI
{
  // What the coordinates of a drawing call are relative to.
  namespace CoordinateType
  {
    enum Enum
    {
      //@generated enum misc_enums.csv CoordinateType::Enum
      None = 0,
      Screen = 1,
      Map = 2,
      Mouse = 3
      //@end
    };
  }
}
