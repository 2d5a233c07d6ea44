// The ids memberships.csv gives its cases: those of case_ids.csv, which
// csvprep writes beside the data it converted, where that file holds the
// run's cases; the case numbers otherwise. A file that is there but does not
// fit the run (another number of cases, damaged, unreadable) is named in
// one warning, since its ids would stand beside the wrong cases.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recordio/warnings.h"

namespace korveld {

// The id of each of caseCount (MAPN) cases, case c at index c - 1, from
// case_ids.csv of the current folder.
std::vector<std::string> caseIdsOfRun(std::int32_t caseCount, recordio::WarningSink& warnings);

}  // namespace korveld
