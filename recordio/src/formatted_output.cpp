// Formatted WRITE: lays the list items out as fields of 1024-column records
// under the format walker and sends each finished record to a RecordSink.
// A record goes out as far as its furthest field or literal, so positioning
// alone never adds trailing blanks.
#include <algorithm>
#include <cstring>
#include <string>

#include "edit_text.h"
#include "format_walker.h"
#include "numeric_output.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"

namespace recordio {

namespace {

class OutputTransfer final : public TransferContext {
 public:
  explicit OutputTransfer(RecordSink& sink) : sink_(sink), record_(kLastColumn, ' ') {}

  void literal(const LiteralEdit& edit) override { place(edit, edit.text); }

  void recordEnd() override { send(true); }

  RecordPlace place() const override { return sink_.place(); }

  void send(bool lineEnd) {
    sink_.putRecord(std::string_view(record_).substr(0, static_cast<std::size_t>(length_)),
                    lineEnd);
    std::fill(record_.begin(), record_.begin() + length_, ' ');
    length_ = 0;
    position = 1;
  }

  void apply(const DataEdit& edit, const OutputItem& item);

 private:
  // Edit is a DataEdit or a LiteralEdit; it is described only for a message.
  template <class Edit>
  void checkFits(const Edit& edit, std::int64_t width) const;
  template <class Edit>
  void place(const Edit& edit, std::string_view chars);
  [[noreturn]] void unsuited(const DataEdit& edit, const OutputItem& item) const;

  RecordSink& sink_;
  std::string record_;
  std::int64_t length_ = 0;
};

template <class Edit>
void OutputTransfer::checkFits(const Edit& edit, std::int64_t width) const {
  const std::int64_t last = position + width - 1;
  if (last > kLastColumn) {
    const RecordPlace place = sink_.place();
    ErrorFacts facts = ErrorFacts::at(place);
    facts.column = position;
    facts.offendingText = describeEdit(edit).substr(0, 40);
    std::string message = place.describe() + ", column " + std::to_string(position) + ": " +
                          facts.offendingText + " (format column " + std::to_string(edit.column) +
                          ") would end at column " + std::to_string(last) + ", after column " +
                          std::to_string(kLastColumn);
    throw RecordError(errors::kBeyondRecordEnd, std::move(message), std::move(facts));
  }
}

template <class Edit>
void OutputTransfer::place(const Edit& edit, std::string_view chars) {
  const std::int64_t width = static_cast<std::int64_t>(chars.size());
  checkFits(edit, width);
  std::memcpy(record_.data() + (position - 1), chars.data(), chars.size());
  position += width;
  if (width > 0) length_ = std::max(length_, position - 1);
}

void OutputTransfer::unsuited(const DataEdit& edit, const OutputItem& item) const {
  const RecordPlace place = sink_.place();
  ErrorFacts facts = ErrorFacts::at(place);
  facts.column = position;
  facts.offendingText = describeEdit(edit);
  std::string message = place.describe() + ", column " + std::to_string(position) + ": field " +
                        facts.offendingText + " (format column " + std::to_string(edit.column) +
                        ") cannot write " + itemName(item.kind());
  throw RecordError(errors::kFieldUnsuited, std::move(message), std::move(facts));
}

void OutputTransfer::apply(const DataEdit& edit, const OutputItem& item) {
  switch (edit.kind) {
    case EditKind::Integer:
      checkFits(edit, edit.width);
      if (item.kind() != ItemKind::Integer) unsuited(edit, item);
      place(edit, formatIntegerField(item.integer(), edit.width, edit.digits, modes.plusOn));
      return;
    case EditKind::Fixed:
      checkFits(edit, edit.width);
      if (item.kind() == ItemKind::Real64) {
        place(edit,
              formatFixedField(item.real64(), edit.width, edit.digits, modes.scale, modes.plusOn));
        return;
      }
      if (item.kind() != ItemKind::Real) unsuited(edit, item);
      place(edit,
            formatFixedField(item.real(), edit.width, edit.digits, modes.scale, modes.plusOn));
      return;
    case EditKind::Exponent:
    case EditKind::Double:
    case EditKind::Extended: {
      checkFits(edit, edit.width);
      if (item.kind() != ItemKind::Real) unsuited(edit, item);
      const char letter = edit.kind == EditKind::Double     ? 'D'
                          : edit.kind == EditKind::Extended ? 'Q'
                                                            : edit.exponentLetter;
      place(edit, formatExponentField(item.real(), edit.width, edit.digits, edit.exponentWidth,
                                      letter, modes.plusOn));
      return;
    }
    case EditKind::General:
      checkFits(edit, edit.width);
      if (item.kind() != ItemKind::Real) unsuited(edit, item);
      place(edit, formatGeneralField(item.real(), edit.width, edit.digits, edit.exponentWidth,
                                     modes.plusOn));
      return;
    case EditKind::Logical: checkFits(edit, edit.width); unsuited(edit, item);
    case EditKind::Characters: {
      const std::string_view chars = item.chars();
      const std::int64_t length = static_cast<std::int64_t>(chars.size());
      const std::int64_t width = edit.width ? edit.width : length;
      checkFits(edit, width);
      if (width > length) {
        std::string field(static_cast<std::size_t>(width - length), ' ');
        field.append(chars);
        place(edit, field);
      } else {
        place(edit, chars.substr(0, static_cast<std::size_t>(width)));
      }
      return;
    }
    case EditKind::Hex: {
      const std::string_view chars = item.chars();
      const std::int64_t width =
          edit.width ? edit.width : 2 * static_cast<std::int64_t>(chars.size());
      checkFits(edit, width);
      place(edit, formatHexField(chars, item.kind() != ItemKind::Characters, edit.width));
      return;
    }
    default: return;
  }
}

}  // namespace

void writeFormatted(RecordSink& sink, const FormatSpec& format, std::span<const OutputItem> items) {
  OutputTransfer transfer(sink);
  FormatWalker walker(format, transfer);
  for (const OutputItem& item : items) transfer.apply(walker.nextDataEdit(), item);
  walker.finish();
  transfer.send(!transfer.modes.noAdvance);
}

}  // namespace recordio
