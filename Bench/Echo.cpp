/*
 * Times a message's way to a host and back, either directly or through a relay. Both factories
 * finish connecting before the constructor forks. The child then echoes as the host, while the
 * parent keeps the joiner and does the timing.
 */
#include "Bench/Echo.h"

#include "Tests/Support/SystemCall.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

using support::RawPeer;

namespace {

[[noreturn]] void echoUntilKilled(RawPeer& host)
try {
    for (;;)
        host.send(host.expect<relay::Data>());
} catch (...) {
    _exit(EXIT_FAILURE); // A forked process must not unwind into its parent's code.
}

} // namespace

Echo Echo::direct()
{
    // Listening comes first, so the joiner can connect before accept() is reached in the same
    // thread.
    const support::Socket listener = support::Socket::listen();
    RawPeer joiner(listener.localPort());
    return {std::move(joiner), RawPeer(listener.accept())};
}

Echo Echo::through(std::uint16_t relayPort)
{
    RawPeer host(relayPort);
    RawPeer joiner(relayPort);
    joiner.join(host.host());
    // Takes the join notice out of the host's stream, as the echo loop expects only Data.
    host.expect<relay::Joined>();
    return {std::move(joiner), std::move(host)};
}

Echo::Echo(RawPeer joiner, RawPeer host) : joiner_(std::move(joiner)), host_(support::checked(fork(), "fork"))
{
    // Only the child sees 0, and it doesn't return from here.
    if (host_ == 0)
        echoUntilKilled(host);
}

Echo::~Echo()
{
    kill(host_, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(host_, nullptr, 0);
}

double Echo::roundTripMicroseconds()
{
    static const core::Bytes bet(40);
    const auto start = std::chrono::steady_clock::now();
    joiner_.ask<relay::Data>(relay::Data{relay::HostPeer, bet});
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
