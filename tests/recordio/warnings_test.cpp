// The warning line, findings summed up over records, and the sink that
// prints each warning once.
#include "recordio/warnings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace recordio {
namespace {

TEST(Warnings, LineHasFileWhereSeenAndMeaning) {
  EXPECT_EQ(warningLine({"tessam.dat", "record 3", "text in column 9", "widen the format"}),
            "warning: tessam.dat, record 3: text in column 9; widen the format");
}

TEST(Warnings, RepeatedFindingNamesItsRangeAndKeepsTheFirstExample) {
  RepeatedFinding once("record");
  once.add(5, "first");
  EXPECT_EQ(once.where(), "record 5");
  EXPECT_EQ(once.count(), 1);

  RepeatedFinding many("case");
  EXPECT_TRUE(many.empty());
  many.add(2, "first");
  many.add(7, "second");
  many.add(90, "third");
  EXPECT_EQ(many.where(), "cases 2 to 90 (3 cases)");
  EXPECT_EQ(many.firstSeen(), "first");
}

TEST(Warnings, SinkPrintsEachLineOnceAndForgetsWhatItPrinted) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  WarningSink sink;
  sink.add({"a", "b", "c", "d"});
  sink.add({"a", "b", "c", "d"});
  sink.add({"e", "f", "g", "h"});
  EXPECT_EQ(sink.pending().size(), 3u);
  sink.flush(stream);
  EXPECT_TRUE(sink.pending().empty());
  sink.add({"a", "b", "c", "d"});  // said already in this run
  sink.flush(stream);

  std::rewind(stream);
  char buffer[256] = {};
  const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(std::string(buffer, got), "warning: a, b: c; d\nwarning: e, f: g; h\n");
}

}  // namespace
}  // namespace recordio
