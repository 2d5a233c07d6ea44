// Reading korveld.out record by record, by the columns the clustering
// program writes, with one record in hand and none kept. Anything that does
// not fit stops the reading with the number of the record, so that a
// damaged report never shows wrong pictures.
#include "params/clustering_report.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

#include "file_layouts/korveld_out.h"

namespace ludrak {
namespace {

namespace layout = file_layouts::korveld_out;
using file_layouts::ColumnField;

const std::string_view kFrequencyHeading = layout::kFrequencyHeading;
const std::string_view kHomogeneityHeading = layout::kHomogeneityHeading;
const std::string_view kClosingMessage = layout::kClosingMessage;
const std::string_view kCasesPrefix = layout::kCaseTotalStart;
const std::string_view kPatternsPrefix = layout::kPatternTotalStart;
constexpr std::size_t kFieldsPerFrequencyRecord = layout::kFrequencyFieldsPerRecord;
constexpr std::size_t kFrequencyFieldWidth = layout::kFrequencyFieldWidth;
constexpr int kCodesInFirstMemberRecord = layout::kCodesInFirstMemberRecord;
constexpr int kCodesInFurtherMemberRecords = layout::kCodesInFurtherMemberRecords;
// KURZ follows IDIST in the echo's third record, as kEchoFormat writes it:
// "' KURZ = ',I1" right after IDIST's column.
constexpr std::string_view kOutputModeLabel = " KURZ = ";
constexpr int kOutputModeColumn =
    layout::kEchoDistance.last + static_cast<int>(kOutputModeLabel.size()) + 1;
constexpr ColumnField kEchoOutputMode{"KURZ", kOutputModeColumn, kOutputModeColumn};

// Stops the reading; caught once, where the reading starts.
struct ReportLayoutError {
  std::size_t line;  // 0-based
  std::string reason;
};

// A field that holds a number, or asterisks where the number did not fit.
template <typename Number>
struct Field {
  bool valid = false;
  std::optional<Number> value;
};

// Columns first..last (1-based, inclusive) of a record, blank beyond its end.
std::string_view columns(std::string_view record, std::size_t first, std::size_t last) {
  if (record.size() < first) return {};
  return record.substr(first - 1, std::min(record.size(), last) - (first - 1));
}
std::string_view columns(std::string_view record, const ColumnField& field) {
  return columns(record, static_cast<std::size_t>(field.first),
                 static_cast<std::size_t>(field.last));
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool allAsterisks(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '*'; });
}

Field<int> integerField(std::string_view field) {
  field = trimmed(field);
  if (allAsterisks(field)) return {true, std::nullopt};
  int value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return {};
  return {true, value};
}

// F editing: digits, a point, digits, with an optional minus sign.
Field<double> realField(std::string_view field) {
  field = trimmed(field);
  if (allAsterisks(field)) return {true, std::nullopt};
  const std::size_t point = field.find('.');
  if (point == std::string_view::npos) return {};
  double value = 0.0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != end) return {};
  return {true, value};
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The member patterns of one solution as its cluster blocks list them, in
// the cluster of each pattern. A member takes one record for its first 10
// codes and one more for every further 12, so the pattern numbers stand in
// every so many records; which those are follows from L.
class MemberLists {
 public:
  std::vector<std::uint8_t> clusterOf;  // pattern p at index p - 1; 0 for none

  // Takes the member record with this index in the block of cluster.
  void take(std::string_view record, int recordIndex, int cluster, std::optional<int> variables) {
    if (broken_ || !variables || *variables < 0) {
      broken_ = true;
      return;
    }
    const int further = std::max(0, *variables - kCodesInFirstMemberRecord);
    const int recordsPerMember =
        1 + (further + kCodesInFurtherMemberRecords - 1) / kCodesInFurtherMemberRecords;
    if (recordIndex % recordsPerMember != 0) return;
    const auto number = integerField(columns(record, layout::kMemberPattern));
    // Numbers above 999 are asterisks; the members are then not known.
    if (!number.valid || !number.value || *number.value < 1 || cluster > kMaxClusterNumber) {
      broken_ = true;
      return;
    }
    const int pattern = *number.value;
    if (cluster != cluster_) {
      cluster_ = cluster;
      previous_ = 0;
    }
    const auto index = static_cast<std::size_t>(pattern - 1);
    if (pattern <= previous_ || (index < clusterOf.size() && clusterOf[index] != 0)) {
      broken_ = true;  // listed out of order or twice
      return;
    }
    previous_ = pattern;
    if (clusterOf.size() <= index) clusterOf.resize(index + 1, 0);
    clusterOf[index] = static_cast<std::uint8_t>(cluster);
    if (listed_.size() < static_cast<std::size_t>(cluster)) {
      listed_.resize(static_cast<std::size_t>(cluster), 0);
    }
    ++listed_[static_cast<std::size_t>(cluster - 1)];
  }

