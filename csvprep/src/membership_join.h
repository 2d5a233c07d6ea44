// Joining the memberships of a korveld run back onto the user's CSV file:
// clusters.csv is that file byte for byte (its quoting, separator, line ends
// and byte-order mark as written) with one field appended to every row per
// cluster count, "cluster_k2", "cluster_k3", ... in the header. Rows are
// matched by position, as csvprep numbers the cases, so the join refuses
// a file whose case rows are not as many as memberships.csv has cases.
// Pure logic: texts in, text out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace csvprep {

// memberships.csv as korveld writes it: the cluster count of each column,
// and per case the cluster of each column (0 where the case was not
// clustered, an empty field in the file), case after case in one table so
// that a file of many short rows takes a byte per field.
struct MembershipTable {
  std::vector<int> clusterCounts;
  std::vector<std::uint8_t> clusters;  // case c, column j at (c - 1) * columns + j

  std::size_t caseCount() const {
    return clusterCounts.empty() ? 0 : clusters.size() / clusterCounts.size();
  }
  int clusterOf(std::size_t caseIndex, std::size_t column) const {
    return clusters[caseIndex * clusterCounts.size() + column];
  }
};

// Reads memberships.csv, checking each field as it comes (so a damaged file
// is refused at its first fault, without being held whole). Throws
// ConversionError with the line and column of the first field that is not
// as korveld writes it (a header of "case" and "k" columns, rows numbered
// 1, 2, ..., clusters within their column's count), and for a text without
// a header or without a cluster count.
MembershipTable readMembershipTable(std::string_view text);

// The user's text with the memberships appended. Throws ConversionError for
// a text that is no CSV under separator (with its line and column), one
// without a header row, and one whose case rows (the rows after the header;
// blank lines at the end are no rows) are not as many as the table's cases.
// The rows are counted as they come, not held.
std::string joinMemberships(std::string_view userText, char separator,
                            const MembershipTable& memberships);

}  // namespace csvprep
