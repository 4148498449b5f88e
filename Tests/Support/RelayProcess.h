#pragma once

#include "Tests/Support/ChildProcess.h"

#include <cstdint>

namespace support {

/// A real taixiu-relay, which is listening once the constructor returns. Port 0 picks a free one.
class RelayProcess {
public:
    explicit RelayProcess(std::uint16_t port = 0, std::string host = "127.0.0.1");

    std::uint16_t port() const { return port_; }
    /// "HOST:PORT", as the game's --relay takes it.
    std::string address() const { return host_ + ':' + std::to_string(port_); }

    ChildProcess& process() { return *process_; }
    std::string log() const { return process_->log(); }

    /// Ends it as a crash would.
    void kill();
    /// Starts a new relay at the same address, killing the old one if it still runs.
    void restart();

private:
    std::string host_;
    std::uint16_t port_;
    std::optional<ChildProcess> process_;
};

} // namespace support
