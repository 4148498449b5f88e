/*
 * Works out the level on demand from the time since the last spend, so no timer has to refill it.
 */
#include "Relay/Rules/Allowance.h"

#include <algorithm>

namespace relay {

bool Allowance::spend(double cost, Time now)
{
    if (!covers(cost, now))
        return false;
    level_ = levelAt(now) - cost;
    measuredAt_ = now;
    return true;
}

double Allowance::levelAt(Time now) const
{
    const double seconds = std::chrono::duration<double>(now - measuredAt_).count();
    // The outer max keeps a grant beyond the burst: 150 of 100 stays 150.
    return std::max(level_, std::min(rate_.burst, level_ + seconds * rate_.perSecond));
}

} // namespace relay
