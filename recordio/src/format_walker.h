// Format control: the walk over a compiled format during one READ or WRITE.
//
// The walker acts on control items as it meets them (through a
// TransferContext that the input or output side implements) and stops at
// each data item to hand its DataEdit over, repeating groups and data items
// and reverting at the end of the format as the transfer needs more items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_edit.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/text_records.h"

namespace recordio {

// The modes a statement starts with and control items change.
struct TransferModes {
  bool plusOn = false;
  bool blankZero = false;
  std::int32_t scale = 0;
  bool noAdvance = false;
};

// The last column of a record, in the type of the positions, which may lie
// past it; a field or literal that would end beyond it is an error (IO 27).
inline constexpr std::int64_t kLastColumn = kMaxRecordLength;

// The side of a transfer that owns the record: input reads records, output
// builds and sends them. The walker moves position and sets modes itself.
class TransferContext {
 public:
  std::int64_t position = 1;  // column of the next field; may lie past kLastColumn
  TransferModes modes;

  virtual void literal(const LiteralEdit& edit) = 0;
  // A slash, or the end of the format before reverting.
  virtual void recordEnd() = 0;
  // The record being read or built, for the facts of an error.
  virtual RecordPlace place() const = 0;

 protected:
  ~TransferContext() = default;
};

class FormatWalker {
 public:
  FormatWalker(const FormatSpec& format, TransferContext& context);

  // A list item is waiting: acts on control items up to the next data item
  // and returns its edit. Throws FM 19 when the format would revert without having
  // applied a data item since its start or the last reversion.
  DataEdit nextDataEdit();

  // No list item is left: acts on control items until a data item, a colon
  // or the end of the format ends the statement.
  void finish();

 private:
  struct Frame {
    std::size_t start;                     // index of the group start
    std::int64_t remaining;                // passes still to make after this one
    std::vector<std::int64_t> passStarts;  // positions, for groups of literals
  };

  const EditItem* advance(bool itemWaiting);
  void enterGroup(const EditItem& group, bool itemWaiting);
  void leaveGroup();
  void applyPlainGroup(const EditItem& group);

  const FormatSpec& format_;
  const std::vector<EditItem>& items_;
  TransferContext& context_;
  std::size_t index_ = 0;
  std::vector<Frame> frames_;
  const EditItem* repeating_ = nullptr;  // data item with repeats left
  std::int64_t repeatsLeft_ = 0;
  bool dataSinceReversion_ = false;
};

}  // namespace recordio
