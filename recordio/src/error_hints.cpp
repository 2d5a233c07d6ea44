// Hints for errors caused by the text of a fixed-column file.
#include "recordio/error_hints.h"

#include "recordio/run_stop.h"
#include "safefiles/regular_file.h"

namespace recordio {

namespace {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool isEndOfFile(const RecordError& error) {
  return error.code() == errors::kFileOperationFailed && error.message().starts_with("end of file");
}

}  // namespace

FileLook lookAtBytes(std::string_view bytes) {
  FileLook look;
  look.byteOrderMark = bytes.starts_with("\xEF\xBB\xBF");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A CR at the very end of what was looked at may be the first half of CR LF.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] != '\n') {
      look.loneCarriageReturn = true;
      break;
    }
  }
  return look;
}

FileLook lookAtFile(const std::string& name) {
  // A regular file only: opening a FIFO without a writer would wait forever.
  const auto start = safefiles::readRegularFile(name, 64 * 1024);
  return start ? lookAtBytes(start->bytes) : FileLook{};
}

std::string fileNamedIn(const RecordError& error) {
  const std::string& message = error.message();
  const std::size_t at = message.find("file ");
  if (at == std::string::npos) return {};
  const std::size_t start = at + 5;
  const std::size_t end = message.find_first_of(" ,()", start);
  return message.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string fixedColumnHint(const RecordError& error, const FileLook& look) {
  const std::string file = fileNamedIn(error);
  if (file.empty()) return {};
  const std::string& message = error.message();
  if (look.byteOrderMark && (contains(message, "code 239") || contains(message, "code 187") ||
                             contains(message, "code 191") || contains(message, "record 1,"))) {
    return file +
           " starts with a byte-order mark (the bytes 239 187 191 that some editors put before "
           "UTF-8 text), which its first record reads as characters: save the file as plain text "
           "without a byte-order mark";
  }
  if (contains(message, "code 13 ") || (look.loneCarriageReturn && isEndOfFile(error))) {
    return file +
           " ends its lines with a carriage return alone (old Mac line ends), so its lines run "
           "together: save it with LF or CR LF line ends";
  }
  if (contains(message, "\",\" cannot belong")) {
    return file +
           " holds commas: its records are read in fixed columns, not as comma-separated values; "
           "write each value in the columns its format gives it, without commas";
  }
  if (contains(message, "a tab character cannot belong")) {
    return file +
           " holds tab characters: its records are read in fixed columns, where a tab counts as one "
           "character, not as blanks up to a stop; replace the tabs by blanks so that every value "
           "stands in its columns";
  }
  return {};
}

void writeHintIfAny(const std::string& text) {
  if (!text.empty()) writeHint(text);
}

}  // namespace recordio
