// The readying of every file, then the writes in place with their undo,
// then the renames, under a signal mask.
#include "safefiles/whole_file_set.h"

#include <signal.h>

#include <optional>

namespace safefiles {

namespace {

// Holds SIGINT, SIGTERM and SIGHUP back for its life: a signal that comes
// meanwhile is delivered, and ends the program, when the object goes.
class TerminatingSignalsHeld {
 public:
  TerminatingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~TerminatingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TerminatingSignalsHeld(const TerminatingSignalsHeld&) = delete;
  TerminatingSignalsHeld& operator=(const TerminatingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

FileSetOutcome replaceAllOrNone(std::span<const NewContent> files, WhenAbsent whenAbsent) {
  FileSetOutcome outcome;
  std::vector<WholeFileUpdate> updates;
  for (const NewContent& file : files) {
    UpdateFailure failure;
    std::optional<WholeFileUpdate> update =
        WholeFileUpdate::prepare(file.name, file.bytes, whenAbsent, failure);
    if (!update) {
      outcome.failures.push_back({file.name, std::move(failure)});
      continue;
    }
    updates.push_back(std::move(*update));
  }
  if (!outcome.failures.empty()) return outcome;  // the readied contents go with updates

  const TerminatingSignalsHeld held;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < updates.size(); ++i)
    if (updates[i].writesInPlace()) order.push_back(i);
  const std::size_t inPlace = order.size();
  for (std::size_t i = 0; i < updates.size(); ++i)
    if (!updates[i].writesInPlace()) order.push_back(i);

  for (std::size_t step = 0; step < order.size(); ++step) {
    const std::size_t failed = order[step];
    UpdateFailure failure;
    if (updates[failed].commit(failure)) continue;
    outcome.failures.push_back({files[failed].name, failure});
    // The writes in place so far go back; renames cannot.
    for (std::size_t done = 0; done < step; ++done) {
      const std::size_t i = order[done];
      if (done >= inPlace || !updates[i].restore()) outcome.replaced.push_back(files[i].name);
    }
    if (!failure.leftAsItWas) outcome.replaced.push_back(files[failed].name);
    return outcome;
  }
  for (const NewContent& file : files) outcome.replaced.push_back(file.name);
  return outcome;
}

}  // namespace safefiles
