// What the converter finds worth a word on standard error while it still
// writes the files: settings that the CSV file makes likely slips.
#pragma once

#include <string>
#include <vector>

#include "answer_table.h"
#include "conversion_error.h"

namespace csvprep {

// Labels that more than one item gets. (Missing answers are no slip:
// korveld clusters the cases that have them.)
std::vector<Warning> conversionWarnings(const AnswerTable& answers,
                                        const std::vector<std::string>& labels);

}  // namespace csvprep
