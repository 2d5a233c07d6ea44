// Compiles a format text into a FormatSpec: a flat list of edit items with
// linked group starts and ends and the reversion point. Blanks outside
// literals are ignored, letters may be in either case, and the first fault
// found stops the compile with its PC or FM number and the column it sits at.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "edit_text.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"

namespace recordio {

FormatSpec::FormatSpec(const FormatSpec&) = default;
FormatSpec::FormatSpec(FormatSpec&&) noexcept = default;
FormatSpec& FormatSpec::operator=(const FormatSpec&) = default;
FormatSpec& FormatSpec::operator=(FormatSpec&&) noexcept = default;
FormatSpec::~FormatSpec() = default;

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kByteMax = 255;

// A number as written in the text: absent, or its digits' value (saturated
// just above the 32-bit range so the overflow can still be reported).
struct Number {
  bool present = false;
  std::int64_t value = 0;
  std::size_t column = 0;
};

struct CompiledParts {
  std::vector<EditItem> items;
  std::size_t reversionPoint = 0;
};

class FormatCompiler {
 public:
  FormatCompiler(std::string_view text, FormatOrigin origin, const TextLayout* layout)
      : text_(text), origin_(origin), layout_(layout) {}

  // The text as messages show it, trailing blanks dropped.
  std::string shownText() const {
    std::string shown = printable(layout_ != nullptr ? std::string_view(layout_->line) : text_);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
  }
  // The column a message names for column at of the text.
  std::size_t shownColumn(std::size_t at) const {
    return layout_ != nullptr ? layout_->lineColumn(at) : at;
  }

  CompiledParts run();

 private:
  enum class Previous { Open, Comma, Item };

  // --- scanning -----------------------------------------------------------
  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
  }
  char peek() {
    skipBlanks();
    return pos_ < text_.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])))
               : '\0';
  }
  bool accept(char upper) {
    if (peek() != upper) return false;
    ++pos_;
    return true;
  }
  std::size_t column() const { return pos_ + 1; }
  // Where the text ends for a message: just after its last non-blank
  // character, since blanks that pad a line are no part of what was written.
  std::size_t endColumn() const {
    const std::size_t last = text_.find_last_not_of(' ');
    return last == std::string_view::npos ? 1 : last + 2;
  }

  Number readNumber() {
    Number number;
    skipBlanks();
    number.column = column();
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ' ')) {
      if (text_[pos_] != ' ') {
        number.present = true;
        number.value =
            std::min<std::int64_t>(number.value * 10 + (text_[pos_] - '0'), kInt32Max + 1);
      }
      ++pos_;
    }
    if (number.value > kInt32Max)
      fail(errors::kNumberTooLarge, number.column, "number larger than 2147483647");
    return number;
  }

  [[noreturn]] void fail(const ErrorCode& code, std::size_t at, const std::string& what) const {
    ErrorFacts facts;
    facts.column = static_cast<std::int64_t>(shownColumn(at));
    facts.offendingText = shownText();
    std::string message = "bad format \"" + facts.offendingText + "\" at column " +
                          std::to_string(facts.column) + ": " + what;
    throw RecordError(code, std::move(message), std::move(facts));
  }

  // --- items --------------------------------------------------------------
  std::int32_t dataRepeat(const Number& count, std::size_t at) {
    if (!count.present) return 1;
    if (count.value == 0) fail(errors::kZeroRepeat, at, "repeat count of 0");
    return static_cast<std::int32_t>(count.value);
  }
  // A width, d, e or m that is stored in one byte.
  std::int32_t byteValue(const Number& n, const char* what) {
    if (n.value > kByteMax)
      fail(errors::kNumberTooLarge, n.column, std::string(what) + " greater than 255");
    return static_cast<std::int32_t>(n.value);
  }
  std::int32_t requiredWidth(const char* descriptor) {
    const Number w = readNumber();
    if (!w.present || w.value == 0)
      fail(errors::kMissingWidthOrCount, w.column,
           std::string("width of ") + descriptor + " missing or 0");
    return byteValue(w, "width");
  }
  // ".d" of the F, E, D, G and Q forms.
  std::int32_t fractionDigits(const char* descriptor, std::int32_t width) {
    skipBlanks();
    if (!accept('.'))
      fail(errors::kMissingPoint, column(),
           std::string("point missing after the width of ") + descriptor);
    const Number d = readNumber();
    if (!d.present) fail(errors::kBadDigitCount, d.column, "no digit after the point");
    const std::int32_t digits = byteValue(d, "d");
    if (digits > width) fail(errors::kBadDigitCount, d.column, "d greater than the width");
    return digits;
  }
  std::int32_t positiveCount(const char* descriptor) {
    const Number n = readNumber();
    if (!n.present || n.value == 0)
      fail(errors::kMissingWidthOrCount, n.column,
           std::string("count of ") + descriptor + " missing or 0");
    return static_cast<std::int32_t>(n.value);
  }
  void noCountBefore(const Number& count, const char* what) {
    if (count.present)
      fail(errors::kCountNotAllowed, count.column, std::string("a count before ") + what);
  }

  EditItem& add(EditKind kind, std::size_t at) {
    EditItem item;
    item.kind = kind;
    item.column = at;
    items_.push_back(std::move(item));
    return items_.back();
  }

  // A count or sign written before an item: a repeat count, nX's n, r/'s r,
  // nH's n or kP's k.
  struct LeadingNumber {
    Number count;
    bool signedNumber = false;
    bool negative = false;
  };

  void compileItem();
  LeadingNumber readLeadingNumber();
  void compileLiteralItem(char c, const Number& count, std::size_t at);
  void compileSeparator(char c, const Number& count, std::size_t at);
  void compilePositioning(char c, const Number& count, std::size_t at);
  void compileModeItem(char c, const LeadingNumber& lead, const Number& count, std::size_t at);
  void compileParenthesis(char c, const Number& count, std::size_t at);
  void compileDataItem(char c, std::int32_t repeat, std::size_t at);
  void compileNumeric(char letter, std::int32_t repeat, std::size_t at);
  void compileLiteral(std::size_t at);
  void closeGroup(std::size_t at);
  void describeGroup(std::size_t start);

  std::string_view text_;
  FormatOrigin origin_;
  const TextLayout* layout_;
  std::size_t pos_ = 0;
  std::vector<EditItem> items_;
  std::vector<std::size_t> openGroups_;
  std::size_t reversionPoint_ = 0;
  Previous previous_ = Previous::Open;
};

