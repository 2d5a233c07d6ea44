// The distinct response patterns of a run: codes, case counts and code sums,
// and which items each pattern answered.
//
// Each pattern's codes are kept bit-packed in two 64-bit words, so that the
// counts a dissimilarity needs (variables coded 1 in both patterns) are a
// few popcounts instead of a loop over the variables; the items it answered
// are packed the same way beside them. Patterns are numbered from 1 in the
// order they were read; the table is filled once and then only read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace korveld {

// A missing answer: a code read as -1, or from a field of asterisks, which is
// how tessam writes -1 in a one-column field.
inline constexpr std::int32_t kMissingCode = -1;

// The items a pattern answered, one bit each, laid out like its codes.
struct AnsweredItems {
  std::uint64_t words[2] = {0, 0};
};

// One pattern as the dissimilarity kernel reads it: its codes as bits
// (variable j in bit (j-1) % 64 of word (j-1) / 64), its code sum and its
// case count, kept together so a row is one cache-friendly load.
struct PackedPattern {
  std::uint64_t words[2] = {0, 0};
  double caseCountValue = 0.0;  // caseCount as a double, ready to multiply
  // The number of codes 1. Codes are recoded to 0 and 1, so the running
  // single-precision sum of the codes is this whole number exactly; it is
  // kept as an integer because the coefficient table is indexed by it.
  std::int32_t codeSum = 0;
  std::int32_t caseCount = 0;
};
static_assert(sizeof(PackedPattern) == 32);

class PatternTable {
 public:
  static constexpr int kPackedVariables = 128;

  // variableCount is L; a non-positive L gives patterns without codes.
  explicit PatternTable(int variableCount, int capacity = 0);

  // Appends the next pattern. caseCount and codes must already be recoded
  // (caseCount >= 1, codes 1, 0 or kMissingCode); codes holds max(L, 0)
  // values.
  void append(std::int32_t caseCount, std::span<const std::int32_t> codes);

  int variableCount() const { return variableCount_; }
  int patternCount() const { return static_cast<int>(rows_.size()) - 1; }

  // i = 1..patternCount(), j = 1..variableCount(): 1, 0 or kMissingCode.
  int code(int i, int j) const {
    if (!answered(i, j)) return kMissingCode;
    return static_cast<int>((rows_[i].words[(j - 1) / 64] >> ((j - 1) % 64)) & 1u);
  }
  bool answered(int i, int j) const {
    return ((answered_[i].words[(j - 1) / 64] >> ((j - 1) % 64)) & 1u) != 0;
  }
  std::int32_t caseCount(int i) const { return rows_[i].caseCount; }
  // The largest case count of the table (0 when it is empty).
  std::int32_t largestCaseCount() const { return largestCaseCount_; }
  std::int32_t codeSum(int i) const { return rows_[i].codeSum; }
  const PackedPattern& row(int i) const { return rows_[i]; }
  // Rows indexed by pattern number; entry 0 is unused.
  const PackedPattern* rows() const { return rows_.data(); }
  const AnsweredItems& answeredItems(int i) const { return answered_[i]; }
  const AnsweredItems* answeredRows() const { return answered_.data(); }

  // A table with a missing answer anywhere is clustered over the items each
  // pair of patterns answered; without one, as complete patterns.
  bool hasMissingAnswers() const { return missingPatterns_ > 0; }
  // The patterns with a missing answer, and the sum of their case counts.
  std::int32_t missingPatternCount() const { return missingPatterns_; }
  std::int64_t missingCaseTotal() const { return missingCases_; }

 private:
  int variableCount_;
  std::int32_t largestCaseCount_ = 0;
  std::int32_t missingPatterns_ = 0;
  std::int64_t missingCases_ = 0;
  std::vector<PackedPattern> rows_;
  std::vector<AnsweredItems> answered_;
};

// Recodes a pattern as read: a case count below 1 becomes 1, the missing
// code stays, every other code but 1 becomes 0.
void recodePattern(std::int32_t& caseCount, std::span<std::int32_t> codes);

}  // namespace korveld
