#pragma once

#include <stdexcept>

namespace services {

/// The relay won't accept this device as a player.
struct AuthenticationFailed : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The relay refused the request, couldn't be reached, or gave no answer within five seconds.
struct RequestFailed : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace services
