// The two entry points through which BWAPI (or the headless engine) loads
// the module. Everything else in the library stays hidden.
#include "core/QuorlAIModule.h"

#if defined(_WIN32)
#define QUORL_EXPORT extern "C" __declspec(dllexport)
#else
#define QUORL_EXPORT extern "C" __attribute__((visibility("default")))
#endif

QUORL_EXPORT void gameInit(BWAPI::Game* game)
{
  BWAPI::BroodwarPtr = game;
}

QUORL_EXPORT BWAPI::AIModule* newAIModule()
{
  return new QuorlAIModule();
}
