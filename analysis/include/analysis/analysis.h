// The clustering of binary answers in memory: the analysis that tessam and
// korveld make through their files, as one call on answers the caller holds.
//
// OVERVIEW
//
// clusterAnswers() takes an AnswerTable (cases x items, every answer 1, 0 or
// missing, and a weight per case) and Settings, and returns a
// ClusteringResult: the pattern of every case (what patnums.txt holds), the
// best solution of every cluster count as the cluster of every case
// (memberships.csv), every repetition with its homogeneity, exact
// homogeneity and whether it ended in the best partition (solutions.csv),
// what the cases of each cluster answered, item by item (profiles.csv),
// every clustered case's silhouette width in each best solution
// (silhouettes.csv) and the figures to choose a cluster count by
// (cluster_counts.csv).
//
// It runs the code the programs run, no second version of it: tessam's
// counting pass groups the cases into response patterns, korveld's driver
// relocates random start partitions of them on korveld's threads, and
// korveld's result collection settles the best partitions and the exact
// criterion, and korveld's silhouettes measure them. Given the answers and
// settings of a run of the programs, the results are theirs bit for bit.
// The settings and the files' parameters:
//
//   NC1, NC2, NCS of korveld.in    Settings::clusterCounts, any list of
//                                  counts (clusterCountRange() gives the
//                                  counts NC1 to NC2 in steps of NCS)
//   NMAX                           Settings::repetitions
//   START                          Settings::start
//   IDIST                          Settings::distance
//   NMISS of tessam.in             Settings::missingTolerated
//   MINCNT                         Settings::minimumCount
//   the weights of tessam.dat      AnswerTable::setWeight
//   NCASES, L, MAPN                the size of the AnswerTable
//   KURZ, IFIX, formats, labels    nothing is reported or saved: not needed
//
// WEIGHTS
//
// tessam reads a weight through its F format into single precision: the
// decimal text becomes the nearest double, which is rounded once to binary32.
// setWeight() rounds its double once to binary32 in the same way, so the
// weight 0.35 read from a CSV file into a double is the weight tessam reads
// from "0.35". A pattern's count is the binary32 sum of its cases' weights
// in case order, truncated toward zero; a pattern counted below the minimum
// count is dropped, and its cases get no pattern and no cluster. Without
// setWeight() every case weighs 1, as the weight 1.00 of csvprep's files.
//
// LIMITS
//
// The files hold at most 12000 cases of 99 items, 9999 patterns and case
// counts of a pattern (four columns), and cluster counts and repetitions in
// two-digit fields. Those are capacities of the file formats, not of this
// API, which takes whatever memory holds, within what the code needs:
//
//   - 1 to 128 items: a pattern's answers are packed into two 64-bit words;
//   - cluster counts from 1 to 100: the relocation keeps its sums per cluster
//     in tables of that size;
//   - at most 2^24 (16777216) distinct patterns: a random start picks a
//     pattern through a single-precision draw scaled by their number, and
//     past 2^24 some patterns could never be picked;
//   - cases and repetitions up to the largest int.
//
// Memory grows with the patterns: every relocation thread keeps a link sum
// and its version for every pattern and each of the 100 possible clusters,
// with its member lists about 0.9 kB per pattern (1.3 kB with missing
// answers), beside 5 bytes per answer while the patterns are counted. 20000
// cases of 120 items, each a pattern of its own, took 45 MB on two threads
// (66 MB with a tenth of the answers missing). Time grows with the square
// of the patterns: a repetition compares every pattern with the members of
// every cluster, pass after pass.
//
// THREADS AND CALLBACKS
//
// The repetitions are relocated on Settings::threads worker threads (0: the
// number KORVELD_THREADS holds, as for korveld, otherwise every core); the
// results are the same for every number. clusterAnswers() itself and every
// callback run on the calling thread: Callbacks::progress after every
// repetition, Callbacks::stopRequested after every repetition and about
// every 50 ms while one is relocated. When stopRequested returns true the
// relocations are ended and clusterAnswers() throws an AnalysisError of the
// kind ErrorKind::stopped. An exception thrown by a callback ends the run in
// the same way and comes out of clusterAnswers() as it was thrown. The
// silhouettes of the best solutions are computed after the last repetition,
// on the same threads; stopRequested is asked again before each of them.
//
// ERRORS
//
// Every refusal is one exception type, AnalysisError, whose facts() say what
// was refused and where as fields (the kind, the case and item, the setting,
// the offending value, what is expected), beside a message made from them;
// a caller in another language words its own message from the facts. An
// answer other than 1, 0 and missing, a weight that is no finite number, a
// setting out of its range and a run beyond the limits above are refused
// before anything is clustered. Memory that runs out comes as
// std::bad_alloc.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_layouts/limits.h"

