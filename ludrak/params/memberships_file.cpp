// Reading memberships.csv with file_layouts' checks of the table, a row at a
// time: this file joins a row's lines, splits its fields by the tables' rule
// and words the faults as the windows' notes do.
#include "params/memberships_file.h"

#include "file_layouts/memberships_table.h"
#include "file_layouts/result_tables.h"
#include "file_layouts/table_rows.h"

namespace ludrak {

const CaseMemberships* MembershipsTable::ofClusterCount(int clusterCount) const {
  for (const CaseMemberships& solution : solutions) {
    if (solution.clusterCount == clusterCount) return &solution;
  }
  return nullptr;
}

std::vector<int> MembershipsTable::clusterCounts() const {
  std::vector<int> counts;
  for (const CaseMemberships& solution : solutions) counts.push_back(solution.clusterCount);
  return counts;
}

std::size_t MembershipsTable::caseCount() const {
  return solutions.empty() ? ids.size() : solutions.front().caseCount();
}

namespace {

namespace layout = file_layouts::memberships_csv;
// The ids come from a CSV file csvprep converted, itself at most 64 MiB; a
// table holding more is damage, and is not kept in memory.
constexpr std::size_t kMaxIdBytes = 64 * 1024 * 1024;

// The fault as the windows' notes word it.
std::string reasonOf(const layout::TableFault& fault) {
  const layout::TableFault::Facts& facts = fault.facts();
  switch (facts.fault) {
    case layout::Fault::HeaderNotCase:
      return "the header must start with \"" + std::string(layout::kCaseColumn) + "\"";
    case layout::Fault::NotAClusterCountColumn:
      return "column " + std::to_string(fault.column()) +
             " of the header must name a cluster count as k2, k3, ...";
    case layout::Fault::RepeatedClusterCount:
      return "the cluster count " + facts.text + " has two columns";
    case layout::Fault::TooManyCases: return "more cases than a run can have";
    case layout::Fault::UnexpectedCase:
      return "case " + std::to_string(facts.expectedCase) + " expected";
    case layout::Fault::NotACluster:
      return wholeNumberReason(layout::clusterCountColumn(facts.clusterCount), 1,
                               facts.clusterCount, facts.text);
    case layout::Fault::TooManyFields:
    case layout::Fault::FieldCount:
      return std::to_string(facts.expectedFields) + " fields expected, " +
             std::to_string(facts.foundFields) + " found";
    case layout::Fault::BlankLineBetweenRows: return "a blank line between rows";
    case layout::Fault::NoClusterCount:
    case layout::Fault::Empty: break;
  }
  return fault.what();
}

// The rows of one row text (a lone CR parts rows as in every table) into
// the reader; an empty text is a blank row.
void readRowText(CsvRows& rows, const std::string& text, layout::TableReader& reader,
                 std::size_t& idBytes) {
  std::vector<std::string> fields;
  if (text.empty()) {
    fields.emplace_back();
    reader.readRow(fields, static_cast<int>(rows.line()));
    return;
  }
  file_layouts::TableRows split(text);
  for (;;) {
    try {
      if (!split.next(fields)) return;
    } catch (const file_layouts::TableError&) {
      rows.fail("a quoted field is not closed before the end of the line");
    }
    if (reader.headerRead() && reader.hasIdColumn() && fields.size() > 1) {
      idBytes += fields[1].size();
      if (idBytes > kMaxIdBytes) rows.fail("more text in the ids than a converted file holds");
    }
    reader.readRow(fields, static_cast<int>(rows.line()));
  }
}

// One solution per column, as the windows take them.
MembershipsTable byClusterCount(layout::Table table) {
  MembershipsTable memberships;
  const std::size_t columns = table.clusterCounts.size();
  for (std::size_t j = 0; j < columns; ++j) {
    CaseMemberships solution{table.clusterCounts[j], {}};
    solution.clusterOfCase.reserve(table.caseCount());
    for (std::size_t c = 0; c < table.caseCount(); ++c) {
      solution.clusterOfCase.push_back(static_cast<std::uint8_t>(table.clusterOf(c, j)));
    }
    memberships.solutions.push_back(std::move(solution));
  }
  if (table.hasIdColumn) memberships.ids = std::move(table.ids);
  return memberships;
}

}  // namespace

TableReading<MembershipsTable> readMembershipsFile(RecordStream& stream) {
  CsvRows rows(stream);
  layout::TableReader reader;
  std::string text;
  std::size_t idBytes = 0;
  try {
    while (rows.nextRowText(text)) readRowText(rows, text, reader, idBytes);
  } catch (const TableLayoutError& error) {
    return {std::nullopt, error.text()};
  } catch (const layout::TableFault& fault) {
    return {std::nullopt,
            TableLayoutError{static_cast<std::size_t>(fault.line()), reasonOf(fault)}.text()};
  }
  if (!reader.headerRead()) return {};
  return {byClusterCount(reader.take()), {}};
}

}  // namespace ludrak
