// The driver: the worked run, the report and file rules, the cluster-count
// loop and lists of counts, the same output for any number of relocation
// threads, and an output that watches while it waits.
#include "korveld/clustering_driver.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "test_patterns.h"

namespace korveld {
namespace {

// Writes every call as one line, so whole runs compare as strings.
class RecordingOutput : public DriverOutput {
 public:
  RecordingOutput() { log.precision(9); }  // enough to tell binary32 values apart
  void solutionReport(std::int32_t nc, std::int32_t repetition, const Partition& p) override {
    log << "report NC=" << nc << " NR=" << repetition << " H=" << p.homogeneity << clusters(p);
    for (int k = 1; k <= nc; ++k) log << " d" << k << "=" << p.diameter[k];
    log << "\n";
  }
  void membershipFile(const Partition& p) override { log << "file" << clusters(p) << "\n"; }
  void homogeneityTable(std::int32_t nc, std::span<const double> h) override {
    log << "table NC=" << nc;
    for (double value : h) log << " " << value;
    log << "\n";
  }
  void closingMessage() override { log << "closing\n"; }

  std::string clusters(const Partition& p) const {
    std::ostringstream text;
    text << " [";
    for (std::size_t i = 1; i < p.cluster.size(); ++i) text << (i > 1 ? "," : "") << p.cluster[i];
    text << "]";
    return text.str();
  }
  std::ostringstream log;
};

RunParameters parameters(int nc1, int nc2, int ncs, int nmax, int idist, int kurz, int ifix,
                         int start, int L) {
  RunParameters p;
  p.L = L;
  p.NC1 = nc1;
  p.NC2 = nc2;
  p.NCS = ncs;
  p.NMAX = nmax;
  p.IDIST = idist;
  p.KURZ = kurz;
  p.IFIX = ifix;
  p.START = start;
  return p;
}

testing::TestPatterns fourPatterns() {
  return testing::makePatterns(2, {{2, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}});
}

TEST(ClusteringDriver, WorkedRun) {
  const auto t = fourPatterns();
  RecordingOutput out;
  runClustering(parameters(2, 2, 1, 2, 4, 0, 1, 1, 2), t.table, out, 1);
  EXPECT_EQ(out.log.str(),
            "report NC=2 NR=1 H=1.16666675 [2,2,1,1] d1=0.5 d2=0.666666687\n"
            "file [2,2,1,1]\n"
            "report NC=2 NR=2 H=1.16666675 [1,2,2,1] d1=0.666666687 d2=0.5\n"
            "table NC=2 1.16666675 1.16666675\n"
            "closing\n");
}

// The rules on the worked patterns, whose two repetitions reach the same
// homogeneity; the outline lists the calls by their first letter.
struct RuleCase {
  const char* name;
  int nc1, nc2, ncs, nmax, kurz, ifix, start;
  const char* expectedOutline;  // r = report, f = file, t = table, c = closing
};

std::string outline(const std::string& log) {
  std::string result;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) result += line[0];
  return result;
}

TEST(ClusteringDriver, RulesAndClusterCountLoop) {
  const auto t = fourPatterns();
  const RuleCase cases[] = {
      // Both repetitions reach 1.1666667: the second is not strictly lower.
      {"KURZ 0 IFIX 1", 2, 2, 1, 2, 0, 1, 1, "rfrtc"},
      {"KURZ 1 equal value: no report, no file", 2, 2, 1, 2, 1, 1, 1, "rftc"},
      {"IFIX 2 writes the file but no closing message", 2, 2, 1, 2, 0, 2, 1, "rfrt"},
      {"IFIX 0 writes no file", 2, 2, 1, 2, 0, 0, 1, "rrt"},
      {"KURZ 2 reports every repetition", 2, 2, 1, 2, 2, 0, 1, "rrt"},
      {"NMAX 0: headings only", 1, 3, 1, 0, 0, 1, 1, "tttc"},
      {"NC1 above NC2: no pass", 5, 2, 1, 3, 0, 1, 1, "c"},
      {"NC 2, 4, 6 of 2..7 step 2", 2, 7, 2, 0, 0, 0, 1, "ttt"},
      {"NC 5, 4, 3, 2 of 5..2 step -1", 5, 2, -1, 0, 0, 0, 1, "tttt"},
  };
  for (const RuleCase& c : cases) {
    RecordingOutput out;
    runClustering(parameters(c.nc1, c.nc2, c.ncs, c.nmax, 4, c.kurz, c.ifix, c.start, 2), t.table,
                  out, 1);
    EXPECT_EQ(outline(out.log.str()), c.expectedOutline) << c.name << "\n" << out.log.str();
  }
}

TEST(ClusteringDriver, DownwardCountsInOrder) {
  const auto t = fourPatterns();
  RecordingOutput out;
  runClustering(parameters(5, 2, -1, 0, 4, 0, 0, 1, 2), t.table, out, 1);
  EXPECT_EQ(out.log.str(), "table NC=5\ntable NC=4\ntable NC=3\ntable NC=2\n");
}

TEST(ClusteringDriver, WarmUpShiftsTheStartPartitions) {
  // START 0 and 1 draw nothing before the first start; START 3 discards
  // two draws, which changes the first start partition.
  const auto t = fourPatterns();
  auto firstReport = [&](int start) {
    RecordingOutput out;
    runClustering(parameters(2, 2, 1, 1, 4, 0, 0, start, 2), t.table, out, 1);
    return out.log.str();
  };
  EXPECT_EQ(firstReport(0), firstReport(1));
  EXPECT_NE(firstReport(3), firstReport(1));
}

TEST(ClusteringDriver, KurzOneKeepsTheLowestOverAllClusterCounts) {
  // The best values are not reset between cluster counts: the reports of
  // the whole run come in strictly falling order, each with its file write.
  std::mt19937 rng(3);
  const auto t = testing::randomPatterns(rng, 60, 12, 0.5, 4);
  RecordingOutput out;
  runClustering(parameters(2, 4, 1, 5, 4, 1, 1, 1, 12), t.table, out, 1);
  const std::string log = out.log.str();
  std::istringstream lines(log);
  std::string line, lastReportClusters, lastFileClusters;
  double previous = 1e50;
  while (std::getline(lines, line)) {
    if (line.rfind("report", 0) == 0) {
      const double h = std::stod(line.substr(line.find("H=") + 2));
      EXPECT_LT(h, previous) << log;
      previous = h;
      lastReportClusters = line.substr(line.find('['), line.find(']') - line.find('[') + 1);
    } else if (line.rfind("file", 0) == 0) {
      lastFileClusters = line.substr(5);
    }
  }
  EXPECT_EQ(lastFileClusters, lastReportClusters);
  // Every report is followed by its file write.
  const std::string shape = outline(log);
  for (std::size_t pos = 0; (pos = shape.find('r', pos)) != std::string::npos; ++pos) {
    EXPECT_EQ(shape[pos + 1], 'f') << shape;
  }
}

TEST(ClusteringDriver, SameOutputForAnyNumberOfThreads) {
  std::mt19937 rng(11);
  const auto t = testing::randomPatterns(rng, 150, 30, 0.4, 6);
  for (int kurz : {0, 1}) {
    const RunParameters p = parameters(2, 6, 2, 7, 1, kurz, 1, 4, 30);
    RecordingOutput single;
    runClustering(p, t.table, single, 1);
    for (int threads : {2, 3, 5}) {
      RecordingOutput several;
      runClustering(p, t.table, several, threads);
      EXPECT_EQ(several.log.str(), single.log.str()) << threads << " threads, KURZ " << kurz;
    }
  }
}

TEST(ClusteringDriver, OutputErrorStopsTheWorkers) {
  std::mt19937 rng(5);
  const auto t = testing::randomPatterns(rng, 300, 20, 0.5, 3);
  struct Failing : RecordingOutput {
    void solutionReport(std::int32_t, std::int32_t, const Partition&) override {
      throw std::runtime_error("report failed");
    }
  } out;
  EXPECT_THROW(runClustering(parameters(2, 3, 1, 9, 0, 0, 0, 1, 20), t.table, out, 3),
               std::runtime_error);
}

TEST(ClusteringDriver, ListOfCountsRunsAsTheRangeOfThoseCounts) {
  // The list is read in place of NC1, NC2 and NCS, which may hold anything.
  std::mt19937 rng(7);
  const auto t = testing::randomPatterns(rng, 80, 12, 0.5, 3);
  struct ListCase {
    int nc1, nc2, ncs;
    std::vector<std::int32_t> counts;
  };
  const ListCase cases[] = {{2, 6, 2, {2, 4, 6}}, {5, 3, -1, {5, 4, 3}}, {3, 3, 1, {3}}};
  for (const ListCase& c : cases) {
    RecordingOutput fromRange, fromList;
    runClustering(parameters(c.nc1, c.nc2, c.ncs, 4, 0, 0, 1, 2, 12), t.table, fromRange, 2);
    runClustering(parameters(0, 0, 0, 4, 0, 0, 1, 2, 12), c.counts, t.table, fromList, 2);
    EXPECT_EQ(fromList.log.str(), fromRange.log.str()) << c.nc1 << ".." << c.nc2;
  }
}

struct Stopped {};

// Watches while it waits; stops the run at the given wait, if any.
class WatchingOutput : public RecordingOutput {
 public:
  explicit WatchingOutput(int stopAtWait = 0) : stopAtWait_(stopAtWait) {}
  bool watchesWhileWaiting() const override { return true; }
  void whileWaiting() override {
    if (++waits_ == stopAtWait_) throw Stopped{};
  }

