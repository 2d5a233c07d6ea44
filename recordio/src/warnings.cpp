// The text of a warning line and the sink that prints them.
#include "recordio/warnings.h"

#include <algorithm>

namespace recordio {

std::string warningLine(const Warning& warning) {
  return "warning: " + warning.file + ", " + warning.where + ": " + warning.seen + "; " +
         warning.meaning;
}

void WarningSink::flush(std::FILE* stream) {
  for (const Warning& warning : pending_) {
    std::string line = warningLine(warning);
    if (std::find(printed_.begin(), printed_.end(), line) != printed_.end()) continue;
    printed_.push_back(line);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
  }
  std::fflush(stream);
  pending_.clear();
}

void RepeatedFinding::add(std::int64_t number, const std::string& seen) {
  if (count_ == 0) {
    first_ = number;
    firstSeen_ = seen;
  }
  last_ = number;
  ++count_;
}

std::string RepeatedFinding::where() const {
  if (count_ == 1) return unit_ + " " + std::to_string(first_);
  return unit_ + "s " + std::to_string(first_) + " to " + std::to_string(last_) + " (" +
         std::to_string(count_) + " " + unit_ + "s)";
}

}  // namespace recordio