CompiledParts FormatCompiler::run() {
  if (atEnd() || text_[pos_] != '(')
    fail(errors::kNoOpeningParenthesis, atEnd() ? endColumn() : column(),
         "the format does not begin with \"(\"");
  add(EditKind::GroupStart, column());
  ++pos_;
  openGroups_.push_back(0);
  while (!openGroups_.empty()) {
    if (atEnd()) {
      if (previous_ == Previous::Comma)
        fail(errors::kMisplacedComma, endColumn(), "the text ends after a comma");
      fail(errors::kGroupLeftOpen, endColumn(), "the text ends while a group is open");
    }
    compileItem();
  }
  return {std::move(items_), reversionPoint_};
}

// One item: the count or sign written before it, then the family of items
// its first character starts.
void FormatCompiler::compileItem() {
  const LeadingNumber lead = readLeadingNumber();
  if (atEnd()) {
    // run() reports the open group; a number or sign after a comma means
    // the text does not end with that comma.
    if (lead.count.present) previous_ = Previous::Item;
    return;
  }
  const char c = peek();
  const std::size_t at = column();
  ++pos_;
  // A sign is meaningful only before P; elsewhere it makes the number 0,
  // which the item then rejects as a zero count.
  Number count = lead.count;
  if (lead.signedNumber && c != 'P') count.value = 0;
  if (c != ',' && c != ')') previous_ = Previous::Item;

  switch (c) {
    case '\'':
    case 'H': compileLiteralItem(c, count, at); return;
    case ',':
    case '/':
    case ':': compileSeparator(c, count, at); return;
    case 'X':
    case 'T': compilePositioning(c, count, at); return;
    case 'S':
    case 'B':
    case 'P':
    case '$':
    case '\\': compileModeItem(c, lead, count, at); return;
    case '(':
    case ')': compileParenthesis(c, count, at); return;
    case 'I':
    case 'F':
    case 'E':
    case 'D':
    case 'G':
    case 'Q':
    case 'L':
    case 'A':
    case 'Z': compileDataItem(c, dataRepeat(count, count.present ? count.column : at), at); return;
    default:
      fail(errors::kNoSuchItem, at,
           "\"" + printable(text_.substr(pos_ - 1, 1)) + "\" starts no item");
  }
}

