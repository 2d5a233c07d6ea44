// Parsing the converter's arguments into a CommandLine, and the usage, help
// and version texts. The options that take a whole number are one table of
// names and settings, so that adding one is one row.
#include "command_line.h"

#include <charconv>

#ifndef SUITE_VERSION
// The fallback version name, used by versionText when the build does not define SUITE_VERSION.
#define SUITE_VERSION "unknown"
#endif

#include "conversion_error.h"

namespace csvprep {

namespace {

// Parses the whole text as a base-10 int with std::from_chars. Three kinds of text are refused:
// empty text, a value outside int's range, and text left over after the number. For example, "12x"
// stops at 'x', so end falls short of the text's end. A leading '+' or blank is refused too, since
// from_chars takes neither; "-3" is accepted.
int wholeNumber(std::string_view option, std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw UsageError(std::string(option) + " takes a whole number, not \"" + std::string(text) +
                     "\"");
  }
  return value;
}

// The word tab stands for the tab character. Any other value must be exactly one character, so ""
// and ";;" are refused, while "t" is taken as the letter t.
char separatorCharacter(std::string_view text) {
  if (text == "tab") return '\t';
  if (text.size() != 1) {
    throw UsageError("--separator takes one character (or the word tab), not \"" +
                     std::string(text) + "\"");
  }
  return text[0];
}

// TEXT=1, TEXT=0 or TEXT=NA; the last "=" ends the text, so a text may hold one.
AnswerRecode answerRecode(std::string_view value) {
  // Splitting at the last '=' means "a=b=1" recodes the text "a=b" to 1. Without any '=' the code
  // is empty and the value is refused below.
  const std::size_t equals = value.rfind('=');
  const std::string_view code =
      equals == std::string_view::npos ? std::string_view() : value.substr(equals + 1);
  // The code starts at 0, so "TEXT=0" needs no branch of its own. The chain throws only when the
  // code is none of 1, NA and 0.
  AnswerRecode recode{std::string(value.substr(0, equals)), 0};
  if (code == "1") {
    recode.code = 1;
  } else if (code == "NA") {
    recode.code = -1;
  } else if (code != "0") {
    throw UsageError("--code takes TEXT=1, TEXT=0 or TEXT=NA, not \"" + std::string(value) + "\"");
  }
  return recode;
}

// The options that take a whole number, with the setting each one sets.
struct NumberOption {
  // The name is compared exactly, as the part before any '='.
  std::string_view name;
  // A pointer to the int member of RunSettings that the option sets, applied through .* in
  // parseCommandLine.
  int RunSettings::*setting;
};

// Adding a whole-number option here is enough for parseCommandLine to accept it. Its names must
// differ from the options handled before the fallback branch, which never reaches this table.
constexpr NumberOption kNumberOptions[] = {
    {"--mincnt", &RunSettings::mincnt},  {"--tessam-kurz", &RunSettings::tessamKurz},
    {"--nc1", &RunSettings::nc1},        {"--nc2", &RunSettings::nc2},
    {"--ncs", &RunSettings::ncs},        {"--nmax", &RunSettings::nmax},
    {"--idist", &RunSettings::distance}, {"--korveld-kurz", &RunSettings::korveldKurz},
    {"--ifix", &RunSettings::ifix},      {"--start", &RunSettings::start},
};

}  // namespace

