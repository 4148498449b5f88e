#include "Platform/Services/Private/Session.h"

namespace services {

namespace {

constexpr std::chrono::seconds TimeToFlush{1};

Session* liveSession = nullptr;

} // namespace

Session::Session(RelayAddress relay) : relay_(std::move(relay))
{
    if (liveSession)
        throw std::logic_error("there is a services::Runtime already");
    liveSession = this;
}

Session::~Session()
{
    liveSession = nullptr;
    pending_.clear();
    try {
        io_.restart();
        io_.run_for(TimeToFlush);
    } catch (const std::exception&) {
        // The sockets close all the same, and the relay tells the room.
    }
}

Session& Session::live()
{
    if (!liveSession)
        throw std::logic_error("there is no services::Runtime");
    return *liveSession;
}

void Session::poll()
{
    io_.restart(); // It stops whenever it runs out of work.
    io_.poll();
    pending_.remove_if([](const auto& advance) { return advance(); });
}

} // namespace services
