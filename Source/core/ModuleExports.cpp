// The two entry points through which BWAPI (or the headless engine) loads
// the module. Everything else in the library stays hidden.
#include "core/QuorlAIModule.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#define QUORL_EXPORT extern "C" __declspec(dllexport)

// Loading and unloading need no work of the module's own.
BOOL APIENTRY DllMain(HANDLE, DWORD, LPVOID)
{
  return TRUE;
}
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
