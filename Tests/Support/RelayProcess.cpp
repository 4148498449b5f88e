/*
 * Runs the relay as a child process and takes its port from its own log, so that a later restart
 * comes back at the same address.
 */
#include "Tests/Support/RelayProcess.h"

#include "Tests/Support/Eventually.h"

#include <csignal>

namespace support {

RelayProcess::RelayProcess(std::uint16_t port, std::string host) : host_(std::move(host)), port_(port)
{
    restart();
}

void RelayProcess::kill()
{
    process_->signal(SIGKILL);
    process_->wait();
}

void RelayProcess::restart()
{
    process_.emplace(std::vector<std::string>{RELAY_PROGRAM, "--listen", address()});

    // A log that ends in a newline holds no half-written line, so the port can't be read with
    // digits missing.
    const bool spoke = eventually([this] { return log().ends_with('\n'); });
    const std::string announcement = "listening on " + host_ + ':';
    const std::size_t position = log().find(announcement);
    if (!spoke || position == std::string::npos)
        throw std::runtime_error("the relay didn't start: " + log());
    // A start with port 0 stores the number that the relay announced, and the next restart() asks
    // for that number.
    port_ = static_cast<std::uint16_t>(std::stoi(log().substr(position + announcement.size())));
}

} // namespace support
