// The parameter files as the editor writes them, read by the two console
// programs: the editor's module writes TESSAM.IN and KORVELD.IN (upper case,
// as the editor names them) into a fresh folder, then tessam and korveld run
// there, and their outputs show that they read the values that were written.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "params/korveld_parameters.h"
#include "params/parameter_folder.h"
#include "params/results_folder.h"
#include "params/tessam_parameters.h"
#include "temporary_folder.h"

namespace ludrak {
namespace {
namespace fs = std::filesystem;

class ParameterFilesRoad : public ludrak_test::TemporaryFolderTest {
 protected:
  int run(const char* program) {
    const std::string command = "cd '" + folder_.string() + "' && '" + program + "' > run.log 2>&1";
    return std::system(command.c_str());
  }
};

TEST_F(ParameterFilesRoad, BothProgramsReadTheFilesTheEditorWrites) {
  ParameterFolder folder(folder_);

  TessamEntries counting;
  counting.cases = "4";
  counting.variables = "3";
  counting.missingTolerated = "0";
  counting.minimumCount = "1";
  counting.dataFormat = "(3I2,F5.2)";
  counting.abridged = false;
  ASSERT_TRUE(folder.replace(kTessamFileName, *tessamFileText(counting)));

  KorveldEntries clustering;
  clustering.variables = "3";
  clustering.cases = "4";
  clustering.lowerClusters = "2";
  clustering.upperClusters = "2";
  clustering.clusterStep = "1";
  clustering.repetitions = "1";
  clustering.distance = 0;
  clustering.abridged = false;
  clustering.saveSolution = true;
  clustering.startCall = "1";
  clustering.recordFormat = "(I4,3I1)";
  ASSERT_TRUE(folder.replace(kKorveldFileName, *korveldFileText(clustering)));

  // Four cases of the patterns 101, 001, 101, 101, each of weight 1.
  put("tessam.dat", " 1 0 1 1.00\r\n 0 0 1 1.00\r\n 1 0 1 1.00\r\n 1 0 1 1.00\r\n");
  for (const char* output :
       {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt"}) {
    put(output, "");
  }

  ASSERT_EQ(run(TESSAM_PROGRAM), 0) << content("run.log");
  // NCASES, L, the format and MINCNT as written: two kept patterns.
  EXPECT_EQ(content("patterns.txt"), "   3101\r\n   1001\r\n");
  EXPECT_EQ(content("patnums.txt"), "   1\r\n   2\r\n   1\r\n   1\r\n");
  EXPECT_EQ(content("numpats.txt"), "    2\r\n");

  ASSERT_EQ(run(KORVELD_PROGRAM), 0) << content("run.log");
  const std::string expectedHead =
      " L =   3 MAPN =     4 M =    2\r\n"
      " NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1\r\n"
      " IDIST = 0 KURZ = 0 IFIX = 1 START =  1\r\n"
      " RESPONSE PATTERN NR   1 (NR OF CASES =   3 ) :  1 0 1\r\n"
      " RESPONSE PATTERN NR   2 (NR OF CASES =   1 ) :  0 0 1\r\n";
  EXPECT_EQ(content("korveld.out").substr(0, expectedHead.size()), expectedHead);
  // The solution was saved for every case, as the check box asked: the two
  // patterns in two clusters, cases 1, 3 and 4 together, case 2 apart.
  const std::string clusters = content("clunum.txt");
  ASSERT_EQ(clusters.size(), 4u * 6u) << clusters;
  const std::string first = clusters.substr(0, 6);
  EXPECT_TRUE(first == "   1\r\n" || first == "   2\r\n") << clusters;
  const std::string second = first == "   1\r\n" ? "   2\r\n" : "   1\r\n";
  EXPECT_EQ(clusters, first + second + first + first);

  // The editor's upper-case names were the files the programs opened.
  EXPECT_FALSE(fs::exists(folder_ / "tessam.in"));
  EXPECT_FALSE(fs::exists(folder_ / "korveld.in"));
}

std::string exampleFile(const char* name) {
  std::ifstream in(fs::path(EXAMPLE_FOLDER) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ParameterFilesRoad, TheTablesKorveldWritesAreReadAsTablesOfItsOwnRun) {
  // The shipped example (NC 2 to 5, 10 repetitions, 435 cases) in a folder
  // that holds the three tables: the results window takes every one of
  // them, none is left out as damaged or as another run's.
  for (const char* input : {"tessam.in", "tessam.dat", "korveld.in"}) {
    put(input, exampleFile(input));
  }
  for (const char* output :
       {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt",
        "memberships.csv", "solutions.csv", "profiles.csv"}) {
    put(output, "");
  }
  ASSERT_EQ(run(TESSAM_PROGRAM), 0) << content("run.log");
  ASSERT_EQ(run(KORVELD_PROGRAM), 0) << content("run.log");

  const ResultsReading reading = readResultsFolder(ParameterFolder(folder_));
  ASSERT_TRUE(reading.results) << reading.error;
  const ClusteringResults& results = *reading.results;
  EXPECT_TRUE(results.notes().empty()) << results.notes().front();
  EXPECT_EQ(results.clusterCounts(), (std::vector<int>{2, 3, 4, 5}));
  for (int k = 2; k <= 5; ++k) {
    const auto best = results.knownBest(k);
    ASSERT_TRUE(best) << "k " << k;
    ASSERT_TRUE(best->membershipsColumn) << "k " << k;
    EXPECT_EQ(results.memberships(*best).clusterOfCase.size(), 435u) << "k " << k;
  }
}

}  // namespace
}  // namespace ludrak
