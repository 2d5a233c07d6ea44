// The in-memory analysis beside the programs: csvprep, tessam and korveld run
// in a scratch folder on a CSV file of answers, the analysis on the same
// answers and settings, and every field of patnums.txt, memberships.csv,
// solutions.csv, profiles.csv, silhouettes.csv and cluster_counts.csv held
// against the result, every number in double precision bit for bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "csv_fields.h"
#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace analysis {
namespace {

using csv_fields::bitsOf;
using csv_fields::numberOf;
using csv_fields::Row;
using csv_fields::rowsOf;
namespace fs = std::filesystem;

// The answers of a CSV file of items (and a weight column named "weight"):
// 1, 0, and an empty field for a missing answer; weights read into the
// double nearest to their text, as R's read.csv or numpy would.
AnswerTable answersOf(const std::string& csvText) {
  // rowsOf does no quoting, and a final newline adds no row, so every row after the header is one
  // case.
  const std::vector<Row> rows = rowsOf(csvText);
  Row header = rows.front();
  // Weights are recognised only as a last column named "weight"; it is removed from the item
  // names.
  const bool weighted = header.back() == "weight";
  const int items = static_cast<int>(header.size()) - (weighted ? 1 : 0);
  const int cases = static_cast<int>(rows.size()) - 1;
  AnswerTable answers(cases, items);
  if (weighted) header.pop_back();
  answers.setItemNames(header);
  for (int c = 0; c < cases; ++c) {
    const Row& row = rows[static_cast<std::size_t>(c) + 1];
    for (int j = 0; j < items; ++j) {
      const std::string& field = row[static_cast<std::size_t>(j)];
      // An empty field is missing; other fields go through std::stoi, and setAnswer refuses any
      // code but 1 or 0.
      answers.setAnswer(c, j, field.empty() ? kMissingAnswer : std::stoi(field));
    }
    // numberOf gives the double nearest the text, and setWeight rounds it once to single
    // precision, as csvprep's side must. The dereference needs a non-empty weight field.
    if (weighted) answers.setWeight(c, *numberOf(row.back()));
  }
  return answers;
}

// The whole vector is compared, so the number of lines in patnums.txt must match the number of
// cases too.
void expectPatternNumbersAgree(const std::string& patnums, const ClusteringResult& result) {
  std::vector<int> numbers;
  for (const Row& row : rowsOf(patnums)) numbers.push_back(std::stoi(row[0]));
  EXPECT_EQ(numbers, result.patternOfCase);
}

// The header is case, id, then one column k<count> per best solution in result.best order.
void expectMembershipsAgree(const std::string& table, const ClusteringResult& result) {
  const std::vector<Row> rows = rowsOf(table);
  Row header = {"case", "id"};
  for (const BestSolution& best : result.best)
    header.push_back("k" + std::to_string(best.clusterCount));
  ASSERT_EQ(rows.front(), header);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(result.caseCount) + 1);
  for (int c = 0; c < result.caseCount; ++c) {
    // No case_ids.csv in the folder: the case numbers are the ids.
    Row expected = {std::to_string(c + 1), std::to_string(c + 1)};
    for (const BestSolution& best : result.best) {
      const int cluster = best.clusterOfCase[static_cast<std::size_t>(c)];
      // A case in no cluster is written as an empty field.
      expected.push_back(cluster == kNoCluster ? "" : std::to_string(cluster));
    }
    EXPECT_EQ(rows[static_cast<std::size_t>(c) + 1], expected) << "case " << c + 1;
  }
}

void expectSolutionsAgree(const std::string& table, const ClusteringResult& result) {
  const std::vector<Row> rows = rowsOf(table);
  ASSERT_EQ(rows.size(), result.repetitions.size() + 1);
  for (std::size_t r = 0; r < result.repetitions.size(); ++r) {
    const Row& row = rows[r + 1];
    const RepetitionSolution& s = result.repetitions[r];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], std::to_string(s.clusterCount));
    EXPECT_EQ(row[1], std::to_string(s.repetition));
    // The homogeneity is compared as the program's printed text, and the exact value below by its
    // 64 bits.
    EXPECT_EQ(row[2], s.homogeneityText) << "row " << r + 1;
    // Comparing bit patterns holds both sides to the same double, not merely a close one. An empty
    // field reads as none and agrees only with a result that has none.
    EXPECT_EQ(bitsOf(numberOf(row[3])), bitsOf(s.exactHomogeneity)) << "row " << r + 1;
    EXPECT_EQ(row[4], s.sameAsBest ? "1" : "0") << "row " << r + 1;
    EXPECT_EQ(row[5], s.best ? "1" : "0") << "row " << r + 1;
    std::string cases;
    for (const std::int64_t n : s.casesPerCluster)
      cases += (cases.empty() ? "" : ";") + std::to_string(n);
    EXPECT_EQ(row[6], cases) << "row " << r + 1;
  }
}

