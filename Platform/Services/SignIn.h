#pragma once

#include "Platform/Core/Answer.h"
#include "Platform/Services/Errors.h"

#include <string>

namespace services {

/// Starts the services. It needs no relay, and its answer is ready at once.
core::Answer<> initialize();

/// Fails with AuthenticationFailed or RequestFailed.
core::Answer<> signInAnonymously();

/// The id that the last sign-in gave this device; empty before the first.
std::string playerId();

} // namespace services