  // A cluster's block ended with this many member records for a cluster
  // of this many patterns.
  void endCluster(int cluster, int memberRecords, std::optional<int> patterns) {
    if (memberRecords == 0) return;
    const auto index = static_cast<std::size_t>(cluster - 1);
    const int listed = index < listed_.size() ? listed_[index] : 0;
    if (!patterns || *patterns != listed) broken_ = true;
  }

  // Every one of the run's patterns was listed once.
  bool complete(std::optional<int> patterns) const {
    if (broken_ || !patterns || *patterns < 1) return false;
    int listed = 0;
    for (const int count : listed_) listed += count;
    return listed == *patterns && clusterOf.size() == static_cast<std::size_t>(*patterns);
  }

 private:
  // Cluster numbers have two digits.
  static constexpr int kMaxClusterNumber = 99;

  std::vector<int> listed_;  // per cluster
  int cluster_ = 0;
  int previous_ = 0;  // the last pattern listed in cluster_
  bool broken_ = false;
};

class ReportReader {
 public:
  explicit ReportReader(RecordStream& records) : records_(records) { advance(); }

  ClusteringReport read() {
    if (atEnd()) fail(0, "the report is empty");
    readParameterEcho();
    // A record the reader does not know may follow the echo (a note on how
    // the run treats missing answers); the pictures do not need it.
    if (!atEnd() && !isKnownRecord(current())) advance();
    while (!atEnd()) {
      const std::string_view record = current();
      if (record.empty() || startsWith(record, layout::kListingStart) ||
          startsWith(record, layout::kMissingAnswersNoteStart) || record == kClosingMessage) {
        advance();
      } else if (record == kHomogeneityHeading) {
        advance();
        readHomogeneityRows();
      } else if (startsWith(record, layout::kSolutionHeadingStart)) {
        readSolution();
      } else {
        fail(at_, "a record of no known kind");
      }
    }
    attachHomogeneities();
    return std::move(report_);
  }

 private:
  static bool isKnownRecord(std::string_view record) {
    return record.empty() || startsWith(record, layout::kListingStart) ||
           record == kClosingMessage || record == kHomogeneityHeading ||
           startsWith(record, layout::kSolutionHeadingStart);
  }

  // The next record in hand; at_ counts the records before it.
  void advance() {
    if (inHand_) ++at_;
    switch (records_.next(record_)) {
      case RecordStream::Status::Record: inHand_ = true; return;
      case RecordStream::Status::End: inHand_ = false; return;
      case RecordStream::Status::TooLong:
        fail(at_, "a record longer than " + std::to_string(kMaxReportRecordLength) + " characters");
      case RecordStream::Status::Unreadable: fail(at_, "the report cannot be read on");
    }
  }

  bool atEnd() const { return !inHand_; }

  [[noreturn]] void fail(std::size_t line, std::string reason) {
    throw ReportLayoutError{line, std::move(reason)};
  }

  int integerAt(std::size_t first, std::size_t last, const char* what, bool mayBeMissing,
                std::optional<int>& value) {
    const auto field = integerField(columns(current(), first, last));
    if (!field.valid || (!mayBeMissing && !field.value)) {
      fail(at_, std::string(what) + " expected in columns " + std::to_string(first) + "-" +
                    std::to_string(last));
    }
    value = field.value;
    return value.value_or(0);
  }
  int integerAt(const ColumnField& field, bool mayBeMissing, std::optional<int>& value) {
    return integerAt(field.first, field.last, std::string(field.name).c_str(), mayBeMissing, value);
  }

  std::string_view current() const { return inHand_ ? record_ : std::string_view{}; }

  void expectMore(const char* what) {
    if (atEnd()) fail(at_, std::string("the report ends before ") + what);
  }

  // A number of the echo the pictures may use; one that cannot be read is
  // left unknown, as the echo's own layout is checked by its texts.
  std::optional<int> echoNumber(const ColumnField& field) const {
    return integerField(columns(current(), field.first, field.last)).value;
  }

