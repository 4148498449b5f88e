/*
 * Keeps one allowance per address; allows only looks, and count charges.
 */
#include "Relay/Rules/Throttle.h"

#include "Relay/Rules/Limits.h"

namespace relay {

bool Throttle::allows(Origin origin, Time now) const
{
    const auto known = allowances_.find(origin);
    // A full table turns strangers away, which bounds its memory, until forgetIdle makes space.
    if (known == allowances_.end())
        return allowances_.size() < limits::ThrottledAddresses;
    return known->second.covers(1, now);
}

void Throttle::count(Origin origin, Time now)
{
    allowances_.try_emplace(origin, rate_, now).first->second.spend(1, now);
}

void Throttle::forgetIdle(Time now)
{
    std::erase_if(allowances_, [now](const auto& entry) { return entry.second.isFull(now); });
}

} // namespace relay
