// Which repetition is the best solution of its cluster count: the one whose
// partition, with its numbering of the clusters, korveld keeps in clunum.txt,
// memberships.csv and profiles.csv. korveld keeps the first repetition of the
// lowest homogeneity as the relocation sums it, finer than the three
// decimals the report prints, so two repetitions that print one value may
// differ there, and the later one can be the best. What tells it, surest
// first: the best column of solutions.csv; an abridged report, which reports
// a solution only when it lowers the best, reports it last of its count;
// else, of the repetitions of the lowest printed value (that reached the best
// partition, where solutions.csv says), the first whose clusters
// memberships.csv repeats; else the first of them. Pure logic.
#pragma once

#include <optional>
#include <vector>

#include "params/clustering_report.h"
#include "params/homogeneity_summary.h"
#include "params/memberships_file.h"
#include "params/solutions_file.h"

namespace ludrak {

// What a run's folder tells of its best solutions; a null table is missing.
struct BestSolutionEvidence {
  const ClusteringReport& report;
  const SolutionsTable* solutions = nullptr;
  const MembershipsTable* memberships = nullptr;
  const std::vector<int>* patternOfCase = nullptr;  // patnums.txt
};

// The best repetition of one cluster count; empty when no value of it was
// printed.
std::optional<int> bestRepetition(const CountHomogeneities& count,
                                  const BestSolutionEvidence& evidence);

// True when every best row of solutions.csv names a repetition the report
// can have kept: one of the lowest printed value of its count, and in an
// abridged report the last one reported of its count.
bool bestRowsMatchReport(const SolutionsTable& solutions, const ClusteringReport& report);

}  // namespace ludrak
