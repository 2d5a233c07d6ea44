// The user's record format, compiled when a READ uses it and kept while its
// text stays the same. A text that fails to compile leaves nothing behind,
// so every READ with it reports the fault again.
#include "recordio/format_spec.h"

#include <string>

namespace recordio {

std::string FormatSource::describe() const {
  return file + " line " + std::to_string(line) + ", " + purpose;
}

const FormatSpec& RuntimeFormat::compiled(std::string_view text) {
  if (!cache_.empty() && text == text_) return cache_.front();
  cache_.clear();
  text_.clear();
  FormatSpec spec = FormatSpec::compile(text, FormatOrigin::RunTime);
  text_ = std::string(text);
  cache_.push_back(std::move(spec));
  return cache_.front();
}

}  // namespace recordio