namespace analysis {

// An answer that was not given (tessam's code -1).
inline constexpr int kMissingAnswer = -1;
// The pattern of a case left out (more missing answers than tolerated, or
// a pattern dropped below the minimum count), as patnums.txt writes it.
inline constexpr int kNoPattern = -1;
// The cluster of a case without a pattern, as clunum.txt writes it.
inline constexpr int kNoCluster = -1;

inline constexpr int kMaxItems = 128;
// The cluster slots korveld's tables are made for.
inline constexpr int kMaxClusterCount = file_layouts::limits::kClusterTables;
inline constexpr std::int64_t kMaxPatterns = std::int64_t{1} << 24;

// ---------------------------------------------------------------- errors

enum class ErrorKind {
  invalidAnswer,   // an answer other than 1, 0 and missing
  invalidWeight,   // a weight that is not a finite binary32 number
  invalidSetting,  // a setting outside its range
  beyondLimit,     // more items or patterns than the code can take
  stopped,         // Callbacks::stopRequested asked for the end of the run
};

struct ErrorFacts {
  ErrorKind kind = ErrorKind::invalidSetting;
  int caseNumber = 0;          // 1-based; 0 where no case is concerned
  int itemNumber = 0;          // 1-based; 0 where no item is concerned
  std::string itemName;        // the item's name where the table has names
  std::string setting;         // "clusterCounts", ... or "items", "patterns"
  std::string offendingValue;  // as text: "2", "0.5", "nan", "150"
  std::string expected;        // what would have been taken
};

class AnalysisError : public std::runtime_error {
 public:
  AnalysisError(ErrorFacts facts, const std::string& message);
  const ErrorFacts& facts() const { return facts_; }

 private:
  ErrorFacts facts_;
};

// ---------------------------------------------------------------- answers

// How a block of values is laid out: all items of case 1, then of case 2
// (a C or numpy array of cases x items), or all cases of item 1, then of
// item 2 (an R matrix or data frame).
enum class ValueOrder { caseByCase, itemByItem };

class AnswerTable {
 public:
  // caseCount cases of itemCount items, every answer missing, every weight 1.
  // Negative counts are refused (ErrorKind::invalidSetting).
  AnswerTable(int caseCount, int itemCount);

  // The answers as numbers, as R and numpy hold them: 1 and 0 are answers,
  // NaN is a missing answer; values holds caseCount x itemCount of them in
  // the given order. Anything else is refused with its case and item.
  static AnswerTable fromValues(std::span<const double> values, int caseCount, int itemCount,
                                ValueOrder order);

  int caseCount() const { return caseCount_; }
  int itemCount() const { return itemCount_; }

  // Indices from 0. An answer is 1, 0 or kMissingAnswer.
  void setAnswer(int caseIndex, int itemIndex, int answer);
  // 1.0, 0.0, or NaN for a missing answer.
  void setValue(int caseIndex, int itemIndex, double value);
  int answer(int caseIndex, int itemIndex) const {
    return answers_[static_cast<std::size_t>(caseIndex) * static_cast<std::size_t>(itemCount_) +
                    static_cast<std::size_t>(itemIndex)];
  }

  // Rounded once to binary32; refused unless the result is finite.
  // Negative weights are taken, as tessam takes them.
  void setWeight(int caseIndex, double weight);
  // weights holds one per case, in case order.
  void setWeights(std::span<const double> weights);
  float weight(int caseIndex) const { return weights_[static_cast<std::size_t>(caseIndex)]; }

  // The names of the items, one per item, for the facts of an error.
  void setItemNames(std::vector<std::string> names);
  const std::vector<std::string>& itemNames() const { return itemNames_; }

 private:
  void refuseValue(int caseIndex, int itemIndex, const std::string& value) const;