// Reads the arguments in order into one CommandLine. Options and the CSV path may be mixed in any
// order, and later values of the same option overwrite earlier ones, except --skip and --code,
// which add up.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  bool pathGiven = false;
  // The first option a join would not use, to refuse it by name.
  std::string_view unusedByJoin;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // Help or version ends the scan at once with a fresh CommandLine, dropping what was read so
    // far. An error in an earlier argument has still been thrown first.
    if (argument == "--help" || argument == "-h" || argument == "--version") {
      CommandLine request;
      request.action =
          argument == "--version" ? CommandLine::Action::version : CommandLine::Action::help;
      return request;
    }
    // Anything not starting with '-' is the CSV path, and so is "-" on its own.
    if (!argument.starts_with("-") || argument == "-") {
      if (pathGiven) throw UsageError("a second CSV file \"" + std::string(argument) + "\"");
      line.csvPath = argument;
      pathGiven = true;
      continue;
    }
    // The only option without a value. It counts as an option a join refuses.
    if (argument == "--numbered-labels") {
      line.settings.numberedLabels = true;
      if (unusedByJoin.empty()) unusedByJoin = argument;
      continue;
    }
    // The option's value: after "=", or the next argument.
    std::string_view name = argument;
    std::string_view value;
    // With "--name=value" the value may be empty, which is why the column and folder options check
    // for emptiness. Without '=', the next argument is taken whatever it is, so in "--weight
    // --skip x" the weight column is "--skip".
    if (const auto equals = argument.find('='); equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      throw UsageError(std::string(argument) + " needs a value");
    }
    // Only the first offending option name is kept. The refusal waits until after the loop, so
    // "--mincnt 2 --join out" is refused just like "--join out --mincnt 2".
    if (name != "--separator" && name != "--join" && unusedByJoin.empty()) unusedByJoin = name;
    if (name == "--join") {
      if (value.empty()) throw UsageError("--join needs a folder name");
      // --join and --folder both write line.folder and the last one wins. --folder together with
      // --join is refused at the end anyway.
      line.action = CommandLine::Action::join;
      line.folder = value;
    } else if (name == "--weight") {
      if (value.empty()) throw UsageError("--weight needs a column name");
      line.settings.weightColumn = value;
      line.settings.weightColumnNamed = true;
    } else if (name == "--id") {
      if (value.empty()) throw UsageError("--id needs a column name");
      line.settings.idColumn = value;
    } else if (name == "--skip") {
      if (value.empty()) throw UsageError("--skip needs a column name");
      line.settings.skippedColumns.emplace_back(value);
    } else if (name == "--code") {
      line.settings.recodedAnswers.push_back(answerRecode(value));
    } else if (name == "--separator") {
      line.settings.separator = separatorCharacter(value);
    } else if (name == "--nmiss") {
      line.settings.nmiss = wholeNumber(name, value);
    } else if (name == "--folder") {
      if (value.empty()) throw UsageError("--folder needs a folder name");
      line.folder = value;
    } else {
      bool known = false;
      // The loop does not break. Since the names in kNumberOptions are distinct, at most one entry
      // matches.
      for (const NumberOption& option : kNumberOptions) {
        if (name != option.name) continue;
        line.settings.*option.setting = wholeNumber(name, value);
        known = true;
      }
      // An option name that matches no entry, such as a misspelled one or a single-dash short form
      // other than -h, is refused here.
      if (!known) throw UsageError("unknown option " + std::string(name));
    }
  }
  // Checked only after all arguments are read, so a join needs the CSV path too. A lone "--help"
  // never gets here.
  if (!pathGiven) throw UsageError("no CSV file named");
  if (line.action == CommandLine::Action::join && !unusedByJoin.empty()) {
    throw UsageError("--join takes no option but --separator, not " + std::string(unusedByJoin));
  }
  // The settings go to checkRunSettings only once every argument has been read, so options that
  // depend on one another may come in any order.
  checkRunSettings(line.settings);
  return line;
}

// The short line, pointing to --help for more.
std::string usageLine() {
  return "usage: csvprep [options] ANSWERS.csv (csvprep --help tells more)";
}

// For example "csvprep unknown" plus a newline when SUITE_VERSION is not defined.
std::string versionText() { return std::string("csvprep ") + SUITE_VERSION + "\n"; }

