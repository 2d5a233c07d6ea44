// The settings that a CSV file makes likely slips, found after its answers are
// read: each is told on standard error while the files are still written.
#include "conversion_warnings.h"

#include "item_labels.h"

namespace csvprep {

namespace {

std::vector<Warning> countedMissingWarnings(const AnswerTable& answers,
                                            const RunSettings& settings) {
  if (settings.nmiss == 0) return {};
  int counted = 0;
  int firstLine = 0;
  for (int c = 0; c < answers.caseCount; ++c) {
    int missing = 0;
    for (int item = 0; item < answers.itemCount(); ++item) missing += answers.code(c, item) == -1;
    if (missing == 0 || missing > settings.nmiss) continue;
    if (counted++ == 0) firstLine = answers.caseLines[c];
  }
  if (counted == 0) return {};
  return {{{firstLine, 0},
           std::to_string(counted) + (counted == 1 ? " case" : " cases") +
               " with missing answers (the first here) are counted under --nmiss " +
               std::to_string(settings.nmiss) +
               "; korveld stops at a pattern with a missing answer, so give --nmiss 0 to "
               "cluster"}};
}

}  // namespace

std::vector<Warning> conversionWarnings(const AnswerTable& answers,
                                        const std::vector<std::string>& labels,
                                        const RunSettings& settings) {
  std::vector<Warning> warnings = sharedLabelWarnings(answers, labels);
  for (Warning& warning : countedMissingWarnings(answers, settings)) warnings.push_back(warning);
  return warnings;
}

}  // namespace csvprep
