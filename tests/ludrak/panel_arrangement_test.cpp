// The panels of a long profile, worked out from the sizes: one panel while
// the picture is nearer a page's shape so, more for many rows, and the rows
// left out only where the widest picture a page takes cannot hold them.
#include "params/panel_arrangement.h"

#include <gtest/gtest.h>

namespace ludrak {
namespace {

// A panel of 300 wide, 24 between panels, a legend of 100, a title of 480,
// 100 above rows of 18: n panels are max(480, 324 n + 76) wide and 100 + 18
// rows high; the page's shape is 1.414.
constexpr PanelMeasures kPanel{300, 24, 100, 480, 100, 18};

TEST(PanelArrangement, PanelsBringThePictureNearestThePageShape) {
  const struct {
    std::size_t rows;
    PanelMeasures measures;
    PanelArrangement arrangement;
  } cases[] = {
      // 16 rows: one panel, 480 x 388 (1.24), beats two, 724 x 244 (2.97).
      {16, kPanel, {1, 16, 16}},
      // 99 rows, at most 40 a panel: three of 33, 1048 x 694 (1.51), beat
      // four of 25, 1372 x 550 (2.49).
      {99, kPanel, {3, 33, 99}},
      // 30 rows: two of 15, 724 x 370 (1.96, 0.33 from the page in
      // logarithms), beat one, 480 x 640 (0.75, 0.63 from it).
      {30, kPanel, {2, 15, 30}},
      // 40 rows: two of 20 (724 x 460, 1.57) beat one (480 x 820, 0.59),
      // but with a title of 1000 one (1000 x 820, 1.22) beats two (2.17).
      {40, kPanel, {2, 20, 40}},
      {40, {300, 24, 100, 1000, 100, 18}, {1, 40, 40}},
      {0, kPanel, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arrangePanels(c.rows, c.measures), c.arrangement) << c.rows;
  }
}

TEST(PanelArrangement, RowsBeyondTheWidestPageAreLeftOut) {
  // Panels of 1000: one fits 1800; 99 rows, 40 shown.
  EXPECT_EQ(arrangePanels(99, {1000, 24, 100, 480, 100, 18}), (PanelArrangement{1, 40, 40}));
  // Five panels of 300 fit (1696), holding 200 of 250 rows.
  EXPECT_EQ(arrangePanels(250, kPanel), (PanelArrangement{5, 40, 200}));
  // A panel wider than the page still gets one.
  EXPECT_EQ(arrangePanels(10, {4000, 24, 100, 480, 100, 18}), (PanelArrangement{1, 10, 10}));
}

}  // namespace
}  // namespace ludrak
