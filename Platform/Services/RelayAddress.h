#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Where a relay listens unless it is told otherwise.
extern const std::string_view DefaultRelay;

struct RelayAddress {
    std::string host; ///< a name or an IPv4 address
    std::uint16_t port = 0;
};

/// Reads "HOST:PORT"; empty if the text has another shape. The name is not looked up.
std::optional<RelayAddress> parseRelayAddress(std::string_view text);

} // namespace services
