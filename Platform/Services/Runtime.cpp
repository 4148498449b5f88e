/*
 * Forwards to the session; the destructor is defined here because unique_ptr needs Session
 * complete.
 */
#include "Platform/Services/Runtime.h"

#include "Platform/Services/Private/Session.h"

namespace services {

Runtime::Runtime(RelayAddress relay) : session_(std::make_unique<Session>(std::move(relay))) {}

Runtime::~Runtime() = default;

void Runtime::poll()
{
    session_->poll();
}

} // namespace services