 private:
  int stopAtWait_;
  int waits_ = 0;
};

TEST(ClusteringDriver, WatchingOutputGetsTheSameRun) {
  // Relocated on a worker even for one thread.
  std::mt19937 rng(13);
  const auto t = testing::randomPatternsWithMissing(rng, 120, 16, 0.4, 0.1, 3);
  const RunParameters p = parameters(2, 4, 1, 6, 1, 0, 1, 1, 16);
  RecordingOutput plain;
  runClustering(p, t.table, plain, 1);
  for (int threads : {0, 1, 2}) {
    WatchingOutput watching;
    runClustering(p, t.table, watching, threads);
    EXPECT_EQ(watching.log.str(), plain.log.str()) << threads << " threads";
  }
}

TEST(ClusteringDriver, WatchingOutputEndsALongRelocation) {
  // One relocation of 20000 patterns into 20 clusters takes far longer than
  // the interval; the first call ends it, before any repetition is done.
  std::mt19937 rng(9);
  const auto t = testing::randomPatterns(rng, 20000, 40, 0.5, 2);
  WatchingOutput out(1);
  EXPECT_THROW(runClustering(parameters(20, 20, 1, 1, 0, 0, 1, 1, 40), t.table, out, 1), Stopped);
  EXPECT_EQ(out.log.str(), "");
}

}  // namespace
}  // namespace korveld
