// The driver loop, its report and file rules, and the pool of relocation
// threads that works ahead of the ordered output.
#include "korveld/clustering_driver.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "korveld/random_start.h"
#include "korveld/relocation.h"
#include "korveld/uniform_generator.h"

namespace korveld {

namespace {

// The lowest homogeneities of the run and the two rules that use them.
class SolutionRules {
 public:
  // parameters must outlive the rules.
  explicit SolutionRules(const RunParameters& parameters) : parameters_(parameters) {}

  void apply(std::int32_t clusterCount, std::int32_t repetition, const Partition& partition,
             DriverOutput& output) {
    // In the relocation's own precision: a run with missing answers keeps
    // its solution by the binary64 criterion, not by the rounded one.
    const double homogeneity = partition.runningHomogeneity;
    if (parameters_.abridged()) {
      if (homogeneity < bestReported_) {
        // The previous reported best becomes the bar of the file rule, so
        // clunum.txt is written together with every abridged report.
        bestSaved_ = bestReported_;
        bestReported_ = homogeneity;
        output.solutionReport(clusterCount, repetition, partition);
      }
    } else {
      output.solutionReport(clusterCount, repetition, partition);
    }
    if (homogeneity < bestSaved_ && parameters_.writesMembershipFile()) {
      bestSaved_ = homogeneity;
      output.membershipFile(partition);
    }
  }

 private:
  const RunParameters& parameters_;
  double bestReported_ = 1.0e50;
  double bestSaved_ = 1.0e50;
};

// One repetition in flight: its start partition, then its relocated one.
struct Job {
  explicit Job(int patternCount) : partition(patternCount) {}
  Partition partition;
  bool relocated = false;
};

// Relocation threads taking jobs from a queue. The destructor cancels
// running relocations and joins, so an output error never leaves a thread
// behind.
class RelocationPool {
 public:
  // Makes as many of the threads as memory and the system give;
  // workerCount() says how many.
  RelocationPool(int threads, const PatternTable& patterns, const CoefficientTable& coefficients)
      : patterns_(patterns), coefficients_(coefficients) {
    // Each thread's workspace is made here, so that no allocation can fail
    // inside a thread, where nothing could catch it.
    try {
      for (int t = 0; t < threads; ++t) {
        workspaces_.push_back(std::make_unique<RelocationWorkspace>(patterns));
        RelocationWorkspace& workspace = *workspaces_.back();
        workspace.cancel = &cancel_;
        workers_.emplace_back([this, &workspace] { work(workspace); });
      }
    } catch (const std::exception&) {
      // Out of memory or of threads: the threads made so far share the
      // work, since the results do not depend on how many there are.
    }
  }
  int workerCount() const { return static_cast<int>(workers_.size()); }
  ~RelocationPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      cancel_.store(true);
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void submit(Job& job) {
    {
      std::lock_guard lock(mutex_);
      job.relocated = false;
      queue_.push_back(&job);
    }
    wake_.notify_one();
  }

  // watcher, when set, is asked on every kWatchInterval of the wait, with
  // the lock released, so that it may throw.
  void waitFor(Job& job, DriverOutput* watcher) {
    std::unique_lock lock(mutex_);
    const auto relocated = [&] { return job.relocated; };
    if (watcher == nullptr) {
      done_.wait(lock, relocated);
      return;
    }
    while (!done_.wait_for(lock, kWatchInterval, relocated)) {
      lock.unlock();
      watcher->whileWaiting();
      lock.lock();
    }
  }

 private:
  void work(RelocationWorkspace& workspace) {
    for (;;) {
      Job* job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = queue_.front();
        queue_.pop_front();
      }
      relocate(job->partition, patterns_, coefficients_, workspace);
      {
        std::lock_guard lock(mutex_);
        job->relocated = true;
      }
      done_.notify_all();
    }
  }

