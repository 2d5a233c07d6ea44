// Sizes the case table once, before any case is read.
#include "tessam/case_table.h"

#include <algorithm>

namespace tessam {

CaseTable::CaseTable(int caseCount, int variableCount)
    : caseCount_(std::max(caseCount, 0)),
      variableCount_(std::max(variableCount, 0)),
      codes_(static_cast<std::size_t>(caseCount_) * static_cast<std::size_t>(variableCount_), 0),
      weights_(static_cast<std::size_t>(caseCount_), 0.0f) {}

}  // namespace tessam