FormatCompiler::LeadingNumber FormatCompiler::readLeadingNumber() {
  skipBlanks();
  const std::size_t start = column();
  LeadingNumber lead;
  if (peek() == '+' || peek() == '-') {
    lead.negative = peek() == '-';
    lead.signedNumber = true;
    ++pos_;
  }
  lead.count = readNumber();
  if (lead.signedNumber) {
    lead.count.present = true;
    lead.count.column = start;
  }
  return lead;
}

// 'text' and nHtext.
void FormatCompiler::compileLiteralItem(char c, const Number& count, std::size_t at) {
  if (c == '\'') {
    noCountBefore(count, "a literal");
    compileLiteral(at);
    return;
  }
  if (!count.present || count.value == 0)
    fail(errors::kBadCharacterLength, at, "nH without a length");
  if (text_.size() - pos_ < static_cast<std::size_t>(count.value))
    fail(errors::kBadCharacterLength, at,
         "fewer than " + std::to_string(count.value) + " characters after H");
  add(EditKind::Literal, count.column).literal = std::string(text_.substr(pos_, count.value));
  pos_ += count.value;
}

// The comma between items, the record ends /, // and r/, and the colon.
void FormatCompiler::compileSeparator(char c, const Number& count, std::size_t at) {
  if (c == ',') {
    noCountBefore(count, "a comma");
    if (previous_ != Previous::Item)
      fail(errors::kMisplacedComma, at,
           previous_ == Previous::Comma ? "a comma after a comma" : "a comma after \"(\"");
    previous_ = Previous::Comma;
    return;
  }
  if (c == ':') {
    noCountBefore(count, "a colon");
    add(EditKind::Colon, at);
    return;
  }
  std::int32_t records = 1;
  if (count.present) {
    if (origin_ == FormatOrigin::RunTime || count.value == 0)
      fail(errors::kCountNotAllowed, count.column, "a count before a slash");
    records = static_cast<std::int32_t>(count.value);
  }
  while (accept('/')) records = records == kInt32Max ? records : records + 1;
  add(EditKind::RecordEnd, at).count = records;
}

// nX, Tc, TLn and TRn.
void FormatCompiler::compilePositioning(char c, const Number& count, std::size_t at) {
  if (c == 'X') {
    if (count.present && count.value == 0)
      fail(errors::kMissingWidthOrCount, count.column, "count of X not positive");
    add(EditKind::Skip, at).count = count.present ? static_cast<std::int32_t>(count.value) : 1;
    return;
  }
  noCountBefore(count, "T");
  EditKind kind = EditKind::TabTo;
  const char* name = "T";
  if (accept('L')) {
    kind = EditKind::TabLeft;
    name = "TL";
  } else if (accept('R')) {
    kind = EditKind::TabRight;
    name = "TR";
  }
  add(kind, at).count = positiveCount(name);
}

// The items that set a mode for the rest of the statement: S, SS, SP, BN,
// BZ, kP, and $ or backslash.
void FormatCompiler::compileModeItem(char c, const LeadingNumber& lead, const Number& count,
                                     std::size_t at) {
  switch (c) {
    case 'S':
      noCountBefore(count, "S");
      if (accept('P'))
        add(EditKind::SignPlusOn, at);
      else {
        accept('S');
        add(EditKind::SignPlusOff, at);
      }
      return;
    case 'B':
      noCountBefore(count, "B");
      if (accept('N'))
        add(EditKind::BlankNull, at);
      else if (accept('Z'))
        add(EditKind::BlankZero, at);
      else
        fail(errors::kNoSuchItem, column(), "B not followed by N or Z");
      return;
    case 'P':
      if (!count.present) fail(errors::kMissingWidthOrCount, at, "P without a scale factor");
      if (lead.signedNumber && count.value == 0)
        fail(errors::kMissingWidthOrCount, count.column, "a signed scale factor of 0");
      add(EditKind::Scale, at).count =
          static_cast<std::int32_t>(lead.negative ? -count.value : count.value);
      return;
    default:
      noCountBefore(count, c == '$' ? "$" : "\\");
      add(EditKind::NoAdvance, at);
      return;
  }
}

