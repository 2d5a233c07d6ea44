// The conversion in one call: CSV text to answers, answers to the three file
// texts and the warnings worth a word, with no file touched.
#include "conversion.h"

#include "answer_table.h"
#include "conversion_warnings.h"
#include "csv_table.h"
#include "item_labels.h"

namespace csvprep {

Conversion convertCsv(std::string_view csvText, const RunSettings& settings) {
  return convertCsv(textSource(csvText), settings);
}

Conversion convertCsv(const CsvByteSource& csv, const RunSettings& settings) {
  const AnswerTable answers = readAnswers(csv, settings);
  const std::vector<std::string> labels = itemLabels(answers, settings.numberedLabels);
  return {inputFiles(answers, labels, settings), conversionWarnings(answers, labels),
          answers.caseCount, answers.itemCount(), answers.hasWeights()};
}

}  // namespace csvprep
