// Trying every number of panels the page's width allows and keeping the one
// whose picture is nearest the page's shape.
#include "params/panel_arrangement.h"

#include <algorithm>
#include <cmath>

namespace ludrak {

PanelArrangement arrangePanels(std::size_t rows, const PanelMeasures& measures,
                               const PageLimits& limits) {
  const double step = measures.panelWidth + measures.panelGap;
  const double room = limits.width - measures.besidePanels + measures.panelGap;
  const std::size_t widest =
      step > 0 && room > step ? static_cast<std::size_t>(std::floor(room / step)) : 1;
  const std::size_t mostPanels = std::max<std::size_t>(1, widest);
  const std::size_t panelRows = std::max<std::size_t>(1, limits.panelRows);

  PanelArrangement best;
  double bestDistance = 0;
  bool found = false;
  for (std::size_t panels = 1; panels <= mostPanels; ++panels) {
    const std::size_t perPanel = (rows + panels - 1) / panels;
    if (perPanel > panelRows) continue;
    if (panels > 1 && (panels - 1) * perPanel >= rows) break;  // an empty panel
    const double width =
        std::max(measures.leastWidth,
                 static_cast<double>(panels) * step - measures.panelGap + measures.besidePanels);
    const double height = measures.aboveRows + static_cast<double>(perPanel) * measures.rowHeight;
    const double distance = height > 0 ? std::fabs(std::log(width / height / limits.shape)) : 0;
    if (!found || distance < bestDistance) {
      best = {panels, perPanel, rows};
      bestDistance = distance;
      found = true;
    }
  }
  if (found) return best;
  // Not even the widest picture holds them all.
  return {mostPanels, panelRows, mostPanels * panelRows};
}

}  // namespace ludrak
