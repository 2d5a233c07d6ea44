// Joining the memberships of a korveld run back onto the user's CSV file:
// clusters.csv is that file byte for byte (its quoting, separator, line ends
// and byte-order mark as written) with one field appended to every row per
// cluster count, "cluster_k2", "cluster_k3", ... in the header. Rows are
// matched by position, as csvprep numbers the cases, so the join first makes
// sure they are the converted rows: as many, and, where case_ids.csv holds
// their digests, each the row csvprep converted as that case. A
// memberships.csv of another run than korveld.out's is refused as well.
// Pure logic: texts in, text out.
#pragma once

#include <string>
#include <string_view>

#include "file_layouts/case_ids.h"
#include "file_layouts/korveld_run.h"
#include "file_layouts/memberships_table.h"

namespace csvprep {

using MembershipTable = file_layouts::memberships_csv::Table;
using CaseIds = file_layouts::case_ids_csv::CaseIds;

// Reads memberships.csv as file_layouts reads it. Throws ConversionError
// with the line and column of the first field that is not as korveld writes
// it, and for a text without a header or without a cluster count.
MembershipTable readMembershipTable(std::string_view text);

// Reads case_ids.csv; throws ConversionError with the place of a fault.
CaseIds readCaseIds(std::string_view text);

// Throws ConversionError when memberships cannot be the table of the run
// korveld.out reports (other cluster counts or cases), or when caseIds
// (where there is one) gives other cases than memberships.
void checkMembershipsOfRun(const MembershipTable& memberships,
                           const file_layouts::korveld_out::RunSummary& run,
                           const CaseIds* caseIds);

// The user's text with the memberships appended. Throws ConversionError for
// a text that is no CSV under separator (with its line and column), one
// without a header row, one whose case rows (the rows after the header;
// blank lines at the end are no rows) are not as many as the table's cases,
// and, given caseIds, one whose row differs from the converted row of its
// case (named by its line). Only a digest per row is held.
std::string joinMemberships(std::string_view userText, char separator,
                            const MembershipTable& memberships, const CaseIds* caseIds = nullptr);

}  // namespace csvprep
