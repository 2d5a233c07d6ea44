// The settings that a CSV file makes likely slips, found after its answers are
// read: each is told on standard error while the files are still written.
#include "conversion_warnings.h"

#include "item_labels.h"

namespace csvprep {

std::vector<Warning> conversionWarnings(const AnswerTable& answers,
                                        const std::vector<std::string>& labels) {
  return sharedLabelWarnings(answers, labels);
}

}  // namespace csvprep
