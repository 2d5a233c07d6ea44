// The handler of the terminating signals: unlink the remembered temporaries,
// restore the default action and raise the signal again.
#include "safefiles/terminating_signals.h"

#include <signal.h>

#include <cerrno>

#include "temporary_registry.h"

namespace safefiles {

namespace {

constexpr int kTerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeTemporariesAndEnd(int signal) {
  const int savedErrno = errno;
  removeRememberedTemporaries();
  // The signal is blocked while its handler runs, so it arrives again, with
  // its default action, as soon as the handler returns.
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  ::sigaction(signal, &defaultAction, nullptr);
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

void removeTemporariesOnTerminatingSignals() {
  for (int signal : kTerminatingSignals) {
    struct sigaction current {};
    // Only where the signal would end the process: an ignored signal, or one
    // the process handles itself (a fuzzer, say), is left as it is.
    if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
        current.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction handler {};
    handler.sa_handler = removeTemporariesAndEnd;
    sigemptyset(&handler.sa_mask);
    // The other two wait while one of them removes the files.
    for (int other : kTerminatingSignals) sigaddset(&handler.sa_mask, other);
    ::sigaction(signal, &handler, nullptr);
  }
}

}  // namespace safefiles