void expectProfilesAgree(const std::string& table, const ClusteringResult& result) {
  const std::vector<Row> rows = rowsOf(table);
  ASSERT_EQ(rows.size(), result.profiles.size() + 1);
  for (std::size_t i = 0; i < result.profiles.size(); ++i) {
    const ProfileCell& cell = result.profiles[i];
    // The first five fields are integers and are compared as their decimal text.
    const Row expected = {std::to_string(cell.clusterCount), std::to_string(cell.cluster),
                          std::to_string(cell.item), std::to_string(cell.cases),
                          std::to_string(cell.casesAnswered)};
    const Row& row = rows[i + 1];
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(Row(row.begin(), row.begin() + 5), expected) << "row " << i + 1;
    // The percentage is compared by its bits; an empty field stands for none, e.g. a cell where no
    // case answered.
    EXPECT_EQ(bitsOf(numberOf(row[5])), bitsOf(cell.percentCode1)) << "row " << i + 1;
  }
}

// An optional number or count as the tables write it: empty where none.
template <typename Number>
std::string fieldOf(const std::optional<Number>& value) {
  // Used here only for the smallest cluster's size; none becomes an empty field.
  return value ? std::to_string(*value) : std::string();
}

void expectSilhouettesAgree(const std::string& table, const ClusteringResult& result) {
  const std::vector<Row> rows = rowsOf(table);
  ASSERT_EQ(rows.size(), result.silhouettes.size() + 1);
  for (std::size_t i = 0; i < result.silhouettes.size(); ++i) {
    const CaseSilhouette& s = result.silhouettes[i];
    const Row& row = rows[i + 1];
    ASSERT_EQ(row.size(), 5u);
    const Row expected = {std::to_string(s.caseNumber), std::to_string(s.clusterCount),
                          std::to_string(s.cluster),
                          s.neighbour > 0 ? std::to_string(s.neighbour) : ""};
    EXPECT_EQ(Row(row.begin(), row.begin() + 4), expected) << "row " << i + 1;
    EXPECT_EQ(bitsOf(numberOf(row[4])), bitsOf(s.width)) << "row " << i + 1;
  }
}

void expectClusterCountsAgree(const std::string& table, const ClusteringResult& result) {
  const std::vector<Row> rows = rowsOf(table);
  ASSERT_EQ(rows.size(), result.clusterCounts.size() + 1);
  for (std::size_t i = 0; i < result.clusterCounts.size(); ++i) {
    const ClusterCountSummary& s = result.clusterCounts[i];
    const Row& row = rows[i + 1];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], std::to_string(s.clusterCount));
    EXPECT_EQ(row[1], s.lowestHomogeneityText) << "row " << i + 1;
    EXPECT_EQ(bitsOf(numberOf(row[2])), bitsOf(s.exactHomogeneity)) << "row " << i + 1;
    EXPECT_EQ(row[3], std::to_string(s.reachedBest)) << "row " << i + 1;
    EXPECT_EQ(row[4], std::to_string(s.repetitions)) << "row " << i + 1;
    EXPECT_EQ(bitsOf(numberOf(row[5])), bitsOf(s.meanSilhouette)) << "row " << i + 1;
    // An empty field is expected when the summary has no smallest cluster.
    EXPECT_EQ(row[6], fieldOf(s.smallestCluster)) << "row " << i + 1;
  }
}

// The example's answers with a weight after each case, in turn 0.35, 1,
// 2.25, 0.5 and 1.5: some patterns add up to a fraction below MINCNT.
std::string weightedExample(const std::string& answers) {
  const char* weights[] = {"0.35", "1", "2.25", "0.5", "1.5"};
  std::string text;
  std::size_t start = 0;
  for (int line = 0; start < answers.size(); ++line) {
    const std::size_t end = answers.find('\n', start);
    text += answers.substr(start, end - start);
    text += line == 0 ? std::string(",weight") : "," + std::string(weights[(line - 1) % 5]);
    text += '\n';
    start = end + 1;
  }
  return text;
}

struct AgreementCase {
  const char* name;
  bool weighted;
  // csvprep's options; none: the example's own input files, as make run
  // copies them.
  std::vector<std::string> csvprepOptions;
  // These settings must say the same as the csvprep options, or as the example's copied input
  // files, or the two sides cluster different things.
  Settings settings;
};

