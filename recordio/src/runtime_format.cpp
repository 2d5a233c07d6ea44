// The user's record format, compiled when a READ uses it and kept while its
// text stays the same. A text that fails to compile leaves nothing behind,
// so every READ with it reports the fault again, naming where the text was
// written.
#include <algorithm>
#include <string>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"

namespace recordio {

std::string FormatSource::describe() const {
  return file + " line " + std::to_string(line) + ", " + purpose;
}

std::size_t TextLayout::lineColumn(std::size_t textColumn) const {
  if (textColumn >= 1 && textColumn <= lineColumns.size() && lineColumns[textColumn - 1] != 0) {
    return lineColumns[textColumn - 1];
  }
  for (std::size_t before = std::min(textColumn, lineColumns.size() + 1) - 1; before >= 1;
       --before) {
    if (lineColumns[before - 1] != 0) return lineColumns[before - 1] + 1;
  }
  return 1;
}

const FormatSpec& RuntimeFormat::compiled(std::string_view text, const TextLayout* layout) {
  if (!cache_.empty() && text == text_) return cache_.front();
  cache_.clear();
  text_.clear();
  try {
    cache_.push_back(FormatSpec::compile(text, FormatOrigin::RunTime, layout));
  } catch (const RecordError& error) {
    if (source_.file.empty()) throw;
    // The text stands on a line of the source file: that line is the
    // record of the facts, the column one of that line.
    ErrorFacts facts = error.facts();
    facts.file = source_.file;
    facts.record = source_.line;
    throw RecordError(error.code(), source_.describe() + ": " + error.message(), std::move(facts));
  }
  text_ = std::string(text);
  return cache_.front();
}

}  // namespace recordio
