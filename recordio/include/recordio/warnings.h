// Warnings about a user's slips, collected during a run and printed to
// standard error.
//
// A warning never changes what a run reads, writes or returns: the checks
// that find slips only look, and their findings go through one sink, so a
// test can collect them instead of printing them. Each finding is one line:
//
//   warning: <file>, <where>: <what was seen>; <what it usually means and how to mend it>
//
// A finding that repeats over many records is summed up by a
// RepeatedFinding into one line that names how many records show it and
// gives the first of them as the example.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace recordio {

struct Warning {
  std::string file;     // "tessam.dat"
  std::string where;    // "record 3", "line 1, column 4"
  std::string seen;     // what the check saw
  std::string meaning;  // what it usually means and how to mend it
};

// The line of a warning, without a line end.
std::string warningLine(const Warning& warning);

class WarningSink {
 public:
  void add(Warning warning) { pending_.push_back(std::move(warning)); }

  // Prints the warnings collected so far to stream, one line each, and
  // forgets them; the same warning text is printed at most once per run.
  void flush(std::FILE* stream);

  // The warnings not yet flushed, for tests.
  const std::vector<Warning>& pending() const { return pending_; }

 private:
  std::vector<Warning> pending_;
  std::vector<std::string> printed_;
};

// One kind of finding tallied over the records of a file: how many records
// show it, the first and last of them, and what the first one showed.
class RepeatedFinding {
 public:
  // unit names what is counted: "record" or "case".
  explicit RepeatedFinding(std::string unit) : unit_(std::move(unit)) {}

  void add(std::int64_t number, const std::string& seen);
  bool empty() const { return count_ == 0; }
  std::int64_t count() const { return count_; }

  // "record 5", or "records 5 to 90 (12 records)".
  std::string where() const;
  // What the first of the records showed.
  const std::string& firstSeen() const { return firstSeen_; }

 private:
  std::string unit_;
  std::int64_t count_ = 0;
  std::int64_t first_ = 0;
  std::int64_t last_ = 0;
  std::string firstSeen_;
};

}  // namespace recordio