// The parameters are in the programs' order: counts, NMAX, START, IDIST, NMISS, MINCNT. The
// analysis runs on 2 threads while korveld gets KORVELD_THREADS 1, so bit-for-bit agreement also
// holds across thread counts.
Settings settingsOf(std::vector<int> counts, int repetitions, int start, Distance distance,
                    int nmiss, int mincnt) {
  Settings s;
  s.clusterCounts = std::move(counts);
  s.repetitions = repetitions;
  s.start = start;
  s.distance = distance;
  s.missingTolerated = nmiss;
  s.minimumCount = mincnt;
  s.threads = 2;
  return s;
}

// gtest finds this by argument lookup and prints a failing parameter by its name.
void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }

class ProgramAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(ProgramAgreement, SameResultsAsTheProgramsField) {
  const AgreementCase& c = GetParam();
  test_support::ScratchFolder folder("analysis-agreement");
  const fs::path example(EXAMPLE_DIR);
  std::string answersCsv = test_support::readFile(example / "housevotes84.csv");
  // The same weighted text is written for csvprep and read by answersOf, so both sides start from
  // the same weight texts.
  if (c.weighted) answersCsv = weightedExample(answersCsv);

  // Without options answers.csv is not written, yet the analysis still reads the example's CSV, so
  // the "Example" settings must match the copied files.
  if (c.csvprepOptions.empty()) {
    for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"})
      fs::copy_file(example / name, folder / name);
  } else {
    folder.write("answers.csv", answersCsv);
    // The folder option comes first and the input file last, after the run's own options.
    std::vector<std::string> arguments = {"--folder", folder.path().string()};
    arguments.insert(arguments.end(), c.csvprepOptions.begin(), c.csvprepOptions.end());
    arguments.push_back((folder / "answers.csv").string());
    const auto converted = test_support::runProgram(CSVPREP_PROGRAM, folder, {}, arguments);
    ASSERT_EQ(converted.exitStatus, 0) << converted.standardError;
  }
  // Every output file exists, empty, before tessam and then korveld run in this folder.
  folder.createEmptyFiles({"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt",
                           "korveld.out", "clunum.txt", "memberships.csv", "solutions.csv",
                           "profiles.csv", "silhouettes.csv", "cluster_counts.csv"});
  const auto counted = test_support::runProgram(TESSAM_PROGRAM, folder);
  // A failing run shows tessam's standard output, where the csvprep check above shows standard
  // error.
  ASSERT_EQ(counted.exitStatus, 0) << counted.standardOutput;
  const auto clustered =
      test_support::runProgram(KORVELD_PROGRAM, folder, {{"KORVELD_THREADS", "1"}});
  ASSERT_EQ(clustered.exitStatus, 0) << clustered.standardOutput;

  // The analysis reads the CSV text directly, not the files csvprep produced.
  const ClusteringResult result = clusterAnswers(answersOf(answersCsv), c.settings);

  expectPatternNumbersAgree(folder.read("patnums.txt"), result);
  expectMembershipsAgree(folder.read("memberships.csv"), result);
  expectSolutionsAgree(folder.read("solutions.csv"), result);
  expectProfilesAgree(folder.read("profiles.csv"), result);
  expectSilhouettesAgree(folder.read("silhouettes.csv"), result);
  expectClusterCountsAgree(folder.read("cluster_counts.csv"), result);
}

// Three runs: the example's own files, Tanimoto with clusterCountRange(3, 6, 3) giving counts 3
// and 6, and weights with clusterCountRange(4, 2, -1) giving 4, 3 and 2. In each, NMAX matches
// repetitions.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramAgreement,
    ::testing::Values(
        // The example as make run runs it: NMISS 15, 2 to 5 clusters, 10
        // repetitions, matching, START 1.
        AgreementCase{
            "Example", false, {}, settingsOf({2, 3, 4, 5}, 10, 1, Distance::matching, 15, 1)},
        // Tanimoto over the items both answered, counts 3 and 6, START 4.
        AgreementCase{"TanimotoWithMissingAnswers",
                      false,
                      {"--idist", "1", "--nc1", "3", "--nc2", "6", "--ncs", "3", "--nmax", "7",
                       "--start", "4", "--nmiss", "8"},
                      settingsOf(clusterCountRange(3, 6, 3), 7, 4, Distance::tanimoto, 8, 1)},
        // Weights as the CSV file writes them; the complete cases under
        // squared Euclidean, which has the exact criterion of every
        // repetition; counting down.
        AgreementCase{
            "Weights",
            true,
            {"--idist", "4", "--nc1", "4", "--nc2", "2", "--ncs", "-1", "--nmax", "6", "--start",
             "3", "--nmiss", "0", "--mincnt", "1"},
            settingsOf(clusterCountRange(4, 2, -1), 6, 3, Distance::squaredEuclidean, 0, 1)}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) {
      // Each instance is named after its case, e.g.
      // Runs/ProgramAgreement.SameResultsAsTheProgramsField/Weights.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace analysis
