// What the converter finds worth a word on standard error while it still
// writes the files: settings that the CSV file makes likely slips.
#pragma once

#include <string>
#include <vector>

#include "answer_table.h"
#include "conversion_error.h"
#include "run_settings.h"

namespace csvprep {

// Labels that more than one item gets, and, with NMISS above 0, cases that
// tessam would count with a missing answer: korveld cannot read such a
// pattern (tessam writes its missing code as an asterisk) and stops.
std::vector<Warning> conversionWarnings(const AnswerTable& answers,
                                        const std::vector<std::string>& labels,
                                        const RunSettings& settings);

}  // namespace csvprep
