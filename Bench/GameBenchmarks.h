#pragma once

#include "Bench/Report.h"

// All but the last open real windows, on Xvfb.
namespace bench {

void launchTime(Report& report);
void peakMemory(Report& report);
void cpuUse(Report& report);
void responsiveness(Report& report);
void memoryGrowth(Report& report);

} // namespace bench
