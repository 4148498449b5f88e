/*
 * Signs this device in and spells out its player id, which is read from the token that the session
 * keeps.
 */
#include "Platform/Services/SignIn.h"

#include "Platform/Services/Private/Session.h"

namespace services {

core::Answer<> initialize()
{
    // Called only for the std::logic_error it throws when there is no Runtime.
    Session::live();
    core::Answer<> started;
    started.succeed();
    return started;
}

core::Answer<> signInAnonymously()
{
    return Session::live().ask<relay::SignedIn>(
        [](const relay::Token&) { return relay::SignIn{}; },
        [](const relay::SignedIn&, const RelayAddress&) { return std::monostate(); });
}

std::string playerId()
{
    const std::optional<relay::Token>& token = Session::live().token();
    if (!token)
        return {};

    constexpr std::string_view Digits = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 175 becomes "af".
    for (const std::uint8_t byte : token->player)
        id += {Digits[byte / 16], Digits[byte % 16]};
    return id;
}

} // namespace services
