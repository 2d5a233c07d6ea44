// Listing and naming the cases of each cluster.
#include "params/case_members.h"

#include <algorithm>

namespace ludrak {

std::string CaseNames::of(int caseNumber) const {
  const auto index = static_cast<std::size_t>(caseNumber - 1);
  if (caseNumber >= 1 && index < ids_.size()) return ids_[index];
  return std::to_string(caseNumber);
}

std::vector<std::vector<int>> casesOfClusters(const CaseMemberships& memberships) {
  std::vector<std::vector<int>> cases(
      static_cast<std::size_t>(std::max(memberships.clusterCount, 0)));
  for (std::size_t c = 0; c < memberships.caseCount(); ++c) {
    const int cluster = memberships.clusterOfCase[c];
    if (cluster >= 1 && cluster <= memberships.clusterCount) {
      cases[static_cast<std::size_t>(cluster - 1)].push_back(static_cast<int>(c + 1));
    }
  }
  return cases;
}

std::vector<int> casesInBoth(const CaseMemberships& rows, int row, const CaseMemberships& columns,
                             int column) {
  std::vector<int> cases;
  for (std::size_t c = 0; c < rows.caseCount() && c < columns.caseCount(); ++c) {
    if (rows.clusterOfCase[c] == row && columns.clusterOfCase[c] == column) {
      cases.push_back(static_cast<int>(c + 1));
    }
  }
  return cases;
}

std::string nameList(const std::vector<int>& cases, const CaseNames& names, std::size_t most) {
  std::string list;
  for (std::size_t i = 0; i < cases.size() && i < most; ++i) {
    if (i > 0) list += "; ";  // ids may hold commas
    list += names.of(cases[i]);
  }
  if (cases.size() > most) list += " and " + std::to_string(cases.size() - most) + " more";
  return list;
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string membersFileText(const CaseMemberships& memberships, const CaseNames& names) {
  std::string text = "cluster,case,id\n";
  const auto clusters = casesOfClusters(memberships);
  for (std::size_t k = 0; k < clusters.size(); ++k) {
    for (const int c : clusters[k]) {
      text += std::to_string(k + 1) + ',' + std::to_string(c) + ',' + csvField(names.of(c)) + '\n';
    }
  }
  return text;
}

}  // namespace ludrak
