// The settings of a run checked against what the clustering code can take,
// before anything is counted: one refusal for the first setting out of
// range, in the order the settings are declared.
#pragma once

#include "analysis/analysis.h"

namespace analysis {

void checkSettings(const Settings& settings, int itemCount);

// NMISS of the run: the setting, or the number of items less one.
int missingToleratedOf(const Settings& settings, int itemCount);

}  // namespace analysis