// A group's "(" with its repeat count, and its ")".
void FormatCompiler::compileParenthesis(char c, const Number& count, std::size_t at) {
  if (c == '(') {
    const std::int32_t repeat = dataRepeat(count, count.present ? count.column : at);
    if (openGroups_.size() == 1) reversionPoint_ = items_.size();
    add(EditKind::GroupStart, at).repeat = repeat;
    openGroups_.push_back(items_.size() - 1);
    previous_ = Previous::Open;
    return;
  }
  noCountBefore(count, "\")\"");
  if (previous_ == Previous::Comma) fail(errors::kMisplacedComma, at, "a comma before \")\"");
  closeGroup(at);
  previous_ = Previous::Item;
}

// The data items I, F, E, D, G, Q, L, A and Z.
void FormatCompiler::compileDataItem(char c, std::int32_t repeat, std::size_t at) {
  switch (c) {
    case 'I': {
      const std::int32_t width = requiredWidth("I");
      std::int32_t minimum = 1;
      if (accept('.')) {
        const Number m = readNumber();
        if (!m.present) fail(errors::kBadDigitCount, m.column, "no digit after the point");
        minimum = byteValue(m, "m");
        if (minimum > width) fail(errors::kBadDigitCount, m.column, "m greater than the width");
      }
      EditItem& item = add(EditKind::Integer, at);
      item.repeat = repeat;
      item.width = width;
      item.digits = minimum;
      return;
    }
    case 'L': {
      EditItem& item = add(EditKind::Logical, at);
      item.repeat = repeat;
      item.width = requiredWidth("L");
      return;
    }
    case 'A':
    case 'Z': {
      const Number w = readNumber();
      if (w.present && w.value == 0)
        fail(errors::kBadCharacterLength, w.column, c == 'A' ? "A0" : "Z0");
      std::int32_t width = static_cast<std::int32_t>(w.value);
      if (c == 'Z') width = byteValue(w, "width");
      EditItem& item = add(c == 'A' ? EditKind::Characters : EditKind::Hex, at);
      item.repeat = repeat;
      item.width = width;
      return;
    }
    default: compileNumeric(c, repeat, at); return;
  }
}

void FormatCompiler::compileNumeric(char letter, std::int32_t repeat, std::size_t at) {
  const char name[2] = {letter, '\0'};
  EditKind kind = EditKind::Fixed;
  switch (letter) {
    case 'E': kind = EditKind::Exponent; break;
    case 'D': kind = EditKind::Double; break;
    case 'G': kind = EditKind::General; break;
    case 'Q': kind = EditKind::Extended; break;
    default: break;
  }
  const std::int32_t width = requiredWidth(name);
  const std::int32_t digits = fractionDigits(name, width);
  std::int32_t exponentWidth = 0;
  char exponentLetter = 'E';
  if (kind == EditKind::Exponent || kind == EditKind::General) {
    const char next = peek();
    const bool allowed =
        next == 'E' || (kind == EditKind::Exponent && (next == 'D' || next == 'Q'));
    if (allowed) {
      ++pos_;
      exponentLetter = next;
      const Number e = readNumber();
      if (!e.present || e.value == 0)
        fail(errors::kMissingWidthOrCount, e.column, "exponent width missing or 0");
      exponentWidth = byteValue(e, "e");
    } else if (kind == EditKind::Exponent && std::isalpha(static_cast<unsigned char>(next))) {
      fail(errors::kNoSuchItem, column(), "a letter other than E, D or Q after Ew.d");
    }
  }
  EditItem& item = add(kind, at);
  item.repeat = repeat;
  item.width = width;
  item.digits = digits;
  item.exponentWidth = exponentWidth;
  item.exponentLetter = exponentLetter;
}

