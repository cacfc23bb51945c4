#pragma once

namespace BWAPI
{
  // Options a module can switch on with Game::enableFlag.
  namespace Flag
  {
    enum Enum
    {
      //@generated enum misc_enums.csv Flag::Enum
      CompleteMapInformation = 0,
      UserInput = 1,
      Max = 2
      //@end
    };
  }
}
