// Drawing the progress line of a clustering run.
#include "korveld/progress.h"

#include <algorithm>

namespace korveld {

std::string clockText(double seconds) {
  const long total = static_cast<long>(std::max(seconds, 0.0) + 0.5);
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
  }
  return text;
}

std::string progressLine(std::int32_t clusterCount, std::int32_t repetition,
                         std::int32_t repetitions, std::int64_t finished, std::int64_t total,
                         double elapsedSeconds) {
  std::string line = "korveld: NC " + std::to_string(clusterCount) + ", repetition " +
                     std::to_string(repetition) + " of " + std::to_string(repetitions) + " (" +
                     std::to_string(finished) + " of " + std::to_string(total) + " done), " +
                     clockText(elapsedSeconds) + " elapsed, ";
  if (finished <= 0) return line + "estimating the rest";
  const double rest =
      elapsedSeconds / static_cast<double>(finished) * static_cast<double>(total - finished);
  return line + "about " + clockText(rest) + " to go";
}

ProgressDisplay::ProgressDisplay(std::FILE* stream, const RunParameters& parameters)
    : stream_(stream) {
  if (!stream_ || parameters.NCS == 0) {
    stream_ = nullptr;
    return;
  }
  range_ = clusterCountRange(parameters);
  repetitions_ = std::max(parameters.NMAX, 0);
  total_ = static_cast<std::int64_t>(range_.passes) * repetitions_;
  if (total_ == 0) {
    stream_ = nullptr;
    return;
  }
  start_ = std::chrono::steady_clock::now();
  ticker_ = std::thread([this] { tick(); });
}

ProgressDisplay::~ProgressDisplay() {
  if (!stream_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  ticker_.join();
  // Wipe the line so that what follows on the terminal starts clean.
  std::string wipe(drawnLength_ + 2, ' ');
  wipe.front() = '\r';
  wipe.back() = '\r';
  std::fwrite(wipe.data(), 1, wipe.size(), stream_);
  std::fflush(stream_);
}

void ProgressDisplay::tick() {
  std::unique_lock lock(mutex_);
  do {
    draw();
  } while (!stop_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stopping_; }));
}

void ProgressDisplay::draw() {
  const std::int64_t finished = std::min(finished_.load(std::memory_order_relaxed), total_);
  const std::int64_t current = std::min(finished, total_ - 1);
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const std::string text =
      progressLine(range_.at(static_cast<std::int32_t>(current / repetitions_)),
                   static_cast<std::int32_t>(current % repetitions_) + 1, repetitions_, finished,
                   total_, elapsed);
  // Back to the line's start, and blanks over what a longer line left.
  std::string line(1, '\r');
  line.append(text);
  if (text.size() < drawnLength_) line.append(drawnLength_ - text.size(), ' ');
  drawnLength_ = text.size();
  std::fwrite(line.data(), 1, line.size(), stream_);
  std::fflush(stream_);
}

}  // namespace korveld
