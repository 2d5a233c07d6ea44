// The case table filled from the answers, the counting pass, and each kept
// pattern recoded and appended the moment it is kept, as tessam writes its
// record and korveld reads it back.
#include "pattern_stage.h"

#include <vector>

#include "refusals.h"
#include "settings_check.h"
#include "tessam/case_table.h"

namespace analysis {

CountedPatterns countAnswerPatterns(const AnswerTable& answers, const Settings& settings) {
  const int items = answers.itemCount();
  tessam::CaseTable cases(answers.caseCount(), items);
  for (int c = 0; c < answers.caseCount(); ++c) {
    const auto codes = cases.codes(c);
    for (int j = 0; j < items; ++j) codes[static_cast<std::size_t>(j)] = answers.answer(c, j);
    cases.weight(c) = answers.weight(c);
  }

  CountedPatterns counted;
  counted.patterns = korveld::PatternTable(items);
  std::vector<std::int32_t> codes(static_cast<std::size_t>(items));
  const tessam::CountingRules rules{missingToleratedOf(settings, items), settings.minimumCount};
  counted.counting = tessam::countPatterns(cases, rules, [&](const tessam::KeptPattern& pattern) {
    // korveld takes a count below 1 as 1, and every code but 1 and the
    // missing code as 0.
    std::int32_t caseCount = pattern.count;
    codes.assign(pattern.codes.begin(), pattern.codes.end());
    korveld::recodePattern(caseCount, codes);
    counted.patterns.append(caseCount, codes);
  });
  if (counted.counting.patternTotal > kMaxPatterns) {
    refuseSetting(ErrorKind::beyondLimit, "patterns", std::to_string(counted.counting.patternTotal),
                  "at most " + std::to_string(kMaxPatterns) + " distinct patterns");
  }
  return counted;
}

}  // namespace analysis