  int caseCount_;
  int itemCount_;
  std::vector<std::int8_t> answers_;  // case by case
  std::vector<float> weights_;
  std::vector<std::string> itemNames_;
};

// ---------------------------------------------------------------- settings

// The coefficients of korveld.in's IDIST, by number.
enum class Distance { matching = 0, tanimoto = 1, dice = 2, euclidean = 3, squaredEuclidean = 4 };

struct Settings {
  // The cluster counts in run order, each once: the random starts follow
  // each other over the counts in this order, as over NC1 to NC2.
  std::vector<int> clusterCounts = {2, 3, 4, 5};
  int repetitions = 10;                    // NMAX: random starts per count, 1 or more
  int start = 1;                           // START: 1 or more
  Distance distance = Distance::matching;  // IDIST
  // NMISS: the most missing answers a case may have and still be counted;
  // unset, the number of items less one (every case that answered an item).
  std::optional<int> missingTolerated;
  int minimumCount = 1;  // MINCNT: patterns counted less are dropped
  int threads = 0;       // relocation threads; 0: KORVELD_THREADS, else every core
};

// The counts korveld runs for NC1 to NC2 in steps of NCS: first, first +
// step, ... while not past last (downwards for a negative step); empty when
// first lies beyond last. A step of 0 is refused.
std::vector<int> clusterCountRange(int first, int last, int step);

// ---------------------------------------------------------------- results

// The best solution of one cluster count: the first repetition that reached
// its lowest homogeneity. A column of memberships.csv.
struct BestSolution {
  int clusterCount = 0;
  int repetition = 0;
  std::vector<int> clusterOfCase;  // 1..clusterCount, or kNoCluster; case by case
};

// One repetition: a row of solutions.csv.
struct RepetitionSolution {
  int clusterCount = 0;
  int repetition = 0;
  // As the relocation kept it (binary32 for complete patterns, binary64
  // with missing answers), and as korveld.out prints it, with three
  // decimals (digits in full where the report shows asterisks).
  double homogeneity = 0.0;
  std::string homogeneityText;
  // The criterion of the final partition computed afresh in double
  // precision; given where korveld gives it (every repetition for complete
  // patterns under squared Euclidean, else the best partition and every
  // repetition that ended in it).
  std::optional<double> exactHomogeneity;
  // Whether it ended in the best partition of its count, up to the
  // numbering of the clusters.
  bool sameAsBest = false;
  // Whether it is the one repetition of its count whose partition, with its
  // numbering of the clusters, the count's BestSolution and profiles hold.
  bool best = false;
  std::vector<std::int64_t> casesPerCluster;  // cluster k at index k - 1
};

// What the cases of one cluster of a best solution answered on one item:
// a row of profiles.csv.
struct ProfileCell {
  int clusterCount = 0;
  int cluster = 0;
  int item = 0;  // 1-based
  std::int64_t cases = 0;
  std::int64_t casesAnswered = 0;
  std::int64_t casesCode1 = 0;
  std::optional<double> percentCode1;  // none when no case answered
};

// One clustered case in the best solution of a cluster count: a row of
// silhouettes.csv. The width is (b - a) / max(a, b), with a the case's mean
// dissimilarity to the other cases of its cluster and b the smallest mean to
// the cases of another cluster, its neighbour (of equal means the lowest
// number); 0 for a case alone in its cluster.
struct CaseSilhouette {
  int clusterCount = 0;
  int caseNumber = 0;  // 1-based, in case order
  int cluster = 0;
  // 0 and none where the solution has no other cluster with cases.
  int neighbour = 0;
  std::optional<double> width;
};

// The figures to choose the number of clusters by: a row of
// cluster_counts.csv.
struct ClusterCountSummary {
  int clusterCount = 0;
  // The best repetition's homogeneity, as RepetitionSolution gives it.
  float lowestHomogeneity = 0.0f;
  std::string lowestHomogeneityText;
  std::optional<double> exactHomogeneity;
  int reachedBest = 0;  // repetitions that ended in the best partition
  int repetitions = 0;
  // The mean width over the cases of the best solution (each pattern's
  // width counted by its cases); none with one cluster.
  std::optional<double> meanSilhouette;
  // The cases of its smallest cluster; 0 where a cluster stayed empty.
  std::optional<std::int64_t> smallestCluster;
};

struct ClusteringResult {
  int caseCount = 0;
  int itemCount = 0;
  int patternCount = 0;                            // M, the kept patterns
  std::vector<int> patternOfCase;                  // 1..M, or kNoPattern; case by case
  std::vector<BestSolution> best;                  // one per cluster count, in run order
  std::vector<RepetitionSolution> repetitions;     // in run order
  std::vector<ProfileCell> profiles;               // per best solution, cluster, then item
  std::vector<CaseSilhouette> silhouettes;         // per best solution, then clustered case
  std::vector<ClusterCountSummary> clusterCounts;  // one per best solution, in run order
};

// ---------------------------------------------------------------- the call

struct Progress {
  int repetitionsDone = 0;   // over the whole run
  int repetitionsTotal = 0;  // cluster counts x repetitions
  int clusterCount = 0;      // of the repetition just finished
  int repetition = 0;
};

struct Callbacks {
  std::function<void(const Progress&)> progress;
  std::function<bool()> stopRequested;
};

ClusteringResult clusterAnswers(const AnswerTable& answers, const Settings& settings,
                                const Callbacks& callbacks = {});

}  // namespace analysis
