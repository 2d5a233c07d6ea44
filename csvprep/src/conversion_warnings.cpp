#include "conversion_warnings.h"

#include "item_labels.h"

namespace csvprep {

std::vector<Warning> conversionWarnings(const AnswerTable& answers,
                                        const std::vector<std::string>& labels) {
  return sharedLabelWarnings(answers, labels);
}

}  // namespace csvprep
