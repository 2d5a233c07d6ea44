// Hints for errors caused by the text of a fixed-column file, decided on the
// facts of the error: its code, file, record, column, cause and the
// offending character.
#include "recordio/error_hints.h"

#include "recordio/run_stop.h"
#include "safefiles/regular_file.h"

namespace recordio {

namespace {

// The bytes of the UTF-8 byte-order mark, each of which a numeric field
// refuses when the mark is read as characters.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isEndOfFile(const RecordError& error) {
  return error.code() == errors::kFileOperationFailed &&
         error.facts().cause == ErrorCause::EndOfFile;
}

// The one character a numeric field could not take, or 0.
char characterNotInNumber(const ErrorFacts& facts) {
  if (facts.cause != ErrorCause::CharacterNotInNumber || facts.offendingText.size() != 1) return 0;
  return facts.offendingText.front();
}

}  // namespace

FileLook lookAtBytes(std::string_view bytes) {
  FileLook look;
  look.byteOrderMark = bytes.starts_with(kByteOrderMark);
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

std::string fixedColumnHint(const RecordError& error, const FileLook& look) {
  const ErrorFacts& facts = error.facts();
  const std::string& file = facts.file;
  if (file.empty()) return {};
  const char offending = characterNotInNumber(facts);
  const bool markCharacter =
      offending != 0 && kByteOrderMark.find(offending) != std::string_view::npos;
  // The mark stands in front of the first record: any field of it may show it.
  const bool inFirstRecord = facts.record == 1 && facts.column > 0;
  if (look.byteOrderMark && (markCharacter || inFirstRecord)) {
    return file +
           " starts with a byte-order mark (the bytes 239 187 191 that some editors put before "
           "UTF-8 text), which its first record reads as characters: save the file as plain text "
           "without a byte-order mark";
  }
  if (offending == '\r' || (look.loneCarriageReturn && isEndOfFile(error))) {
    return file +
           " ends its lines with a carriage return alone (old Mac line ends), so its lines run "
           "together: save it with LF or CR LF line ends";
  }
  if (offending == ',') {
    return file +
           " holds commas: its records are read in fixed columns, not as comma-separated values; "
           "write each value in the columns its format gives it, without commas";
  }
  if (offending == '\t') {
    return file +
           " holds tab characters: its records are read in fixed columns, where a tab counts as one "
           "character, not as blanks up to a stop; replace the tabs by blanks so that every value "
           "stands in its columns";
  }
  return {};
}

std::string createEmptyHint(std::string_view file, std::string_view program) {
  const std::string name(file);
  return "every file of a run must exist before it starts, the output files too: create " + name +
         " empty (for example with: touch " + name + ") and run " + std::string(program) + " again";
}

void writeHintIfAny(const std::string& text) {
  if (!text.empty()) writeHint(text);
}

}  // namespace recordio
