/*
 * Reads the command line and runs the relay until SIGINT or SIGTERM. Help and version are answered
 * at once; otherwise the address, given or default, is parsed and passed to serve, which blocks in
 * the io_context. Wrong usage exits with 2, and an exception from anywhere below with
 * EXIT_FAILURE, so a script can tell them apart.
 */
#include "Relay/Descriptors.h"
#include "Relay/Log.h"
#include "Relay/Protocol/Address.h"
#include "Relay/Server.h"

#include <asio/signal_set.hpp>

#include <iostream>

namespace {

using asio::ip::tcp;

constexpr int UsageError = 2;

void printUsage(std::ostream& out)
{
    out << "Usage: taixiu-relay [--listen ADDRESS:PORT]\n"
           "Signs Tài Xỉu players in and carries the messages of their rooms.\n\n"
           "  --listen ADDRESS:PORT  the IPv4 address and port to serve on (default "
        << relay::DefaultAddress
        << ");\n"
           "                         0.0.0.0 serves other machines too, port 0 picks a free port\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

std::optional<tcp::endpoint> parseEndpoint(std::string_view text)
{
    const std::optional<relay::Address> address = relay::parseAddress(text);
    if (!address)
        return std::nullopt;
    asio::error_code error;
    // Takes a dotted IPv4 address only. A host name or an IPv6 address sets the error, and the
    // caller gets nullopt instead of an exception.
    const auto ip = asio::ip::make_address_v4(address->host, error);
    return error ? std::nullopt : std::optional(tcp::endpoint(ip, address->port));
}

void serve(const tcp::endpoint& endpoint)
{
    relay::allowAllDescriptors();
    std::signal(SIGPIPE, SIG_IGN); // A log reader that goes away must not end the rooms.

    // The hint tells asio that a single thread runs this context.
    asio::io_context io(ASIO_CONCURRENCY_HINT_1);
    asio::signal_set stopSignals(io, SIGINT, SIGTERM);
    // Stopping makes run return, so serve logs its last line and destroys the server in the normal
    // way.
    stopSignals.async_wait([&io](asio::error_code, int) { io.stop(); });

    relay::Server server(io, endpoint);
    // Asked of the socket, since with port 0 the system has only now picked the real one.
    const tcp::endpoint bound = server.address();
    relay::writeLog("listening on " + bound.address().to_string() + ':' + std::to_string(bound.port()));
    io.run();
    relay::writeLog("stopped");
}

} // namespace

int main(int argc, char** argv)
try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string_view listen = relay::DefaultAddress;

    if (arguments.size() == 1 && arguments[0] == "--help") {
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "taixiu-relay " TAIXIU_VERSION "\n";
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 2 && arguments[0] == "--listen") {
        // Only a lone --listen with its value gets here; a missing value or an extra argument ends
        // in the usage text.
        listen = arguments[1];
    } else if (!arguments.empty()) {
        printUsage(std::cerr);
        return UsageError;
    }

    const std::optional<tcp::endpoint> endpoint = parseEndpoint(listen);
    if (!endpoint) {
        std::cerr << "taixiu-relay: \"" << listen << "\" is not an IPv4 address and a port\n";
        return UsageError;
    }
    serve(*endpoint);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "taixiu-relay: " << error.what() << '\n';
    return EXIT_FAILURE;
}
