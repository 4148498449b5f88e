/*
 * Declares the benchmarks of the relay's load and round trips.
 */
#pragma once

#include "Bench/Report.h"

namespace bench {

void relayLoad(Report& report);
void relayRoundTrip(Report& report);

} // namespace bench
