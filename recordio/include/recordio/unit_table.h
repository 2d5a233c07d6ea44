// The numbered units of one program run and the formatted READ and WRITE.
//
// A program connects each unit once at its start (status OLD: the file must
// exist) and keeps it connected until the run ends. Records are text lines;
// a READ or WRITE transfers a list of items under a FormatSpec. Every
// failure throws RecordError; the program's main catches it, calls
// closeAfterError() so that every record written stays written, prints the
// error line and ends with exit status 1. A normal end calls closeAll(),
// which reports a failed close like any other failure.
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
#include "recordio/read_observer.h"

namespace recordio {

class UnitFile;

// How the records written to a unit reach its file.
enum class FileUpdate {
  // Straight into the file: what was written before an error stays there.
  inPlace,
  // Into a new file beside it, which commitReplacements() renames onto it: a
  // run that stops before leaves the file as it was.
  replaceOnCommit,
  // Into a new file beside it, renamed onto it at each REWIND: the file
  // holds the records of one whole writing, never a part.
  replaceAtRewind,
  // (Where no file beside it can be made or keep the file's owner and
  // group, the two replacing updates hold the new content in memory and
  // write it over the file at the moment of the rename.)
};

// A unit number and the file a program connects it to.
struct UnitAssignment {
  int unit;
  const char* fileName;
  FileUpdate update = FileUpdate::inPlace;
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
  // update says how its records reach the file.
  void connect(int unit, const std::string& fileName, FileUpdate update = FileUpdate::inPlace);
  // Connects each unit in the order given; the first missing file stops.
  void connect(std::span<const UnitAssignment> assignments);

  // An observer, if given, sees the fields and records the READ takes.
  void read(int unit, const FormatSpec& format, std::span<const InputItem> items,
            ReadObserver* observer = nullptr);
  void read(int unit, const FormatSpec& format, std::initializer_list<InputItem> items,
            ReadObserver* observer = nullptr) {
    read(unit, format, std::span<const InputItem>(items.begin(), items.size()), observer);
  }

  void write(int unit, const FormatSpec& format, std::span<const OutputItem> items);
  void write(int unit, const FormatSpec& format, std::initializer_list<OutputItem> items) {
    write(unit, format, std::span<const OutputItem>(items.begin(), items.size()));
  }

  // IO 09 on a file that is not a regular file (a device, a FIFO) once a
  // record was read or written since connect or the last REWIND.
  void rewind(int unit);

  // Opens the files of the units for reading now, each as its first READ
  // would: the run then reads the files that stood there at its start, even
  // if another program replaces one of them while it runs.
  void openForReading(std::initializer_list<int> units);

  // Ends the replacing units of a successful run: flushes what they wrote to
  // disk, then renames each new file onto its file in the order given and
  // flushes its folder to disk after each rename. The last unit's file tells
  // a reader that the set is complete: with more than one unit it is
  // emptied (and flushed) before the first rename, so that a run stopped
  // between the renames leaves a set no reader takes for whole; when a
  // rename fails it is emptied too, and the failure is thrown.
  void commitReplacements(std::initializer_list<int> unitsInOrder);

  // The normal end: closes every unit and removes new files never renamed;
  // IO 09 when the close of a file the run wrote failed. Safe to call more
  // than once.
  void closeAll();
  // The same after an error, reporting nothing, since the run already fails.
  void closeAfterError() noexcept;

 private:
  UnitFile& unit(int number);
  std::unique_ptr<UnitFile> units_[1000];
};

}  // namespace recordio
