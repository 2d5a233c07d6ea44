// The compiled form of a format in FORTRAN 77 FORMAT notation.
//
// A FormatSpec is an immutable list of edit items with the reversion point
// found once at compile time; the walk over it during a transfer keeps its
// own cursor, so one FormatSpec serves any number of READs and WRITEs.
// Fixed formats of the programs are compiled once at start; a run-time text
// (the user's record format) goes through RuntimeFormat, which recompiles only
// when the text changes but still reports a bad text at every READ using it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recordio/detail/edit_item.h"

namespace recordio {

// Fixed formats (part of the programs) accept r/ for r record ends;
// run-time formats (user texts) reject a count before a slash (FM 11).
enum class FormatOrigin { Fixed, RunTime };

// Where the characters of a run-time format text stand in the user's line,
// for a text the program built from that line with characters of its own in
// between (tessam reads its format line into cells of two characters and two
// blanks). Messages show the line and its columns, never the built text.
struct TextLayout {
  std::string line;                      // as the user wrote it
  std::vector<std::size_t> lineColumns;  // per text character; 0: put in by the program

  // The line column of text column textColumn. A character the program put
  // in, or a column past the text, stands just after the user's character
  // before it.
  std::size_t lineColumn(std::size_t textColumn) const;
};

class FormatSpec {
 public:
  // Compiles text; throws RecordError (PC/FM) naming the text and the
  // column of the fault. With a layout, the line it gives is named instead,
  // and every column, those of the compiled items too, is one of that line.
  static FormatSpec compile(std::string_view text, FormatOrigin origin = FormatOrigin::Fixed,
                            const TextLayout* layout = nullptr);

  FormatSpec(const FormatSpec&);
  FormatSpec(FormatSpec&&) noexcept;
  FormatSpec& operator=(const FormatSpec&);
  FormatSpec& operator=(FormatSpec&&) noexcept;
  ~FormatSpec();

  const std::string& text() const { return text_; }
  // The text as messages show it: the user's line when compiled with a
  // layout, else the text; trailing blanks dropped.
  const std::string& shownText() const { return shownText_; }
  const std::vector<EditItem>& items() const { return items_; }
  // Index into items() of the group-start item format control reverts to
  // (0, the outermost group, when there is no inner group at top level).
  std::size_t reversionPoint() const { return reversionPoint_; }

 private:
  FormatSpec() = default;
  std::string text_;
  std::string shownText_;
  std::vector<EditItem> items_;
  std::size_t reversionPoint_ = 0;
};

// Where a user's format text came from: the file and line it was written
// on and what it describes, so that a message about the text can lead the
// user to the place to mend it.
struct FormatSource {
  std::string file;     // "tessam.in"
  int line = 0;         // 1-based
  std::string purpose;  // "the format of the tessam.dat records"

  // "tessam.in line 5, the format of the tessam.dat records"
  std::string describe() const;
};

// A user's format text compiled when the READ that uses it runs, kept while
// the text stays the same. A bad text is not kept, so each READ with it
// stops the run again.
class RuntimeFormat {
 public:
  RuntimeFormat() = default;
  explicit RuntimeFormat(FormatSource source) : source_(std::move(source)) {}

  // A bad text stops with a message that begins with the source's
  // description when there is one.
  const FormatSpec& compiled(std::string_view text, const TextLayout* layout = nullptr);
  const FormatSource& source() const { return source_; }

 private:
  FormatSource source_;
  std::string text_;
  std::vector<FormatSpec> cache_;  // empty or the one FormatSpec of text_
};

}  // namespace recordio
