// The cases of each cluster of one solution, named by their ids: what the
// Members view lists, what the Cases and Compare views name in their
// tooltips, and the members table an export writes beside the pictures.
// memberships.csv gives the ids where it has them; otherwise a case's
// number is its name. Pure logic: text in memory, no file access.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "params/case_memberships.h"

namespace ludrak {

// The name of every case: its id, or its number where there are none.
class CaseNames {
 public:
  CaseNames() = default;
  explicit CaseNames(std::vector<std::string> ids) : ids_(std::move(ids)) {}

  // caseNumber from 1.
  std::string of(int caseNumber) const;
  bool hasIds() const { return !ids_.empty(); }

 private:
  std::vector<std::string> ids_;  // case c at index c - 1
};

// The case numbers (from 1, ascending) of clusters 1..clusterCount, at
// index k - 1; a case in no cluster is in none of them.
std::vector<std::vector<int>> casesOfClusters(const CaseMemberships& memberships);

// The cases in cluster row of one solution and cluster column of another
// (both from 1), ascending.
std::vector<int> casesInBoth(const CaseMemberships& rows, int row, const CaseMemberships& columns,
                             int column);

// The names of cases for a tooltip: "anna; Bert, jr.; carl", the first most
// of them and then "and 12 more".
std::string nameList(const std::vector<int>& cases, const CaseNames& names, std::size_t most);

// The members table of one solution: the header "cluster,case,id", then one
// line per case in a cluster, by cluster and case; ids quoted where CSV
// needs it; LF line ends.
std::string membersFileText(const CaseMemberships& memberships, const CaseNames& names);

// A field as CSV writes it: in double quotes, its quotes doubled, when it
// holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

}  // namespace ludrak
