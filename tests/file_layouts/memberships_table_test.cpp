// memberships.csv's checks name each fault by its kind and facts, so that
// csvprep and the editor word it each their own way from the same reading.
#include "file_layouts/memberships_table.h"

#include <gtest/gtest.h>

#include <string>

namespace file_layouts::memberships_csv {
namespace {

TEST(MembershipsTableFault, CarriesTheKindAndFactsOfTheFirstFault) {
  const struct {
    const char* text;
    Fault fault;
    int line;
    int column;
    std::string faultText;
    int clusterCount;
    std::size_t expectedCase;
    std::size_t expectedFields;
    std::size_t foundFields;
  } cases[] = {
      {"id,k2\n", Fault::HeaderNotCase, 1, 1, "id", 0, 0, 0, 0},
      {"case,k2,x\n", Fault::NotAClusterCountColumn, 1, 3, "x", 0, 0, 0, 0},
      {"case,k2,k2\n", Fault::RepeatedClusterCount, 1, 3, "k2", 2, 0, 0, 0},
      {"case,id\n", Fault::NoClusterCount, 1, 0, "", 0, 0, 0, 0},
      {"case,k2\n2,1\n", Fault::UnexpectedCase, 2, 1, "2", 0, 1, 0, 0},
      {"case,k2\n1,3\n", Fault::NotACluster, 2, 2, "3", 2, 0, 0, 0},
      {"case,k2\n1,1,1\n", Fault::TooManyFields, 2, 3, "", 0, 0, 2, 3},
      {"case,id,k2\n1,a\n", Fault::FieldCount, 2, 0, "", 0, 0, 3, 2},
      {"case,k2\n\n1,1\n", Fault::BlankLineBetweenRows, 2, 0, "", 0, 0, 0, 0},
      {"\n\n", Fault::Empty, 0, 0, "", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    try {
      readTable(c.text);
      ADD_FAILURE() << c.text;
    } catch (const TableFault& fault) {
      const TableFault::Facts& facts = fault.facts();
      EXPECT_EQ(facts.fault, c.fault) << c.text;
      EXPECT_EQ(fault.line(), c.line) << c.text;
      EXPECT_EQ(fault.column(), c.column) << c.text;
      EXPECT_EQ(facts.text, c.faultText) << c.text;
      EXPECT_EQ(facts.clusterCount, c.clusterCount) << c.text;
      EXPECT_EQ(facts.expectedCase, c.expectedCase) << c.text;
      EXPECT_EQ(facts.expectedFields, c.expectedFields) << c.text;
      EXPECT_EQ(facts.foundFields, c.foundFields) << c.text;
    }
  }
}

TEST(MembershipsTableReader, TakesAHeaderOfNoClusterCountAsKorveldWritesIt) {
  // After a run of no repetition korveld writes the cases alone; only the
  // whole-text reading, which has a join to make, refuses such a table.
  TableReader reader;
  std::vector<std::string> header = {"case", "id"};
  std::vector<std::string> row = {"1", "anna"};
  reader.readRow(header, 1);
  reader.readRow(row, 2);
  const Table table = reader.take();
  EXPECT_TRUE(table.clusterCounts.empty());
  EXPECT_EQ(table.ids, std::vector<std::string>{"anna"});
}

}  // namespace
}  // namespace file_layouts::memberships_csv
