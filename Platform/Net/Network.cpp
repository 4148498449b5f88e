/*
 * Holds the one session this device can have and forwards the public functions to it. The
 * configuration is copied into the session at the start, so configure must come first. In each
 * frame, receiving may end the session, after which the other functions find none.
 */
#include "Platform/Net/Network.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Session.h"

namespace net {
namespace {

// A flooding peer may delay messages, but it can't stop the frames or keep the player from leaving.
constexpr std::chrono::milliseconds TimePerFrame(40);
// A limit, not a wait: receiving stops as soon as no event is left.
constexpr std::chrono::milliseconds TimeAtShutdown(2000);

Config theConfig;
std::unique_ptr<Session> theSession;

bool start(Session::Role role, std::unique_ptr<Transport> transport)
{
    // The session is tested first, so that a second attempt never starts its transport.
    if (theSession || !transport->start())
        return false;
    theSession = std::make_unique<Session>(role, theConfig, std::move(transport));
    return true;
}

} // namespace

void configure(Config config)
{
    theConfig = std::move(config);
}

bool startHost(std::unique_ptr<Transport> transport)
{
    return start(Session::Role::Host, std::move(transport));
}

bool startClient(std::unique_ptr<Transport> transport)
{
    return start(Session::Role::Joiner, std::move(transport));
}

void shutdown()
{
    // If the room turns out to be lost, there is nobody left to send to.
    if (theSession && theSession->receive(TimeAtShutdown))
        theSession->sendChanges();
    theSession.reset();
}

bool isConnected()
{
    return theSession && theSession->isOpen();
}

void spawn(const scene::Template& sharedTemplate)
{
    if (!theSession || !theSession->isHost())
        throw std::logic_error("only the host of a room can spawn an object");
    theSession->spawnShared(sharedTemplate.name());
}

scene::Object playerObject(ClientId client)
{
    return theSession ? theSession->playerObject(client) : scene::Object();
}

void receiveMessages()
{
    // False means a lost room, not an idle one or one whose time ran out.
    if (theSession && !theSession->receive(TimePerFrame)) {
        core::log("The connection to the room has ended.");
        theSession.reset();
    }
}

void sendChanges()
{
    if (theSession)
        theSession->sendChanges();
}

} // namespace net
