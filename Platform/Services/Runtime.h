#pragma once

#include "Platform/Services/RelayAddress.h"

#include <memory>

namespace services {

class Session;

/// Keeps the services alive: their functions use the one live Runtime, and throw std::logic_error without
/// one. It must outlive every transport. Main thread only.
class Runtime {
public:
    explicit Runtime(RelayAddress relay);

    /// Gives the transports that are closing up to a second to send what they still hold.
    ~Runtime();

    /// Does the network's work that is due, without waiting. Answers become ready only in here.
    void poll();

private:
    std::unique_ptr<Session> session_;
};

} // namespace services
