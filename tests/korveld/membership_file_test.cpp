// clunum.txt: which cases get a record, and that every write replaces the
// file's earlier content from its first record.
#include "korveld/membership_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/scratch_folder.h"

namespace korveld {
namespace {

using test_support::crlfRecords;

struct MembershipCase {
  const char* name;
  std::vector<std::string> patternNumbers;  // patnums.txt
  std::int32_t mapn;
  int writes;                         // successive writes of the same partition
  std::vector<std::string> expected;  // clunum.txt afterwards
};

TEST(MembershipFile, RecordsPerCaseAndReplacedContent) {
  // Patterns 1, 2, 3 in clusters 2, 1, 2 (M = 3). clunum.txt holds eight
  // older records before every case.
  const std::vector<std::string> older(8, "old");
  const MembershipCase cases[] = {
      {"a -1 case gets -1",
       {"   3", "   1", "  -1", "   2", "   3"},
       5,
       1,
       {"   2", "   2", "  -1", "   1", "   2"}},
      {"pattern 0, above M and below -1 give no record",
       {"   0", "   2", "   4", "  -2", "   1"},
       5,
       1,
       {"   1", "   2"}},
      {"MAPN below the record count", {"   3", "   1", "  -1", "   2"}, 2, 1, {"   2", "   2"}},
      {"a second write replaces the first", {"   1", "   2"}, 2, 2, {"   2", "   1"}},
      {"MAPN 0 keeps the older content", {"   1"}, 0, 1, older},
      {"negative MAPN keeps the older content", {"   1"}, -3, 1, older},
      {"no case with a pattern keeps the older content", {"   0", "   9"}, 2, 1, older},
  };
  Partition partition(3);
  partition.cluster = {0, 2, 1, 2};
  const test_support::ScratchFolder folder("korveld-membership");
  for (const MembershipCase& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("patnums.txt", crlfRecords(c.patternNumbers));
    folder.write("clunum.txt", crlfRecords(older));
    {
      recordio::UnitTable units;
      units.connect(8, (folder / "patnums.txt").string());
      units.connect(9, (folder / "clunum.txt").string());
      for (int w = 0; w < c.writes; ++w) writeMembershipFile(units, 8, 9, c.mapn, 3, partition);
      units.closeAll();
    }
    EXPECT_EQ(folder.read("clunum.txt"), crlfRecords(c.expected));
  }
}

}  // namespace
}  // namespace korveld
