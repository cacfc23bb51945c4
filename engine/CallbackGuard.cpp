/*
 * Runs a call so that exceptions and, on POSIX, crash signals come back as an outcome value.
 * CrashHandlers installs the signal handler, and guardedCall leaves a jump target in a
 * thread-local pointer that the handler uses to get back. Without a target the handler lets the
 * signal kill the process as usual. Guarded calls may nest, since each one restores the target of
 * the call around it.
 */
#include "CallbackGuard.h"

#include <exception>

#if !defined(_WIN32)
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <vector>

#include <signal.h>
#endif

namespace quorl::engine {

#if defined(_WIN32)

// Without POSIX signals only exceptions are caught.
CrashHandlers::CrashHandlers() = default;
CrashHandlers::~CrashHandlers() = default;

#else

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGFPE, SIGBUS, SIGILL};
constexpr std::size_t kSignalCount = sizeof kCrashSignals / sizeof kCrashSignals[0];
// Room for the handler when the module overflowed its stack.
constexpr std::size_t kAlternateStackBytes = 64 * 1024;

thread_local sigjmp_buf* activeJump = nullptr;
thread_local volatile std::sig_atomic_t caughtSignal = 0;

// Counts live CrashHandlers objects: only the first installs and only the last restores, so
// previousActions never records our own handler as the previous one.
int installations = 0;
struct sigaction previousActions[kSignalCount];
std::vector<char> alternateStack;
stack_t previousStack;

extern "C" void onCrashSignal(int signal) {
  if (activeJump == nullptr) {
    // Not inside a module: die as the signal wants.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so it takes effect with the default action
    // once the handler returns.
    std::raise(signal);
    return;
  }
  caughtSignal = signal;
  siglongjmp(*activeJump, 1);
}

const char* signalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGFPE: return "SIGFPE";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    default: return "signal";
  }
}

}  // namespace

CrashHandlers::CrashHandlers() {
  if (installations++ > 0) return;
  alternateStack.assign(kAlternateStackBytes, 0);
  stack_t stack{};
  stack.ss_sp = alternateStack.data();
  stack.ss_size = alternateStack.size();
  sigaltstack(&stack, &previousStack);
  struct sigaction action {};
  action.sa_handler = onCrashSignal;
  sigemptyset(&action.sa_mask);
  // Runs the handler on the alternate stack; after a stack overflow the normal one has no room
  // left for it.
  action.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &action, &previousActions[i]);
}

CrashHandlers::~CrashHandlers() {
  if (--installations > 0) return;
  for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &previousActions[i], nullptr);
  sigaltstack(&previousStack, nullptr);
}

#endif

CallbackOutcome guardedCall(const std::function<void()>& call) {
#if !defined(_WIN32)
  sigjmp_buf jump;
  // Saved before sigsetjmp and not changed afterwards, so its value is still defined after the
  // jump back.
  sigjmp_buf* const outer = activeJump;
  // The 1 saves the signal mask, and the jump restores it. Otherwise the caught signal would stay
  // blocked after leaving the handler, and a second crash of that kind could not be caught.
  if (sigsetjmp(jump, 1) != 0) {
    activeJump = outer;
    return {CallbackOutcome::Kind::Crashed,
            std::string("crashed (") + signalName(caughtSignal) + ")"};
  }
  activeJump = &jump;
#endif
  CallbackOutcome outcome;
  try {
    call();
  } catch (const std::exception& error) {
    outcome = {CallbackOutcome::Kind::Threw, std::string("threw an exception: ") + error.what()};
  } catch (...) {
    outcome = {CallbackOutcome::Kind::Threw, "threw an exception of unknown type"};
  }
#if !defined(_WIN32)
  // Reached after a normal return and after an exception; the crash path restores the pointer
  // itself.
  activeJump = outer;
#endif
  return outcome;
}

}  // namespace quorl::engine
