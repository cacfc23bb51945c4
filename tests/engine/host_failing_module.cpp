// An AI module that fails as it is told to by "bwapi-data/read/mode.txt":
// "crash" takes a segmentation fault on frame 3, "throw" throws from
// onStart. Until then it notes each frame in "bwapi-data/write/frames.txt".
#include <BWAPI.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#define FAILING_EXPORT extern "C" __declspec(dllexport)
#else
#define FAILING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

constexpr int kCrashFrame = 3;

class FailingModule : public BWAPI::AIModule {
 public:
  void onStart() override {
    std::getline(std::ifstream("bwapi-data/read/mode.txt"), mode_);
    if (mode_ == "throw") throw std::runtime_error("the module gives up");
  }

  void onFrame() override {
    const int frame = BWAPI::Broodwar->getFrameCount();
    std::ofstream("bwapi-data/write/frames.txt", std::ios::app) << frame << '\n';
    if (mode_ == "crash" && frame == kCrashFrame) {
      std::raise(SIGSEGV);
    }
  }

 private:
  std::string mode_;
};

}  // namespace

FAILING_EXPORT void gameInit(BWAPI::Game* game) { BWAPI::BroodwarPtr = game; }

FAILING_EXPORT BWAPI::AIModule* newAIModule() { return new FailingModule(); }
