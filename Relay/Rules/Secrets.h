#pragma once

#include "Relay/Protocol/Messages.h"

// The relay's whole use of cryptography.
namespace relay {

void fillRandomly(std::span<std::uint8_t> bytes);

template <class ByteArray>
ByteArray randomBytes()
{
    ByteArray bytes;
    fillRandomly(bytes);
    return bytes;
}

/// Capitals and digits, without those that are easily mistaken for another.
std::string randomCode();

/// Takes the same time wherever the keys differ.
bool sameKey(const Key& a, const Key& b);

/// Signs players in. A token carries its own proof, so a sign-in costs the relay no memory.
class TokenIssuer {
public:
    Token issue() const;
    bool hasIssued(const Token& token) const;

private:
    Key secret_ = randomBytes<Key>();
};

} // namespace relay
