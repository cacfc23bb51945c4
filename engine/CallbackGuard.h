#pragma once
// Runs one call into a module so that the engine survives it: an exception
// is caught, and on POSIX a crash (SIGSEGV, SIGFPE, SIGBUS, SIGILL) jumps
// back here through sigsetjmp/siglongjmp. Either way the call reports what
// went wrong; the match then ends the game as a loss for that player.
//
// After a crash the module's state (and whatever it held) is undefined: the
// caller must not call into the module again, not even its destructor.

#include <functional>
#include <string>

namespace quorl::engine {

struct CallbackOutcome {
  enum class Kind { Returned, Threw, Crashed };
  Kind kind = Kind::Returned;
  std::string reason;  // empty when the call returned
  bool ok() const { return kind == Kind::Returned; }
};

// Installs the crash handlers for its lifetime (one per match); calls may
// only be guarded while a CrashHandlers object exists on this thread.
class CrashHandlers {
 public:
  CrashHandlers();
  ~CrashHandlers();
  CrashHandlers(const CrashHandlers&) = delete;
  CrashHandlers& operator=(const CrashHandlers&) = delete;
};

CallbackOutcome guardedCall(const std::function<void()>& call);

}  // namespace quorl::engine