  void readParameterEcho() {
    if (!startsWith(current(), layout::kEchoVariablesStart)) {
      fail(0, "the parameter echo (L = ...) expected");
    }
    integerAt(layout::kEchoVariables, true, report_.variables);
    report_.cases = echoNumber(layout::kEchoCases);
    report_.patterns = echoNumber(layout::kEchoPatterns);
    advance();
    if (!startsWith(current(), layout::kEchoClusterCountsStart)) {
      fail(at_, "the cluster counts of the echo expected");
    }
    report_.repetitions = echoNumber(layout::kEchoRepetitions);
    advance();
    if (!startsWith(current(), layout::kEchoOptionsStart)) {
      fail(at_, "the options of the echo expected");
    }
    report_.distance = echoNumber(layout::kEchoDistance);
    report_.outputMode = echoNumber(kEchoOutputMode);
    advance();
  }

  // Rows of 26 columns: a blank, the cluster count (I8), the repetition (I8)
  // and the homogeneity (F9.3). The same heading also breaks the pattern
  // listing, where no row follows it.
  void readHomogeneityRows() {
    while (!atEnd()) {
      const std::string_view record = current();
      if (record.size() != static_cast<std::size_t>(layout::kHomogeneityRowLength) ||
          record[0] != ' ')
        return;
      const auto count = integerField(columns(record, layout::kRowClusterCount));
      const auto repetition = integerField(columns(record, layout::kRowRepetition));
      const auto homogeneity = realField(columns(record, layout::kRowHomogeneity));
      if (!count.valid || !count.value || !repetition.valid || !homogeneity.valid) return;
      report_.homogeneities.push_back({*count.value, repetition.value, homogeneity.value});
      advance();
    }
  }

  void readSolution() {
    ReportedSolution solution;
    integerAt(layout::kRepetition, true, solution.repetition);
    advance();
    members_ = MemberLists{};
    for (;;) {
      while (!atEnd() && current().empty()) advance();
      if (!startsWith(current(), layout::kClusterHeadingStart)) break;
      solution.clusters.push_back(readCluster(solution.clusterCount() + 1));
    }
    if (solution.clusters.empty()) fail(at_, "a cluster block expected after NR=");
    if (members_.complete(report_.patterns)) {
      solution.clusterOfPattern = std::move(members_.clusterOf);
    }
    rowsBefore_.push_back(report_.homogeneities.size());
    report_.solutions.push_back(std::move(solution));
  }

  ReportedCluster readCluster(int expectedNumber) {
    ReportedCluster cluster;
    std::optional<int> number;
    integerAt(layout::kClusterNumber, false, number);
    if (*number != expectedNumber) {
      fail(at_, "cluster " + std::to_string(expectedNumber) + " expected");
    }
    cluster.number = *number;
    if (columns(current(), layout::kDiameterLabel) != layout::kDiameterLabel.name)
      fail(at_, "\"" + std::string(layout::kDiameterLabel.name) + "\" expected");
    const auto diameter = realField(columns(current(), layout::kDiameter));
    if (!diameter.valid)
      fail(at_, std::string(layout::kDiameter.name) + " expected in " +
                    file_layouts::columnSpan(layout::kDiameter));
    cluster.diameter = diameter.value;
    advance();

    // The column heading, an empty record and the member records.
    int memberRecords = 0;
    while (!atEnd() && (current().empty() || startsWith(current(), layout::kColumnTitlesStart) ||
                        isMemberRecord(current()))) {
      if (isMemberRecord(current())) {
        members_.take(current(), memberRecords++, expectedNumber, report_.variables);
      }
      advance();
    }
    if (current() != kFrequencyHeading) {
      // A cluster without patterns ends after its heading.
      cluster.cases = 0;
      cluster.patterns = 0;
      members_.endCluster(expectedNumber, memberRecords, cluster.patterns);
      return cluster;
    }
    const std::size_t variables = readVariableNumbers();
    readPercentages(variables, cluster.percentages);

    expectMore("the number of cases of the cluster");
    if (!startsWith(current(), kCasesPrefix))
      fail(at_, "the number of cases of the cluster expected");
    checkClusterNumber(layout::kCaseTotalCluster, expectedNumber);
    integerAt(layout::kCaseTotal, true, cluster.cases);
    advance();
    expectMore("the number of patterns of the cluster");
    if (!startsWith(current(), kPatternsPrefix)) {
      fail(at_, "the number of patterns of the cluster expected");
    }
    checkClusterNumber(layout::kPatternTotalCluster, expectedNumber);
    integerAt(layout::kPatternTotal, true, cluster.patterns);
    advance();
    members_.endCluster(expectedNumber, memberRecords, cluster.patterns);
    return cluster;
  }

  static bool isMemberRecord(std::string_view record) {
    if (record.size() < 2 || record[0] != ' ') return false;
    return std::all_of(record.begin(), record.end(), [](char c) {
      return c == ' ' || c == '*' || c == '-' || (c >= '0' && c <= '9');
    });
  }

