// The labels of tessam.in from the item names, and the warning when two items
// would print the same label.
#include "item_labels.h"

namespace csvprep {

namespace {

bool isPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

std::vector<std::string> itemLabels(const AnswerTable& answers, bool numbered) {
  std::vector<std::string> labels;
  for (int item = 0; item < answers.itemCount(); ++item) {
    if (numbered) {
      labels.push_back(std::to_string(item + 1));
      continue;
    }
    std::string label = answers.itemNames[item].substr(0, kLabelWidth);
    for (const char c : label) {
      if (!isPrintableAscii(c)) {
        throw ConversionError(1, answers.itemColumns[item],
                              "the item name holds a character other than printable ASCII in "
                              "its first 8 characters, which tessam.out prints as its label; "
                              "rename the item or take the labels 1..L with --numbered-labels");
      }
    }
    labels.push_back(label);
  }
  return labels;
}

std::vector<Warning> sharedLabelWarnings(const AnswerTable& answers,
                                         const std::vector<std::string>& labels) {
  std::vector<Warning> warnings;
  for (std::size_t item = 0; item < labels.size(); ++item) {
    for (std::size_t earlier = 0; earlier < item; ++earlier) {
      if (labels[earlier] != labels[item]) continue;
      warnings.push_back({{1, answers.itemColumns[item]},
                          "item " + std::to_string(item + 1) + " gets the label \"" + labels[item] +
                              "\" of item " + std::to_string(earlier + 1) +
                              " (labels are the first 8 characters of the names); rename one "
                              "so that the reports tell them apart"});
      break;
    }
  }
  return warnings;
}

}  // namespace csvprep
