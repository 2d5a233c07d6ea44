// The cases of one counting run: L codes and one weight per case, as read.
//
// Cases and variables are indexed from 0 here; pattern numbers, which are
// data written to the files, stay 1-based. The counting pass overwrites the
// codes of every case it merges into an earlier one, so a CaseTable is
// handed to it by reference.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessam {

class CaseTable {
 public:
  // A negative count is an empty table: no case or no code per case.
  CaseTable(int caseCount, int variableCount);

  int caseCount() const { return caseCount_; }
  int variableCount() const { return variableCount_; }

  std::span<std::int32_t> codes(int caseIndex) {
    return {codes_.data() + rowStart(caseIndex), static_cast<std::size_t>(variableCount_)};
  }
  std::span<const std::int32_t> codes(int caseIndex) const {
    return {codes_.data() + rowStart(caseIndex), static_cast<std::size_t>(variableCount_)};
  }
  float& weight(int caseIndex) { return weights_[static_cast<std::size_t>(caseIndex)]; }
  float weight(int caseIndex) const { return weights_[static_cast<std::size_t>(caseIndex)]; }

  bool operator==(const CaseTable&) const = default;

 private:
  std::size_t rowStart(int caseIndex) const {
    return static_cast<std::size_t>(caseIndex) * static_cast<std::size_t>(variableCount_);
  }

  int caseCount_;
  int variableCount_;
  std::vector<std::int32_t> codes_;
  std::vector<float> weights_;
};

}  // namespace tessam
