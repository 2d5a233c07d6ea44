// How a long list of rows (the items of a profile) is set in panels side by
// side so that the picture reads on a screen and prints on a landscape page:
// rows keep their natural height, the panels are as many as bring the
// picture nearest the page's shape, and where even the widest picture a
// page takes cannot hold every row, the rows beyond it are left out. Pure
// arithmetic on the sizes the picture measures.
#pragma once

#include <cstddef>

namespace ludrak {

// The sizes of one panel and of what the picture adds around the panels,
// in the picture's units.
struct PanelMeasures {
  double panelWidth = 0;
  double panelGap = 0;
  double besidePanels = 0;  // the legend right of the last panel
  double leastWidth = 0;    // of the whole picture (its title)
  double aboveRows = 0;     // titles and headings over the first row
  double rowHeight = 0;
};

struct PageLimits {
  double width = 1800;         // a landscape page at the picture's scale
  std::size_t panelRows = 40;  // a screen's height of rows
  double shape = 1.4142;       // width over height of the page
};

struct PanelArrangement {
  std::size_t panels = 1;
  std::size_t rowsPerPanel = 0;
  std::size_t shownRows = 0;  // the first rows; the others are left out

  bool operator==(const PanelArrangement&) const = default;
};

PanelArrangement arrangePanels(std::size_t rows, const PanelMeasures& measures,
                               const PageLimits& limits = {});

}  // namespace ludrak
