// The callbacks: progress after every repetition in the run's order, a stop
// request answered after a repetition and during a long one, and a
// callback's own exception passed on; all on the calling thread.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "analysis/analysis.h"

namespace analysis {
namespace {

AnswerTable randomAnswers(int cases, int items, unsigned seed) {
  std::mt19937 rng(seed);
  std::bernoulli_distribution one(0.5);
  AnswerTable answers(cases, items);
  for (int c = 0; c < cases; ++c)
    for (int j = 0; j < items; ++j) answers.setAnswer(c, j, one(rng) ? 1 : 0);
  return answers;
}

Settings smallRun() {
  Settings settings;
  settings.clusterCounts = {3, 2};
  settings.repetitions = 3;
  settings.threads = 2;
  return settings;
}

TEST(Callbacks, ProgressAfterEveryRepetitionOnTheCallingThread) {
  const AnswerTable answers = randomAnswers(60, 10, 1);
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<Progress> told;
  Callbacks callbacks;
  callbacks.progress = [&](const Progress& p) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    told.push_back(p);
  };
  callbacks.stopRequested = [&] {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    return false;
  };
  const ClusteringResult watched = clusterAnswers(answers, smallRun(), callbacks);
  ASSERT_EQ(told.size(), 6u);
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i].repetitionsDone, static_cast<int>(i) + 1);
    EXPECT_EQ(told[i].repetitionsTotal, 6);
    EXPECT_EQ(told[i].clusterCount, i < 3 ? 3 : 2);
    EXPECT_EQ(told[i].repetition, static_cast<int>(i % 3) + 1);
  }
  // Watching changes nothing of the results.
  const ClusteringResult plain = clusterAnswers(answers, smallRun());
  ASSERT_EQ(watched.repetitions.size(), plain.repetitions.size());
  for (std::size_t i = 0; i < plain.repetitions.size(); ++i) {
    EXPECT_EQ(watched.repetitions[i].homogeneity, plain.repetitions[i].homogeneity);
    EXPECT_EQ(watched.repetitions[i].exactHomogeneity, plain.repetitions[i].exactHomogeneity);
  }
  EXPECT_EQ(watched.best[1].clusterOfCase, plain.best[1].clusterOfCase);
}

TEST(Callbacks, StopRequestEndsTheRun) {
  const AnswerTable answers = randomAnswers(60, 10, 2);
  int repetitionsTold = 0;
  Callbacks callbacks;
  callbacks.progress = [&](const Progress&) { ++repetitionsTold; };
  callbacks.stopRequested = [&] { return repetitionsTold == 2; };
  try {
    clusterAnswers(answers, smallRun(), callbacks);
    ADD_FAILURE() << "not stopped";
  } catch (const AnalysisError& error) {
    EXPECT_EQ(error.facts().kind, ErrorKind::stopped);
  }
  EXPECT_EQ(repetitionsTold, 2);
}

TEST(Callbacks, StopRequestEndsALongRepetition) {
  // A repetition of some 20000 patterns into 50 clusters runs far longer
  // than the 50 ms between the questions; the first question ends it.
  const AnswerTable answers = randomAnswers(20000, 60, 3);
  Settings settings;
  settings.clusterCounts = {50};
  settings.repetitions = 1;
  settings.threads = 1;
  int asked = 0;
  bool progressed = false;
  Callbacks callbacks;
  callbacks.progress = [&](const Progress&) { progressed = true; };
  // Once after the counting, then while the repetition runs.
  callbacks.stopRequested = [&] { return ++asked == 2; };
  EXPECT_THROW(clusterAnswers(answers, settings, callbacks), AnalysisError);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(progressed);
}

TEST(Callbacks, ExceptionOfACallbackComesOutAsThrown) {
  const AnswerTable answers = randomAnswers(60, 10, 4);
  Callbacks callbacks;
  callbacks.progress = [](const Progress& p) {
    if (p.repetitionsDone == 4) throw std::domain_error("interrupted");
  };
  EXPECT_THROW(clusterAnswers(answers, smallRun(), callbacks), std::domain_error);
}

}  // namespace
}  // namespace analysis
