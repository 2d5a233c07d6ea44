// The numbered units of one program run and the formatted READ and WRITE.
//
// A program connects each unit once at its start (status OLD: the file must
// exist) and keeps it connected until the run ends. Records are text lines;
// a READ or WRITE transfers a list of items under a FormatSpec. Every
// failure throws RecordError; the program's main catches it, calls closeAll()
// so that every record written stays written, prints the error line and ends
// with exit status 1.
//
//   recordio::UnitTable units;
//   units.connect(5, "korveld.in");
//   static const auto line1 = recordio::FormatSpec::compile("(I3,1X,I5)");
//   units.read(5, line1, {L, MAPN});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "recordio/format_spec.h"
#include "recordio/items.h"

namespace recordio {

class UnitFile;

// A unit number and the file a program connects it to.
struct UnitAssignment {
  int unit;
  const char* fileName;
};

class UnitTable {
 public:
  UnitTable();
  ~UnitTable();  // closes every unit
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  // Connects unit (0..999) to an existing file; IO 21 when there is none.
  // A name that does not exist as written is resolved to the one file of its
  // folder whose name matches it ignoring case (an exact match always wins).
  void connect(int unit, const std::string& fileName);
  // Connects each unit in the order given; the first missing file stops.
  void connect(std::span<const UnitAssignment> assignments);

  void read(int unit, const FormatSpec& format, std::span<const InputItem> items);
  void read(int unit, const FormatSpec& format, std::initializer_list<InputItem> items) {
    read(unit, format, std::span<const InputItem>(items.begin(), items.size()));
  }

  void write(int unit, const FormatSpec& format, std::span<const OutputItem> items);
  void write(int unit, const FormatSpec& format, std::initializer_list<OutputItem> items) {
    write(unit, format, std::span<const OutputItem>(items.begin(), items.size()));
  }

  void rewind(int unit);

  // Flushes and closes every unit; safe to call more than once.
  void closeAll();

 private:
  UnitFile& unit(int number);
  std::unique_ptr<UnitFile> units_[1000];
};

}  // namespace recordio
