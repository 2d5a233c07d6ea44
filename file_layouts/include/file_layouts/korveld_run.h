// What a table of korveld's must agree with in the report of its run: the
// cases (MAPN of the parameter echo) and the cluster counts that ran (those
// of the homogeneity rows). A memberships.csv whose columns name another
// count, or whose cases are not MAPN, was written by another run, and its
// rows would be put beside the wrong cases. Read from korveld.out's records
// alone, without the rest of the report.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "file_layouts/korveld_out.h"

namespace file_layouts::korveld_out {

struct RunSummary {
  std::optional<int> cases;        // MAPN; unknown where the echo printed asterisks
  std::vector<int> clusterCounts;  // of the homogeneity rows, ascending, each once
};

// Why a table is refused by this rule, as the editor and the join say it.
inline constexpr std::string_view kOtherRunMemberships =
    "memberships.csv does not belong to this korveld.out (other cluster counts or cases)";

namespace detail {

inline std::string_view fieldText(std::string_view record, const ColumnField& field) {
  const auto first = static_cast<std::size_t>(field.first);
  if (record.size() < first) return {};
  std::string_view text = record.substr(
      first - 1, std::min(record.size(), static_cast<std::size_t>(field.last)) - (first - 1));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

inline std::optional<int> integerAt(std::string_view record, const ColumnField& field) {
  const std::string_view text = fieldText(record, field);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// A row of a homogeneity table: 26 columns, a blank, two I8 and an F9.3.
inline std::optional<int> rowClusterCount(std::string_view record) {
  if (record.size() != static_cast<std::size_t>(kHomogeneityRowLength) || record[0] != ' ') {
    return {};
  }
  if (fieldText(record, kRowRepetition).empty() || fieldText(record, kRowHomogeneity).empty()) {
    return {};
  }
  return integerAt(record, kRowClusterCount);
}

}  // namespace detail

// Takes the report a record at a time (without its line end), so that a
// long report is never held whole.
class RunSummaryReader {
 public:
  void record(std::string_view record) {
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    if (!echoSeen_ && record.starts_with(kEchoVariablesStart)) {
      summary_.cases = detail::integerAt(record, kEchoCases);
      echoSeen_ = true;
      return;
    }
    if (record == kHomogeneityHeading) {
      inTable_ = true;
      return;
    }
    if (!inTable_) return;
    const auto count = detail::rowClusterCount(record);
    if (!count) {
      inTable_ = false;
    } else if (!std::binary_search(counts_.begin(), counts_.end(), *count)) {
      counts_.insert(std::upper_bound(counts_.begin(), counts_.end(), *count), *count);
    }
  }

  RunSummary summary() const {
    RunSummary summary = summary_;
    summary.clusterCounts = counts_;
    return summary;
  }

 private:
  RunSummary summary_;
  std::vector<int> counts_;  // ascending, each once
  bool inTable_ = false;
  bool echoSeen_ = false;
};

inline RunSummary runSummary(std::string_view report) {
  RunSummaryReader reader;
  while (!report.empty()) {
    const std::size_t end = report.find('\n');
    reader.record(report.substr(0, end));
    report.remove_prefix(end == std::string_view::npos ? report.size() : end + 1);
  }
  return reader.summary();
}

// True when a memberships.csv of these columns and cases can be the run's:
// every column a cluster count that ran, and as many cases as MAPN (where
// the echo gives it).
inline bool membershipsBelongToRun(std::span<const int> clusterCounts, std::size_t caseCount,
                                   const RunSummary& run) {
  const auto ran = [&](int count) {
    return std::binary_search(run.clusterCounts.begin(), run.clusterCounts.end(), count);
  };
  const bool sameCases =
      !run.cases || caseCount == static_cast<std::size_t>(std::max(*run.cases, 0));
  return !clusterCounts.empty() && std::all_of(clusterCounts.begin(), clusterCounts.end(), ran) &&
         sameCases;
}

}  // namespace file_layouts::korveld_out
