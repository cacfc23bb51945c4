#pragma once

namespace BWAPI
{
  // The kind of an Event.
  namespace EventType
  {
    enum Enum
    {
      //@generated enum misc_enums.csv EventType::Enum
      MatchStart = 0,
      MatchEnd = 1,
      MatchFrame = 2,
      MenuFrame = 3,
      SendText = 4,
      ReceiveText = 5,
      PlayerLeft = 6,
      NukeDetect = 7,
      UnitDiscover = 8,
      UnitEvade = 9,
      UnitShow = 10,
      UnitHide = 11,
      UnitCreate = 12,
      UnitDestroy = 13,
      UnitMorph = 14,
      UnitRenegade = 15,
      SaveGame = 16,
      UnitComplete = 17,
      None = 18
      //@end
    };
  }
}
