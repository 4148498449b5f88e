#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace relay {

constexpr std::string_view DefaultAddress = "127.0.0.1:7683";

struct Address {
    std::string host;
    std::uint16_t port = 0;
};

/// Reads "HOST:PORT", where the host is a name or an IPv4 address; empty if the text has another shape.
std::optional<Address> parseAddress(std::string_view text);

} // namespace relay
