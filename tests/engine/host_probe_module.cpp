// A minimal AI module for the host tests: it never touches the game, only
// files under its relative "bwapi-data" paths, and reports which instance of
// the library it is.
#include <BWAPI/AIModule.h>

namespace BWAPI {
class Game;
}

#include <cstdint>
#include <fstream>
#include <string>

#if defined(_WIN32)
#define PROBE_EXPORT extern "C" __declspec(dllexport)
#else
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

BWAPI::Game* game = nullptr;
int modulesCreated = 0;

// Runs when the library is loaded, so it shows where static constructors run.
struct LoadMarker {
  LoadMarker() { std::ofstream("bwapi-data/write/loaded.txt") << "loaded\n"; }
};
const LoadMarker loadMarker;

class ProbeModule : public BWAPI::AIModule {
 public:
  ~ProbeModule() override { std::ofstream("bwapi-data/write/destroyed.txt") << "destroyed\n"; }

  void onStart() override {
    std::string greeting;
    std::getline(std::ifstream("bwapi-data/read/greeting.txt"), greeting);
    std::ofstream out("bwapi-data/write/started.txt");
    out << greeting << '\n' << modulesCreated << '\n' << reinterpret_cast<std::uintptr_t>(game) << '\n';
  }

  void onFrame() override { std::ofstream("bwapi-data/write/frames.txt", std::ios::app) << "frame\n"; }
};

}  // namespace

PROBE_EXPORT void gameInit(BWAPI::Game* g) { game = g; }

PROBE_EXPORT BWAPI::AIModule* newAIModule() {
  ++modulesCreated;
  return new ProbeModule();
}
