// The ranges of the settings. The limits are those of the code (see the
// API's header), never the widths of the fields of korveld.in.
#include "settings_check.h"

#include <algorithm>
#include <string>

#include "korveld/run_parameters.h"
#include "refusals.h"

namespace analysis {

namespace {

const std::string kClusterCountRange =
    "a cluster count is from 1 to " + std::to_string(kMaxClusterCount);

void atLeast(const char* setting, int value, int least) {
  if (value < least) {
    refuseSetting(ErrorKind::invalidSetting, setting, std::to_string(value),
                  std::to_string(least) + " or more");
  }
}

}  // namespace

static_assert(kMaxClusterCount == korveld::kMaxClusters);

void checkSettings(const Settings& settings, int itemCount) {
  if (itemCount < 1 || itemCount > kMaxItems) {
    refuseSetting(ErrorKind::beyondLimit, "items", std::to_string(itemCount),
                  "from 1 to " + std::to_string(kMaxItems) + " items");
  }
  const std::vector<int>& counts = settings.clusterCounts;
  if (counts.empty()) {
    refuseSetting(ErrorKind::invalidSetting, "clusterCounts", "none", "one cluster count or more");
  }
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] < 1 || counts[i] > kMaxClusterCount) {
      refuseSetting(ErrorKind::invalidSetting, "clusterCounts", std::to_string(counts[i]),
                    kClusterCountRange);
    }
    // Each count once: its memberships are one column, named by the count.
    if (std::find(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(i), counts[i]) !=
        counts.begin() + static_cast<std::ptrdiff_t>(i)) {
      refuseSetting(ErrorKind::invalidSetting, "clusterCounts", std::to_string(counts[i]),
                    "each cluster count once");
    }
  }
  atLeast("repetitions", settings.repetitions, 1);
  atLeast("start", settings.start, 1);
  const int distance = static_cast<int>(settings.distance);
  if (distance < 0 || distance > 4) {
    refuseSetting(ErrorKind::invalidSetting, "distance", std::to_string(distance),
                  "a coefficient from 0 to 4");
  }
  if (settings.missingTolerated) atLeast("missingTolerated", *settings.missingTolerated, 0);
  atLeast("threads", settings.threads, 0);
}

int missingToleratedOf(const Settings& settings, int itemCount) {
  return settings.missingTolerated.value_or(itemCount - 1);
}

}  // namespace analysis
