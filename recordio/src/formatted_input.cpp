// Formatted READ: takes records from a RecordSource and converts their
// fields into the list items as the format walker hands out data items.
// A record reads as if filled with blanks up to column 1024.
#include <algorithm>
#include <cstring>
#include <string>

#include "edit_text.h"
#include "format_walker.h"
#include "numeric_input.h"
#include "recordio/read_observer.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"

namespace recordio {

namespace {

class InputTransfer final : public TransferContext {
 public:
  InputTransfer(RecordSource& source, ReadObserver* observer)
      : source_(source), observer_(observer) {}

  void literal(const LiteralEdit& edit) override {
    const RecordPlace place = source_.place();
    ErrorFacts facts = ErrorFacts::at(place);
    facts.offendingText = edit.text;
    throw RecordError(errors::kLiteralInRead,
                      place.describe() + ": literal " + describeEdit(edit) + " (format column " +
                          std::to_string(edit.column) + ") in the format of a READ",
                      std::move(facts));
  }

  void recordEnd() override {
    leaveRecord();
    record_ = source_.nextRecord();
    haveRecord_ = true;
    position = 1;
  }

  // Tells the observer about the record being left, if any.
  void leaveRecord() {
    if (observer_ && haveRecord_) observer_->recordRead(recordIndex_++, record_, lastColumn_);
    lastColumn_ = 0;
  }

  RecordPlace place() const override { return source_.place(); }

  void apply(const DataEdit& edit, const InputItem& item);

 private:
  // The w characters at the position, blanks past the record's end.
  std::string_view takeField(const DataEdit& edit, std::int64_t width);
  // offending is the character or field at fault.
  [[noreturn]] void fieldError(const DataEdit& edit, const ErrorCode& code, std::int64_t column,
                               const std::string& what, std::string offending,
                               ErrorCause cause = ErrorCause::Other) const;
  [[noreturn]] void unsuited(const DataEdit& edit, const InputItem& item) const;
  void check(const DataEdit& edit, const std::optional<FieldFault>& fault) const;

