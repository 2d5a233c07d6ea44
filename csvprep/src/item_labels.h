// The item labels of tessam.in. tessam reads eight characters of each label
// line and prints them one character a row above the pattern codes, so a
// label is the first eight characters of the item name, and those must be
// printable ASCII: a byte of a longer character would stand alone on its row.
#pragma once

#include <string>
#include <vector>

#include "answer_table.h"
#include "conversion_error.h"
#include "file_layouts/tessam_in.h"

namespace csvprep {

inline constexpr std::size_t kLabelWidth = file_layouts::tessam_in::kLabelWidth;

// The label of every item: its name cut to 8 characters, or, when numbered,
// its number 1..L as the parameter editor writes it. Throws ConversionError
// at the header cell of a name whose first 8 characters are not printable
// ASCII.
std::vector<std::string> itemLabels(const AnswerTable& answers, bool numbered);

// One warning per label that more than one item gets (names that agree in
// their first 8 characters): the reports could not tell those items apart.
std::vector<Warning> sharedLabelWarnings(const AnswerTable& answers,
                                         const std::vector<std::string>& labels);

}  // namespace csvprep
