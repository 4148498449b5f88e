#pragma once

#include "Tests/Support/RawPeer.h"

#include <sys/types.h>

namespace bench {

/// A joiner whose host sends everything back. Like any device, the host is a process of its own.
class Echo {
public:
    static Echo direct();
    static Echo through(std::uint16_t relayPort);

    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;
    ~Echo();

    double roundTripMicroseconds();

private:
    Echo(support::RawPeer joiner, support::RawPeer host);

    support::RawPeer joiner_;
    pid_t host_;
};

} // namespace bench