  const PatternTable& patterns_;
  const CoefficientTable& coefficients_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::vector<std::unique_ptr<RelocationWorkspace>> workspaces_;
  std::vector<std::thread> workers_;
};

}  // namespace

int relocationThreadsFromEnvironment() {
  if (const char* text = std::getenv("KORVELD_THREADS")) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && value > 0 && value <= 1024) return static_cast<int>(value);
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? static_cast<int>(hardware) : 1;
}

void runClustering(const RunParameters& parameters, const PatternTable& patterns,
                   DriverOutput& output, int threads) {
  const ClusterCountRange range = clusterCountRange(parameters);
  std::vector<std::int32_t> clusterCounts;
  clusterCounts.reserve(static_cast<std::size_t>(range.passes));
  for (std::int32_t pass = 0; pass < range.passes; ++pass) clusterCounts.push_back(range.at(pass));
  runClustering(parameters, clusterCounts, patterns, output, threads);
}

void runClustering(const RunParameters& parameters, std::span<const std::int32_t> clusterCounts,
                   const PatternTable& patterns, DriverOutput& output, int threads) {
  const int m = patterns.patternCount();
  const CoefficientTable coefficients(parameters.L, parameters.IDIST);
  SolutionRules rules(parameters);

  std::int32_t seed = kInitialSeed;
  for (std::int32_t step = 1; step < parameters.START; ++step) {
    static_cast<void>(static_cast<float>(nextUniform(seed)));
  }

  const auto passes = static_cast<std::int64_t>(clusterCounts.size());
  const std::int32_t repetitions = parameters.NMAX > 0 ? parameters.NMAX : 0;
  const std::int64_t jobCount = passes * repetitions;

  // Jobs are drawn ahead of the output, at most `window` of them, each in
  // its own slot of a ring.
  const bool watching = output.watchesWhileWaiting();
  if (watching) threads = std::max(threads, 1);
  bool parallel = threads > 1 || watching;
  const int window = parallel ? 2 * threads : 1;
  std::vector<std::unique_ptr<Job>> ring;
  for (int s = 0; s < window; ++s) ring.push_back(std::make_unique<Job>(m));
  std::unique_ptr<RelocationWorkspace> inlineWorkspace;
  std::unique_ptr<RelocationPool> pool;
  if (parallel) {
    pool = std::make_unique<RelocationPool>(threads, patterns, coefficients);
    if (pool->workerCount() == 0) {
      pool.reset();
      parallel = false;
    }
  }
  if (!parallel) {
    inlineWorkspace = std::make_unique<RelocationWorkspace>(patterns);
  }

  std::int64_t drawn = 0;
  auto drawAhead = [&](std::int64_t consumed) {
    while (drawn < jobCount && drawn - consumed < window) {
      Job& job = *ring[drawn % window];
      const std::int32_t clusterCount =
          clusterCounts[static_cast<std::size_t>(drawn / repetitions)];
      randomStart(job.partition, m, clusterCount, seed);
      if (parallel) pool->submit(job);
      ++drawn;
    }
  };

  std::vector<double> repetitionHomogeneity(static_cast<std::size_t>(repetitions) + 1, 0.0);
  std::int64_t consumed = 0;
  for (const std::int32_t clusterCount : clusterCounts) {
    for (std::int32_t r = 1; r <= repetitions; ++r) {
      drawAhead(consumed);
      Job& job = *ring[consumed % window];
      if (parallel) {
        pool->waitFor(job, watching ? &output : nullptr);
      } else {
        relocate(job.partition, patterns, coefficients, *inlineWorkspace);
      }
      repetitionHomogeneity[r] = job.partition.runningHomogeneity;
      rules.apply(clusterCount, r, job.partition, output);
      output.repetitionFinished(clusterCount, r, job.partition);
      ++consumed;
    }
    output.homogeneityTable(clusterCount,
                            std::span<const double>(repetitionHomogeneity).subspan(1, repetitions));
  }
  if (parameters.writesClosingMessage()) output.closingMessage();
}

}  // namespace korveld
