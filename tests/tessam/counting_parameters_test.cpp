// The capacity check that refuses a run before its data are read.
#include "tessam/counting_parameters.h"

#include <gtest/gtest.h>

#include "recordio/recordio.h"

namespace tessam {
namespace {

TEST(CaseCapacity, AcceptsUpToTwelveThousandCases) {
  for (std::int32_t cases : {-5, 0, 1, 12000}) {
    CountingParameters parameters;
    parameters.caseCount = cases;
    EXPECT_NO_THROW(checkCaseCapacity(parameters)) << cases;
  }
}

TEST(CaseCapacity, RefusesMoreWithALimitError) {
  for (std::int32_t cases : {12001, 99999}) {
    CountingParameters parameters;
    parameters.caseCount = cases;
    try {
      checkCaseCapacity(parameters);
      ADD_FAILURE() << cases << " accepted";
    } catch (const recordio::RecordError& error) {
      EXPECT_EQ(error.errorLine(), "*ERR* IO-40 tessam.in line 1: NCASES = " +
                                       std::to_string(cases) + " exceeds 12000 cases");
    }
  }
}

}  // namespace
}  // namespace tessam