  void checkClusterNumber(const ColumnField& field, int expectedNumber) {
    std::optional<int> number;
    integerAt(field, false, number);
    if (*number != expectedNumber)
      fail(at_, "cluster " + std::to_string(expectedNumber) + " expected");
  }

  // The heading and the variable numbers 1, 2, ..., up to 30 a record, the
  // heading again before each further record of numbers.
  std::size_t readVariableNumbers() {
    std::size_t count = 0;
    while (current() == kFrequencyHeading) {
      advance();
      expectMore("variable numbers");
      const std::string_view record = current();
      const std::size_t fields = record.size() > 1 ? (record.size() - 1) / kFrequencyFieldWidth : 0;
      if (fields == 0 || fields > kFieldsPerFrequencyRecord ||
          (record.size() - 1) % kFrequencyFieldWidth != 0) {
        fail(at_, "variable numbers in fields of 4 columns expected");
      }
      for (std::size_t f = 0; f < fields; ++f) {
        std::optional<int> number;
        const ColumnField field = layout::frequencyField(static_cast<int>(f));
        integerAt(field.first, field.last, "a variable number", false, number);
        if (*number != static_cast<int>(count + 1)) {
          fail(at_, "variable " + std::to_string(count + 1) + " expected");
        }
        ++count;
      }
      advance();
    }
    return count;
  }

  // One F4.0 field per variable, 30 a record: "  50." or "100.".
  void readPercentages(std::size_t variables, std::vector<std::optional<int>>& percentages) {
    while (percentages.size() < variables) {
      expectMore("percentages");
      const std::string_view record = current();
      const std::size_t fields =
          std::min(kFieldsPerFrequencyRecord, variables - percentages.size());
      if (record.size() != 1 + kFrequencyFieldWidth * fields || record[0] != ' ') {
        fail(at_, std::to_string(fields) + " percentages in fields of 4 columns expected");
      }
      for (std::size_t f = 0; f < fields; ++f) {
        const ColumnField place = layout::frequencyField(static_cast<int>(f));
        const std::string_view field = trimmed(columns(record, place));
        if (allAsterisks(field)) {
          percentages.push_back(std::nullopt);
          continue;
        }
        const auto number = field.size() >= 2 && field.back() == '.'
                                ? integerField(field.substr(0, field.size() - 1))
                                : Field<int>{};
        if (!number.valid || !number.value) {
          fail(at_, "a percentage expected in " + file_layouts::columnSpan(place));
        }
        percentages.push_back(number.value);
      }
      advance();
    }
  }

  // Each solution's homogeneity is in the table of its cluster count that
  // follows it, in the row of its repetition.
  void attachHomogeneities() {
    for (std::size_t s = 0; s < report_.solutions.size(); ++s) {
      ReportedSolution& solution = report_.solutions[s];
      const auto& rows = report_.homogeneities;
      const auto row = std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(rowsBefore_[s]),
                                    rows.end(), [&](const HomogeneityRow& r) {
                                      return r.clusterCount == solution.clusterCount() &&
                                             solution.repetition &&
                                             r.repetition == solution.repetition;
                                    });
      if (row != rows.end()) solution.homogeneity = row->homogeneity;
    }
  }

  RecordStream& records_;
  std::string record_;
  bool inHand_ = false;
  std::size_t at_ = 0;
  MemberLists members_;  // of the solution being read
  ClusteringReport report_;
  std::vector<std::size_t> rowsBefore_;  // per solution, the rows read before it
};

}  // namespace

std::vector<LowestHomogeneity> ClusteringReport::lowestHomogeneities() const {
  std::map<int, std::optional<double>> lowest;
  for (const HomogeneityRow& row : homogeneities) {
    auto& best = lowest[row.clusterCount];
    if (row.homogeneity && (!best || *row.homogeneity < *best)) best = row.homogeneity;
  }
  std::vector<LowestHomogeneity> result;
  for (const auto& [count, homogeneity] : lowest) result.push_back({count, homogeneity});
  return result;
}

ReportReading readClusteringReport(RecordStream& records) {
  try {
    return {ReportReader(records).read(), {}};
  } catch (const ReportLayoutError& error) {
    return {std::nullopt, "line " + std::to_string(error.line + 1) + ": " + error.reason};
  }
}

ReportReading readClusteringReport(std::string_view text) {
  TextRecordStream records(text, kMaxReportRecordLength);
  return readClusteringReport(records);
}

}  // namespace ludrak