void FormatCompiler::compileLiteral(std::size_t at) {
  std::string chars;
  for (;;) {
    if (pos_ >= text_.size())
      fail(errors::kUnclosedLiteral, at, "literal without its closing apostrophe");
    const char c = text_[pos_++];
    if (c != '\'') {
      chars += c;
    } else if (pos_ < text_.size() && text_[pos_] == '\'') {
      chars += '\'';
      ++pos_;
    } else {
      break;
    }
  }
  add(EditKind::Literal, at).literal = std::move(chars);
}

void FormatCompiler::closeGroup(std::size_t at) {
  const std::size_t start = openGroups_.back();
  openGroups_.pop_back();
  EditItem& end = add(EditKind::GroupEnd, at);
  end.partner = start;
  items_[start].partner = items_.size() - 1;
  describeGroup(start);
}

// Records whether a group can be repeated in one step: true when it holds
// nothing but positioning and mode items (and groups of them).
void FormatCompiler::describeGroup(std::size_t start) {
  const std::size_t end = items_[start].partner;
  PlainGroupEffect effect;
  bool plain = true;
  bool hasLiteral = false;
  bool hasDataOrRecordEnd = false;
  for (std::size_t i = start + 1; i < end; ++i) {
    const EditItem& item = items_[i];
    PositionMap step;
    switch (item.kind) {
      case EditKind::GroupStart:
        hasLiteral = hasLiteral || item.groupHasLiteral;
        hasDataOrRecordEnd = hasDataOrRecordEnd || item.groupHasDataOrRecordEnd;
        if (item.plain) {
          const PlainGroupEffect& inner = *item.plain;
          step = inner.position.repeated(item.repeat);
          if (inner.plusOn) effect.plusOn = inner.plusOn;
          if (inner.blankZero) effect.blankZero = inner.blankZero;
          if (inner.scale) effect.scale = inner.scale;
          effect.noAdvance = effect.noAdvance || inner.noAdvance;
          effect.hasColon = effect.hasColon || inner.hasColon;
        } else {
          plain = false;
        }
        i = item.partner;
        break;
      case EditKind::Skip:
      case EditKind::TabRight: step = {1, item.count}; break;
      case EditKind::TabLeft: step = {1, -static_cast<std::int64_t>(item.count)}; break;
      case EditKind::TabTo: step = {item.count, -PositionMap::kLimit}; break;
      case EditKind::SignPlusOff: effect.plusOn = false; break;
      case EditKind::SignPlusOn: effect.plusOn = true; break;
      case EditKind::BlankNull: effect.blankZero = false; break;
      case EditKind::BlankZero: effect.blankZero = true; break;
      case EditKind::Scale: effect.scale = item.count; break;
      case EditKind::NoAdvance: effect.noAdvance = true; break;
      case EditKind::Colon: effect.hasColon = true; break;
      case EditKind::Literal:
        hasLiteral = true;
        plain = false;
        break;
      default:  // data items and record ends
        hasDataOrRecordEnd = true;
        plain = false;
        break;
    }
    effect.position = effect.position.then(step);
  }
  EditItem& group = items_[start];
  group.groupHasLiteral = hasLiteral;
  group.groupHasDataOrRecordEnd = hasDataOrRecordEnd;
  if (plain) group.plain = effect;
}

}  // namespace

FormatSpec FormatSpec::compile(std::string_view text, FormatOrigin origin,
                               const TextLayout* layout) {
  FormatCompiler compiler(text, origin, layout);
  CompiledParts parts = compiler.run();
  // The walk and the transfers name an item by its column: the user's.
  for (EditItem& item : parts.items) item.column = compiler.shownColumn(item.column);
  FormatSpec spec;
  spec.text_ = std::string(text);
  spec.shownText_ = compiler.shownText();
  spec.items_ = std::move(parts.items);
  spec.reversionPoint_ = parts.reversionPoint;
  return spec;
}

}  // namespace recordio
