#pragma once

#include <asio/ip/address_v4.hpp>

#include <future>
#include <string>

namespace services {

/// Finds the host's IPv4 address, or fails with std::system_error. Dropping the future never waits.
std::future<asio::ip::address_v4> lookUp(const std::string& host);

} // namespace services
