// A small AI module of someone else's making: it knows nothing of the
// engine, only BWAPI's interface. It writes what it saw to
// "bwapi-data/write/foreign-report.txt" when the game ends, one fact a line:
//   input <first line of bwapi-data/read/foreign-input.txt, or "-">
//   start <self> <race> <map file name> frame <n> latency <n>
//   frame <n>                                (each onFrame)
//   discover <id> <type> <owner> <visible>   (each onUnitDiscover)
//   command <what> <accepted> <last error> <last command> <its frame>
//   end <isWinner>
#include <BWAPI.h>

#include <fstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#define FOREIGN_EXPORT extern "C" __declspec(dllexport)
#else
#define FOREIGN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

using namespace BWAPI;

class ForeignModule : public AIModule {
 public:
  void onStart() override {
    std::string input;
    std::getline(std::ifstream("bwapi-data/read/foreign-input.txt"), input);
    note("input " + (input.empty() ? std::string("-") : input));
    Player self = Broodwar->self();
    note("start " + (self ? self->getName() + " " + self->getRace().getName() : std::string("none none")) + " " +
         Broodwar->mapFileName() + " frame " + std::to_string(Broodwar->getFrameCount()) + " latency " +
         std::to_string(Broodwar->getLatencyFrames()));
  }

  void onFrame() override {
    note("frame " + std::to_string(Broodwar->getFrameCount()));
    if (!commandsTried_) tryCommands();
  }

  void onUnitDiscover(Unit unit) override {
    note("discover " + std::to_string(unit->getID()) + " " + unit->getType().getName() + " " +
         (unit->getPlayer() ? unit->getPlayer()->getName() : std::string("nobody")) + " " +
         (unit->isVisible() ? "visible" : "unseen"));
  }

  void onEnd(bool isWinner) override {
    note(std::string("end ") + (isWinner ? "win" : "loss"));
    std::ofstream out("bwapi-data/write/foreign-report.txt");
    for (const std::string& line : lines_) out << line << '\n';
  }

 private:
  void note(const std::string& line) { lines_.push_back(line); }

  void record(const std::string& what, Unit unit, bool accepted) {
    const UnitCommand last = unit->getLastCommand();
    note("command " + what + " " + (accepted ? "accepted" : "refused") + " " + Broodwar->getLastError().getName() +
         " " + last.getType().getName() + " " + std::to_string(unit->getLastCommandFrame()));
  }

  // On the first frame with a worker: one command BWAPI accepts and two it
  // refuses.
  void tryCommands() {
    Unit worker = nullptr;
    for (Unit unit : Broodwar->self()->getUnits()) {
      if (unit->getType().isWorker()) worker = unit;
    }
    if (!worker) return;
    commandsTried_ = true;
    record("move-worker", worker, worker->move(worker->getPosition() + Position(64, 0)));
    for (Unit unit : Broodwar->self()->getUnits()) {
      if (unit->getType() == UnitTypes::Zerg_Larva) {
        record("morph-larva-ultralisk", unit, unit->morph(UnitTypes::Zerg_Ultralisk));
        break;
      }
    }
    for (Unit mineral : Broodwar->getMinerals()) {
      record("move-mineral", mineral, mineral->move(worker->getPosition()));
      break;
    }
  }

  std::vector<std::string> lines_;
  bool commandsTried_ = false;
};

}  // namespace

FOREIGN_EXPORT void gameInit(Game* game) { BroodwarPtr = game; }

FOREIGN_EXPORT AIModule* newAIModule() { return new ForeignModule(); }