std::string helpText() {
  // A raw string literal, so its quotes and backslash-free layout print exactly as written, line
  // breaks included.
  return R"(usage: csvprep [options] ANSWERS.csv
       csvprep --join FOLDER [--separator C] ANSWERS.csv

Writes tessam.dat, tessam.in and korveld.in for the answers in a CSV file, so
that tessam and then korveld can be run on them in the same folder. It also
creates the empty output files the two programs need (tessam.out,
patterns.txt, patnums.txt, numpats.txt, korveld.out, clunum.txt) and the
tables korveld fills (memberships.csv, solutions.csv, profiles.csv,
silhouettes.csv, cluster_counts.csv) where they are missing; existing files
are left as they are.

With --join, after korveld has run in FOLDER, it writes FOLDER/clusters.csv:
every row of ANSWERS.csv as it stands, followed by the columns cluster_k2,
cluster_k3, ... of FOLDER/memberships.csv (the case's cluster in the best
solution of every cluster count; empty for a case without a pattern). The
CSV file must be the one the folder was made from: the same rows of cases.

The CSV file: a header row with the name of every item (and, optionally, of a
weight column), then one row per case. An answer is 1 or 0; an empty field or
NA is a missing answer (-1 for the programs). Fields may be quoted; lines may
end in LF, CR LF or CR; a UTF-8 byte-order mark and blank lines at the end are
skipped. At most 99 items and 12000 cases. The labels in tessam.out are the
first 8 characters of the item names.

Any other value is refused: csvprep prints one line, "error: FILE, line L,
column C: ...", where the column counts fields as a spreadsheet does, writes
nothing and ends with exit status 1. The three files are written beside their
final names and renamed only when all three are complete.

Options (default in brackets):
  --folder DIR        write the files into DIR, made if missing [the current
                      folder]
  --weight NAME       the column holding the case weights, decimal numbers such
                      as 1, 0.5 or 2.5e-1 [weight; without such a column every
                      case weighs 1]; a name given here must be in the header.
                      A pattern's count is the sum of its cases' weights,
                      truncated to a whole number, and a count below MINCNT
                      drops the pattern: with MINCNT 1, a case of weight 0.5
                      alone in its pattern gets no pattern and no cluster
  --skip NAME         a column that is not an item, such as an id; not read
                      at all (the option may be given for several columns)
  --separator C       the field separator, one character or the word tab [,]
  --code TEXT=1, --code TEXT=0, --code TEXT=NA
                      recode the answer TEXT (exact text, blanks around it
                      aside) to 1, 0 or missing, such as --code yes=1
                      --code no=0, or --code 1=1 --code 2=0 for answers 1/2;
                      the option may be given for several texts
  --numbered-labels   label the items 1..L instead of by their names

  Counting (tessam.in):
  --nmiss N           missing answers a case may have and still be counted
                      [L - 1: every case that answered an item]; a smaller N
                      leaves out the cases with many missing answers
  --mincnt N          smallest count of a kept pattern [1]
  --tessam-kurz K     0 full counting report, 1 abridged [0]

  Clustering (korveld.in):
  --nc1 N, --nc2 N    cluster counts from NC1 to NC2 [2, 5]
  --ncs N             in steps of NCS [1]
  --nmax N            random start partitions per cluster count [10]
  --idist N           dissimilarity: 0 matching, 1 Tanimoto, 2 Dice,
                      3 binary Euclidean, 4 squared binary Euclidean [0]
  --korveld-kurz K    0 full clustering report, 1 abridged (only improving
                      solutions) [1]
  --ifix N            1 save the best solution in clunum.txt, 0 do not, 2-9
                      save it without the closing message [1]
  --start N           random start call: where the random numbers begin [1]

  --help              this text
  --version           the version

korveld.in gets L and the number of cases (MAPN) of the CSV file and the
pattern record format (I4,LI1) that reads tessam's patterns.txt; from 51 items
on it is (I4,50I1), since tessam goes on with a longer pattern in a second
record.
)";
}

}  // namespace csvprep