  RecordSource& source_;
  ReadObserver* observer_;
  bool haveRecord_ = false;
  std::size_t recordIndex_ = 0;
  std::int64_t lastColumn_ = 0;
  std::string_view record_;
  std::string field_;
  std::int64_t fieldStart_ = 1;
};

FieldKind fieldKind(EditKind kind) {
  switch (kind) {
    case EditKind::Integer: return FieldKind::Integer;
    case EditKind::Fixed:
    case EditKind::Exponent:
    case EditKind::Double:
    case EditKind::Extended:
    case EditKind::General: return FieldKind::Real;
    case EditKind::Characters: return FieldKind::Characters;
    default: return FieldKind::Other;
  }
}

void InputTransfer::fieldError(const DataEdit& edit, const ErrorCode& code, std::int64_t column,
                               const std::string& what, std::string offending,
                               ErrorCause cause) const {
  const RecordPlace place = source_.place();
  ErrorFacts facts = ErrorFacts::at(place);
  facts.column = column;
  facts.offendingText = std::move(offending);
  facts.cause = cause;
  throw RecordError(code,
                    place.describe() + ", column " + std::to_string(column) + ": " + what +
                        " (field " + describeEdit(edit) + " at format column " +
                        std::to_string(edit.column) + ")",
                    std::move(facts));
}

void InputTransfer::unsuited(const DataEdit& edit, const InputItem& item) const {
  fieldError(edit, errors::kFieldUnsuited, position,
             "field " + describeEdit(edit) + " cannot be read into " + itemName(item.kind()),
             field_);
}

void InputTransfer::check(const DataEdit& edit, const std::optional<FieldFault>& fault) const {
  if (!fault) return;
  const std::string shown = "\"" + printable(field_) + "\"";
  const std::string offending =
      fault->cause == ErrorCause::CharacterNotInNumber ? field_.substr(fault->offset, 1) : field_;
  fieldError(edit, fault->code, fieldStart_ + static_cast<std::int64_t>(fault->offset),
             fault->what + " in " + shown, offending, fault->cause);
}

std::string_view InputTransfer::takeField(const DataEdit& edit, std::int64_t width) {
  const std::int64_t last = position + width - 1;
  if (last > kLastColumn)
    fieldError(edit, errors::kBeyondRecordEnd, position,
               "field " + describeEdit(edit) + " would end at column " + std::to_string(last) +
                   ", after column " + std::to_string(kLastColumn),
               describeEdit(edit));
  field_.assign(static_cast<std::size_t>(width), ' ');
  const std::int64_t available = static_cast<std::int64_t>(record_.size()) - (position - 1);
  if (available > 0)
    std::memcpy(field_.data(), record_.data() + (position - 1),
                static_cast<std::size_t>(std::min(available, width)));
  fieldStart_ = position;
  position += width;
  lastColumn_ = std::max(lastColumn_, last);
  if (observer_) {
    FieldRead seen;
    seen.record = recordIndex_;
    seen.column = fieldStart_;
    seen.width = width;
    seen.kind = fieldKind(edit.kind);
    seen.digits = edit.digits;
    seen.scale = modes.scale;
    seen.text = field_;
    observer_->fieldRead(seen);
  }
  return field_;
}

void InputTransfer::apply(const DataEdit& edit, const InputItem& item) {
  switch (edit.kind) {
    case EditKind::Integer: {
      const std::string_view field = takeField(edit, edit.width);
      if (item.kind() != ItemKind::Integer) {
        position = fieldStart_;
        unsuited(edit, item);
      }
      if (item.readsAsterisks() && isAsteriskField(field)) {
        item.integer() = item.asterisksValue();
        return;
      }
      check(edit, readIntegerField(field, modes.blankZero, item.integer()));
      return;
    }
    case EditKind::Fixed:
    case EditKind::Exponent:
    case EditKind::Double:
    case EditKind::Extended:
    case EditKind::General: {
      const std::string_view field = takeField(edit, edit.width);
      if (item.kind() != ItemKind::Real) {
        position = fieldStart_;
        unsuited(edit, item);
      }
      check(edit, readRealField(field, edit.digits, modes.scale, modes.blankZero, item.real()));
      return;
    }
    case EditKind::Logical:
      takeField(edit, edit.width);
      position = fieldStart_;
      unsuited(edit, item);
    case EditKind::Characters: {
      const std::int64_t length = static_cast<std::int64_t>(item.length());
      const std::int64_t width = edit.width ? edit.width : length;
      const std::string_view field = takeField(edit, width);
      char* target = item.bytes();
      if (width >= length) {
        std::memcpy(target, field.data() + (width - length), static_cast<std::size_t>(length));
      } else {
        std::memcpy(target, field.data(), static_cast<std::size_t>(width));
        std::memset(target + width, ' ', static_cast<std::size_t>(length - width));
      }
      return;
    }
    case EditKind::Hex: {
      const std::string_view field =
          takeField(edit, edit.width ? edit.width : 2 * static_cast<std::int64_t>(item.length()));
      if (item.kind() == ItemKind::Characters) {
        position = fieldStart_;
        unsuited(edit, item);
      }
      std::uint32_t bits = 0;
      check(edit, readHexField(field, bits));
      std::memcpy(item.bytes(), &bits, sizeof bits);
      return;
    }
    default: return;
  }
}

}  // namespace

void readFormatted(RecordSource& source, const FormatSpec& format, std::span<const InputItem> items,
                   ReadObserver* observer) {
  InputTransfer transfer(source, observer);
  transfer.recordEnd();
  FormatWalker walker(format, transfer);
  for (const InputItem& item : items) transfer.apply(walker.nextDataEdit(), item);
  walker.finish();
  transfer.leaveRecord();
}

}  // namespace recordio
