#pragma once

#include "Relay/Rules/Allowance.h"

#include <cstdint>
#include <unordered_map>

namespace relay {

/// The IPv4 address that a connection comes from.
using Origin = std::uint32_t;

/// Limits how often each address may do one thing.
class Throttle {
public:
    explicit Throttle(Rate rate) : rate_(rate) {}

    bool allows(Origin origin, Time now) const;
    void count(Origin origin, Time now);

    /// Forgets the addresses that have their whole allowance back.
    void forgetIdle(Time now);

private:
    Rate rate_;
    std::unordered_map<Origin, Allowance> allowances_;
};

} // namespace relay
