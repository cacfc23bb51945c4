#pragma once

namespace BWAPI
{
  // Command latency settings, in frames.
  namespace Latency
  {
    enum Enum
    {
      //@generated enum misc_enums.csv Latency::Enum
      SinglePlayer = 2,
      LanLow = 5,
      LanMedium = 7,
      LanHigh = 9,
      BattlenetLow = 14,
      BattlenetMedium = 19,
      BattlenetHigh = 24
      //@end
    };
  }
}
