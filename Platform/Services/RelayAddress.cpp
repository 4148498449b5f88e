/*
 * Reads relay addresses with the protocol's own parser, but also turns down port 0, which no
 * client can connect to.
 */
#include "Platform/Services/RelayAddress.h"

#include "Relay/Protocol/Address.h"

namespace services {

const std::string_view DefaultRelay = relay::DefaultAddress;

std::optional<RelayAddress> parseRelayAddress(std::string_view text)
{
    const std::optional<relay::Address> address = relay::parseAddress(text);
    if (!address || address->port == 0)
        return std::nullopt;
    return RelayAddress{address->host, address->port};
}

} // namespace services
