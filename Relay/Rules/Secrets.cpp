/*
 * Draws random bytes and codes, compares keys and signs player ids, all through libsodium.
 * Whatever needs randomness starts the library first, and a TokenIssuer gets its secret that way,
 * so signing needs no start of its own.
 */
#include "Relay/Rules/Secrets.h"

#include <sodium.h>

namespace relay {

// libsodium gets bare pointers and assumes these sizes, so a mismatch would overrun an array.
static_assert(sizeof(Key) == crypto_auth_KEYBYTES && sizeof(Token::signature) == crypto_auth_BYTES);

namespace {

constexpr std::string_view CodeAlphabet = "34679ACDEFGHJKLMNPQRTUVWXY";

void requireSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

} // namespace

void fillRandomly(std::span<std::uint8_t> bytes)
{
    requireSodium();
    randombytes_buf(bytes.data(), bytes.size());
}

std::string randomCode()
{
    requireSodium();
    std::string code(CodeLength, ' ');
    // A plain remainder would favour some of the 26 characters, as 2^32 is no multiple of 26.
    for (char& c : code)
        c = CodeAlphabet[randombytes_uniform(CodeAlphabet.size())];
    return code;
}

bool sameKey(const Key& a, const Key& b)
{
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

Token TokenIssuer::issue() const
{
    Token token{.player = randomBytes<PlayerId>()};
    crypto_auth(token.signature.data(), token.player.data(), token.player.size(), secret_.data());
    return token;
}

bool TokenIssuer::hasIssued(const Token& token) const
{
    return crypto_auth_verify(token.signature.data(), token.player.data(), token.player.size(),
                              secret_.data()) == 0;
}

} // namespace relay
