// The table limits checked before a run, and the cluster-count range.
#include <gtest/gtest.h>

#include "korveld/run_parameters.h"

namespace korveld {
namespace {

RunParameters withCounts(int L, int nc1, int nc2, int ncs, int nmax) {
  RunParameters p;
  p.L = L;
  p.NC1 = nc1;
  p.NC2 = nc2;
  p.NCS = ncs;
  p.NMAX = nmax;
  return p;
}

TEST(RunLimits, AcceptedRuns) {
  struct Case {
    RunParameters p;
    int m;
  };
  const Case cases[] = {
      {withCounts(100, 1, 99, 1, 99), 10000}, {withCounts(6, 5, 2, -1, 10), 40},
      {withCounts(6, 5, 2, 1, 10), 40},  // empty range: no count to check
      {withCounts(0, 2, 2, 1, 100), 0},  // no variables, no patterns
      {withCounts(-3, 2, 2, 1, -5), -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runLimitViolation(c.p, c.m), "") << c.p.NC1 << ".." << c.p.NC2;
  }
}

TEST(RunLimits, RefusedRuns) {
  struct Case {
    RunParameters p;
    int m;
    const char* message;
  };
  const Case cases[] = {
      {withCounts(6, 2, 5, 0, 3), 10,
       "korveld.in line 1: NCS = 0; the step between cluster counts must not be 0"},
      {withCounts(6, 0, 3, 1, 3), 10,
       "korveld.in line 1: cluster count 0 of NC1 = 0, NC2 = 3, NCS = 1 is outside 1..100"},
      {withCounts(6, 3, -2, -2, 3), 10,
       "korveld.in line 1: cluster count -1 of NC1 = 3, NC2 = -2, NCS = -2 is outside 1..100"},
      {withCounts(6, 90, 110, 20, 3), 10,
       "korveld.in line 1: cluster count 110 of NC1 = 90, NC2 = 110, NCS = 20 is outside 1..100"},
      {withCounts(6, 2, 3, 1, 101), 10, "korveld.in line 1: NMAX = 101 exceeds 100 repetitions"},
      {withCounts(6, 2, 3, 1, 5), 10001, "numpats.txt: M = 10001 exceeds 10000 patterns"},
      {withCounts(101, 2, 3, 1, 5), 10, "korveld.in line 1: L = 101 exceeds 100 variables"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runLimitViolation(c.p, c.m), c.message);
  }
}

TEST(RunLimits, ClusterCountRange) {
  struct Case {
    int nc1, nc2, ncs, passes;
  };
  const Case cases[] = {{2, 7, 2, 3}, {5, 2, -1, 4}, {5, 2, 1, 0}, {3, 3, 5, 1}, {2, 2, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(clusterCountRange(withCounts(6, c.nc1, c.nc2, c.ncs, 1)).passes, c.passes)
        << c.nc1 << ".." << c.nc2 << " step " << c.ncs;
  }
}

}  // namespace
}  // namespace korveld
