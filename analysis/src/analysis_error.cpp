// The one exception type of the in-memory analysis.
#include "analysis/analysis.h"

namespace analysis {

AnalysisError::AnalysisError(ErrorFacts facts, const std::string& message)
    : std::runtime_error(message), facts_(std::move(facts)) {}

}  // namespace analysis
