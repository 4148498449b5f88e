#pragma once

#include "Platform/Net/Codec.h"

#include <array>
#include <string>
#include <string_view>

/// A player's name as it travels: always 4096 bytes. A 16-bit length, the UTF-8 text, then at least one zero.
class NetworkString : public net::RawCopy {
public:
    static constexpr std::size_t Size = 4096;
    static constexpr std::size_t Capacity = Size - sizeof(std::uint16_t) - 1;

    NetworkString() = default;

    /// A longer text is cut at the last whole character that fits.
    explicit NetworkString(std::string_view text);

    /// Always valid UTF-8 within the capacity, whatever bytes a peer has sent.
    std::string ToString() const;

    void NetworkSerialize(core::ByteWriter& serializer) const { net::encode(serializer, *this); }
    void NetworkSerialize(core::ByteReader& serializer) { net::decode(serializer, *this); }

    bool operator==(const NetworkString& other) const { return _info == other._info; }

private:
    std::array<std::uint8_t, Size> _info{};
};

static_assert(sizeof(NetworkString) == NetworkString::Size);
