/*
 * Splits the text at its first colon and takes it only if both halves hold up to the last
 * character; nothing is resolved here.
 */
#include "Relay/Protocol/Address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace relay {

namespace {

bool belongsInHost(unsigned char c)
{
    return std::isalnum(c) || c == '.' || c == '-' || c == '_';
}

} // namespace

std::optional<Address> parseAddress(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;

    Address address{.host = std::string(text.substr(0, colon))};
    if (address.host.empty() || !std::ranges::all_of(address.host, belongsInHost))
        return std::nullopt;

    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    // Parsing stops at the first character that is no digit, so "7683x" fails on `stop`, while
    // "70000" or an empty port fails on `error`.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return address;
}

} // namespace relay
