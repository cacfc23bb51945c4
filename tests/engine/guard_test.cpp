// A module that throws or crashes loses the game, with the reason in the game
// log; the other player wins and the engine carries on.
#include "RecordingModule.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <stdexcept>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing::RecordingModule;

// NullWrite and DivideByZero make the processor raise the signal, while RaiseBus and RaiseIll send
// it through std::raise, so both ways of receiving one are exercised.
enum class Fault { Throw, ThrowOther, NullWrite, DivideByZero, RaiseBus, RaiseIll };

// The faults are deliberate: the undefined-behaviour sanitizer must let them
// reach the processor.
#if defined(__GNUC__) || defined(__clang__)
#define QUORL_DELIBERATE_FAULT __attribute__((no_sanitize("undefined")))
#else
#define QUORL_DELIBERATE_FAULT
#endif

QUORL_DELIBERATE_FAULT void commit(Fault fault) {
  switch (fault) {
    case Fault::Throw:
      throw std::runtime_error("boom");
    case Fault::ThrowOther:
      throw 42;
    case Fault::NullWrite: {
      // The volatile read hides the zero from the optimiser, which could otherwise drop or rewrite
      // a store through a constant null pointer.
      volatile std::uintptr_t address = 0;
      *reinterpret_cast<volatile int*>(address) = 1;
      break;
    }
    case Fault::DivideByZero: {
      // Volatile operands keep the division from being folded at compile time, and the volatile
      // quotient keeps it from being removed as unused.
      volatile int zero = 0;
      volatile int dividend = 7;
      volatile int quotient = dividend / zero;
      static_cast<void>(quotient);
      break;
    }
    case Fault::RaiseBus:
      std::raise(SIGBUS);
      break;
    case Fault::RaiseIll:
      std::raise(SIGILL);
      break;
  }
}

class FaultyModule : public AIModule {
 public:
  // With inStart set the fault comes from onStart and frame plays no part; otherwise it comes from
  // the onFrame call whose game frame equals frame.
  FaultyModule(Fault fault, int frame, bool inStart) : fault_(fault), frame_(frame), inStart_(inStart) {}
  void onStart() override {
    if (inStart_) commit(fault_);
  }
  void onFrame() override {
    // Counted before the fault can strike, so the failing call is included.
    ++frames;
    if (!inStart_ && Broodwar->getFrameCount() == frame_) commit(fault_);
  }
  int frames = 0;

 private:
  Fault fault_;
  int frame_;
  bool inStart_;
};

struct GuardCase {
  const char* name;
  Fault fault;
  bool inStart;
  // Matched as a substring of a log line, so a case may leave out the callback's name.
  const char* reason;
};

class CallbackGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CallbackGuardTest, TheFaultyPlayerLosesAndTheGameLogSaysWhy) {
  const GuardCase& c = GetParam();
  // The raw pointer is kept to read the frame count after the match. Ownership passes to the
  // unique_ptr made in the maker below, so that maker must run only once, and the module must
  // still be alive when the count is read.
  FaultyModule* faulty = new FaultyModule(c.fault, 3, c.inStart);
  // Declared before the scenario and the run, so it is destroyed after them.
  RecordingModule survivor;
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.frameLimit(50);
  scenario.player("Faulty", Races::Zerg,
                  inProcess([faulty] { return std::unique_ptr<AIModule>(faulty); }, "faulty module"));
  scenario.player("Survivor", Races::Terran, inProcess(survivor));
  auto run = scenario.start();
  const MatchResult& result = run->runToEnd();

  EXPECT_TRUE(result.over);
  EXPECT_EQ(result.winner, 1);
  EXPECT_EQ(result.frames, c.inStart ? 0 : 3);
  EXPECT_TRUE(run->world().player(0).defeated);
  EXPECT_EQ(survivor.calls.back(), "end won");
  if (!c.inStart) {
    // A fault on frame 3 means onFrame was entered for frames 0, 1, 2 and 3, hence four calls,
    // while the result above reports frame 3.
    EXPECT_EQ(faulty->frames, 4);
  }
  const auto& lines = run->log().lines();
  // One single line must hold both the player with its module label and the reason; finding them
  // on separate lines is not enough.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
    return line.find("Faulty's module (faulty module)") != std::string::npos && line.find(c.reason) != std::string::npos;
  })) << "no log line says " << c.reason;
}

std::vector<GuardCase> guardCases() {
  std::vector<GuardCase> cases = {
      {"throwsInOnFrame", Fault::Throw, false, "onFrame threw an exception: boom"},
      {"throwsANonException", Fault::ThrowOther, false, "threw an exception of unknown type"},
      {"throwsInOnStart", Fault::Throw, true, "onStart threw an exception: boom"},
      {"writesThroughNull", Fault::NullWrite, false, "onFrame crashed (SIGSEGV)"},
      {"crashesInOnStart", Fault::NullWrite, true, "onStart crashed (SIGSEGV)"},
      {"busError", Fault::RaiseBus, false, "crashed (SIGBUS)"},
      {"illegalInstruction", Fault::RaiseIll, false, "crashed (SIGILL)"},
  };
#if defined(__x86_64__) || defined(__i386__)
  // Integer division by zero traps on x86, but on some other processors, such as 64-bit ARM, it
  // just yields a result and no signal arrives.
  cases.push_back({"dividesByZero", Fault::DivideByZero, false, "onFrame crashed (SIGFPE)"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, CallbackGuardTest, ::testing::ValuesIn(guardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The inner scope destroys the crashed match before the second one is set up, so the second shows
// that nothing harmful stays behind in the process.
TEST(CallbackGuardTest, TheEngineStillPlaysAfterACrash) {
  {
    Scenario crashing(Scenario::flatMap(16, 16));
    crashing.player("Faulty", Races::Zerg,
                    inProcess([] { return std::unique_ptr<AIModule>(new FaultyModule(Fault::NullWrite, 1, false)); }));
    crashing.player("Other", Races::Zerg);
    crashing.start()->runToEnd();
  }
  RecordingModule module;
  module.recordFrames = true;
  Scenario scenario(Scenario::flatMap(16, 16));
  scenario.frameLimit(5);
  scenario.player("Me", Races::Zerg, inProcess(module));
  scenario.start()->runToEnd();
  // Counts the entries that begin with "frame ". A limit of 5 still includes frame 5 itself, so
  // frames 0 to 5 make six calls.
  EXPECT_EQ(std::count_if(module.calls.begin(), module.calls.end(),
                          [](const std::string& call) { return call.rfind("frame ", 0) == 0; }),
            6);
}

}  // namespace
}  // namespace quorl::engine
