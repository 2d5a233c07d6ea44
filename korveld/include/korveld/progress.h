// The progress of a clustering run on a terminal: the cluster count and the
// repetition being relocated, the time elapsed and an estimate of the rest,
// redrawn in place on one line of standard error.
//
// The driver reports each finished repetition from its calling thread; a
// ticker thread of its own redraws the line twice a second, so the clock
// moves during a long repetition. The only state the two threads share is
// the count of finished repetitions, an atomic. Nothing is drawn when the
// display is given no stream (standard error is not a terminal).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "korveld/run_parameters.h"

namespace korveld {

// "h:mm:ss" for an hour or more, otherwise "m:ss".
std::string clockText(double seconds);

// The progress line after finished of total repetitions, with the cluster
// count and repetition that are being relocated now.
std::string progressLine(std::int32_t clusterCount, std::int32_t repetition,
                         std::int32_t repetitions, std::int64_t finished, std::int64_t total,
                         double elapsedSeconds);

class ProgressDisplay {
 public:
  // stream null: draws nothing and starts no thread.
  ProgressDisplay(std::FILE* stream, const RunParameters& parameters);
  ~ProgressDisplay();  // stops the ticker and wipes the line
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void repetitionFinished() { finished_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void tick();
  void draw();

  std::FILE* stream_;
  ClusterCountRange range_{};
  std::int32_t repetitions_ = 0;
  std::int64_t total_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::atomic<std::int64_t> finished_{0};
  std::size_t drawnLength_ = 0;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread ticker_;
};

}  // namespace korveld
