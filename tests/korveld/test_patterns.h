// Pattern sets for the tests: the same patterns as a PatternTable and as
// the plain per-variable reference, built by hand or at random.
#pragma once

#include <random>
#include <vector>

#include "korveld/pattern_table.h"
#include "plain_reference.h"

namespace korveld::testing {

struct TestPatterns {
  PlainPatterns plain;
  PatternTable table{0};
};

// rows: {caseCount, code1, ..., codeL}.
inline TestPatterns makePatterns(int L, const std::vector<std::vector<std::int32_t>>& rows) {
  TestPatterns t;
  t.plain.L = L;
  t.table = PatternTable(L, static_cast<int>(rows.size()));
  for (const auto& row : rows) {
    std::vector<std::int32_t> codes(row.begin() + 1, row.end());
    t.plain.add(row[0], codes);
    t.table.append(row[0], codes);
  }
  return t;
}

// Random patterns; oneShare is the chance of a code 1. Case counts 1..maxCases.
inline TestPatterns randomPatterns(std::mt19937& rng, int m, int L, double oneShare, int maxCases) {
  std::bernoulli_distribution one(oneShare);
  std::uniform_int_distribution<int> cases(1, maxCases);
  std::vector<std::vector<std::int32_t>> rows;
  for (int i = 0; i < m; ++i) {
    std::vector<std::int32_t> row{cases(rng)};
    for (int j = 0; j < L; ++j) row.push_back(one(rng) ? 1 : 0);
    rows.push_back(row);
  }
  return makePatterns(L, rows);
}

// Random patterns of which each code is missing (-1) with the chance
// missingShare; one code at least is made missing, so that the table is
// clustered over the items each pair answered.
inline TestPatterns randomPatternsWithMissing(std::mt19937& rng, int m, int L, double oneShare,
                                              double missingShare, int maxCases) {
  std::bernoulli_distribution one(oneShare), missing(missingShare);
  std::uniform_int_distribution<int> cases(1, maxCases);
  std::vector<std::vector<std::int32_t>> rows;
  for (int i = 0; i < m; ++i) {
    std::vector<std::int32_t> row{cases(rng)};
    for (int j = 0; j < L; ++j) row.push_back(missing(rng) ? -1 : one(rng) ? 1 : 0);
    rows.push_back(row);
  }
  if (m > 0 && L > 0) rows[0][1] = -1;
  return makePatterns(L, rows);
}

}  // namespace korveld::testing
