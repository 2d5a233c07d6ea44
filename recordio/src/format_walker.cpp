// Format control over the flat item list. Groups are walked with an explicit
// stack of passes; a group of positioning and mode items is applied in one
// step, and a group that only writes literals skips the passes that would
// repeat a cycle already written, so huge repeat counts cost little.
#include "format_walker.h"

#include <algorithm>
#include <string>

#include "edit_text.h"
#include "recordio/record_error.h"

namespace recordio {

namespace {

// A group of literals repeats its writes once its pass start positions cycle;
// each pass writes a literal inside columns 1..1024, so a cycle shows within
// about that many passes. The bound only guards the history's size.
constexpr std::size_t kPassHistoryLimit = 4096;

std::int64_t moved(std::int64_t position, const PositionMap& map) { return map.apply(position); }

}  // namespace

FormatWalker::FormatWalker(const FormatSpec& format, TransferContext& context)
    : format_(format), items_(format.items()), context_(context) {}

DataEdit FormatWalker::nextDataEdit() { return DataEdit::of(*advance(true)); }

void FormatWalker::finish() { advance(false); }

void FormatWalker::applyPlainGroup(const EditItem& group) {
  const PlainGroupEffect& effect = *group.plain;
  context_.position = moved(context_.position, effect.position.repeated(group.repeat));
  if (effect.plusOn) context_.modes.plusOn = *effect.plusOn;
  if (effect.blankZero) context_.modes.blankZero = *effect.blankZero;
  if (effect.scale) context_.modes.scale = *effect.scale;
  if (effect.noAdvance) context_.modes.noAdvance = true;
}

void FormatWalker::enterGroup(const EditItem& group, bool itemWaiting) {
  // Without a list item a colon inside ends the statement, so such a group
  // is walked item by item.
  if (group.plain && (itemWaiting || !group.plain->hasColon)) {
    applyPlainGroup(group);
    index_ = group.partner + 1;
    return;
  }
  Frame frame{index_, static_cast<std::int64_t>(group.repeat) - 1, {}};
  if (group.groupHasLiteral && !group.groupHasDataOrRecordEnd && frame.remaining > 0)
    frame.passStarts.push_back(context_.position);
  frames_.push_back(std::move(frame));
  ++index_;
}

void FormatWalker::leaveGroup() {
  Frame& frame = frames_.back();
  if (frame.remaining > 0 && !frame.passStarts.empty()) {
    // A pass that starts where an earlier one started writes the same
    // characters at the same columns as the passes in between did, and
    // rewriting a cycle already written changes nothing: skip whole cycles.
    const auto seen =
        std::find(frame.passStarts.begin(), frame.passStarts.end(), context_.position);
    if (seen != frame.passStarts.end()) {
      const std::int64_t period = frame.passStarts.end() - seen;
      frame.remaining -= (frame.remaining / period) * period;
      frame.passStarts.clear();
    } else if (frame.passStarts.size() < kPassHistoryLimit) {
      frame.passStarts.push_back(context_.position);
    }
  }
  if (frame.remaining > 0) {
    --frame.remaining;
    index_ = frame.start + 1;
  } else {
    frames_.pop_back();
    ++index_;
  }
}

const EditItem* FormatWalker::advance(bool itemWaiting) {
  if (repeatsLeft_ > 0) {
    if (!itemWaiting) return nullptr;
    --repeatsLeft_;
    return repeating_;
  }
  for (;;) {
    const EditItem& item = items_[index_];
    if (isDataEdit(item.kind)) {
      if (!itemWaiting) return nullptr;
      repeating_ = &item;
      repeatsLeft_ = item.repeat - 1;
      dataSinceReversion_ = true;
      ++index_;
      return &item;
    }
    switch (item.kind) {
      case EditKind::GroupStart:
        if (index_ == 0)
          ++index_;  // the outer parentheses: their end is the format's end
        else
          enterGroup(item, itemWaiting);
        break;
      case EditKind::GroupEnd:
        if (item.partner != 0) {
          leaveGroup();
          break;
        }
        if (!itemWaiting) return nullptr;
        if (!dataSinceReversion_) {
          const RecordPlace place = context_.place();
          ErrorFacts facts = ErrorFacts::at(place);
          facts.offendingText = format_.shownText();
          std::string message = place.describe() + ": format \"" + facts.offendingText +
                                "\" has no data item for the list items left (end at column " +
                                std::to_string(item.column) + ")";
          throw RecordError(errors::kNoDataItemLeft, std::move(message), std::move(facts));
        }
        context_.recordEnd();
        frames_.clear();
        index_ = format_.reversionPoint();
        dataSinceReversion_ = false;
        break;
      case EditKind::Literal:
        context_.literal({item.literal, item.column});
        ++index_;
        break;
      case EditKind::Skip:
      case EditKind::TabRight:
        context_.position = moved(context_.position, {1, item.count});
        ++index_;
        break;
      case EditKind::TabLeft:
        context_.position = moved(context_.position, {1, -static_cast<std::int64_t>(item.count)});
        ++index_;
        break;
      case EditKind::TabTo:
        context_.position = item.count;
        ++index_;
        break;
      case EditKind::RecordEnd:
        for (std::int32_t i = 0; i < item.count; ++i) context_.recordEnd();
        ++index_;
        break;
      case EditKind::Colon:
        if (!itemWaiting) return nullptr;
        ++index_;
        break;
      case EditKind::SignPlusOff:
        context_.modes.plusOn = false;
        ++index_;
        break;
      case EditKind::SignPlusOn:
        context_.modes.plusOn = true;
        ++index_;
        break;
      case EditKind::BlankNull:
        context_.modes.blankZero = false;
        ++index_;
        break;
      case EditKind::BlankZero:
        context_.modes.blankZero = true;
        ++index_;
        break;
      case EditKind::Scale:
        context_.modes.scale = item.count;
        ++index_;
        break;
      case EditKind::NoAdvance:
        context_.modes.noAdvance = true;
        ++index_;
        break;
      default: ++index_; break;
    }
  }
}

}  // namespace recordio
