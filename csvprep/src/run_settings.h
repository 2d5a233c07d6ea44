// The run settings the converter writes into tessam.in and korveld.in besides
// what the CSV file itself gives (the number of cases and items, the labels,
// the record formats), and how the CSV file is to be read. The member
// initialisers are the defaults: those of the shipped example analysis.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace csvprep {

// An answer written otherwise than 1, 0 or NA and the code it stands for
// (--code yes=1): 1, 0, or -1 for a missing answer.
struct AnswerRecode {
  std::string text;  // the answer exactly as written, blanks around it aside
  int code = 0;

  bool operator==(const AnswerRecode&) const = default;
};

struct RunSettings {
  // tessam.in
  // The largest number of missing answers a counted case may have; unset,
  // L - 1: every case that answered an item, since korveld clusters them.
  std::optional<int> nmiss;
  int mincnt = 1;      // smallest count of a kept pattern
  int tessamKurz = 0;  // 1 = abridged counting report, 0 = full
  // korveld.in
  int nc1 = 2;  // cluster counts NC1 to NC2 in steps of NCS
  int nc2 = 5;
  int ncs = 1;
  int nmax = 10;        // random starts per cluster count
  int distance = 0;     // IDIST, the dissimilarity coefficient 0..4
  int korveldKurz = 1;  // 1 = abridged clustering report, 0 = full
  int ifix = 1;         // not 0 = write clunum.txt
  int start = 1;        // random start call
  // the CSV file
  std::string weightColumn = "weight";
  bool weightColumnNamed = false;           // the user named it: it must then be there
  std::vector<std::string> skippedColumns;  // columns that are not items (a group, say)
  // The column of the cases' ids (--id); empty: a first column with an
  // empty header, where there is one.
  std::string idColumn;
  char separator = ',';
  std::vector<AnswerRecode> recodedAnswers;  // looked at before 1, 0, NA and empty
  bool numberedLabels = false;               // labels 1..L instead of the item names

  bool operator==(const RunSettings&) const = default;
};

// Checks that every setting fits its columns and means something to the
// programs; throws UsageError naming the option.
void checkRunSettings(const RunSettings& settings);

// "1", "0" or "NA": a recoded answer's code as --code writes it.
std::string answerCodeText(int code);

// NMISS for itemCount items: as set, or itemCount - 1.
int nmissFor(const RunSettings& settings, int itemCount);

}  // namespace csvprep
