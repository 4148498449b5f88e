/*
 * Packs a name into the fixed block and reads it back without relying on the length it claims.
 */
#include "Scripts/Multiplayer/NetworkString.h"

#include "Platform/Core/Text.h"

NetworkString::NetworkString(std::string_view text)
{
    // Capacity is 4096 - 2 - 1 = 4093 bytes, so the block's last byte stays zero.
    const std::string_view fitting = core::wholeCharacters(text, Capacity);
    core::ByteWriter out;
    out.number(static_cast<std::uint16_t>(fitting.size())).raw(core::Bytes(fitting.begin(), fitting.end()));
    std::copy(out.bytes().begin(), out.bytes().end(), _info.begin());
}

std::string NetworkString::ToString() const
{
    core::ByteReader in(_info);
    const std::size_t length = in.number<std::uint16_t>();
    // A claimed length of 5000 reads 4093 bytes.
    const core::ByteView bytes = in.raw(std::min(length, Capacity));
    // A length that can't be true says nothing; the text then ends at its zero.
    const auto end = length <= Capacity ? bytes.end() : std::find(bytes.begin(), bytes.end(), 0);
    return core::repairedUtf8(std::string(bytes.begin(), end));
}
