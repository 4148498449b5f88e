/*
 * Turns values into bytes and back, each decode reading just what its encode wrote. Floats travel
 * as their 32-bit pattern, while integers are folded so that small ones of either sign take few
 * bytes, with the length in the first.
 */
#include "Platform/Net/Codec.h"

namespace net {
namespace {

// The low three bits of a compact integer's first byte say how many bytes it has.
constexpr unsigned LengthBits = 3;
constexpr unsigned LengthMask = (1U << LengthBits) - 1;
constexpr std::uint8_t FullLength = 5;

} // namespace

void encode(core::ByteWriter& out, bool value)
{
    out.number<std::uint8_t>(value ? 1 : 0);
}

void decode(core::ByteReader& in, bool& value)
{
    value = in.number<std::uint8_t>() != 0;
}

void encode(core::ByteWriter& out, float value)
{
    out.number(std::bit_cast<std::uint32_t>(value));
}

void decode(core::ByteReader& in, float& value)
{
    value = std::bit_cast<float>(in.number<std::uint32_t>());
}

void encode(core::ByteWriter& out, const core::Vector3& value)
{
    for (const float angle : {value.x, value.y, value.z})
        encode(out, angle);
}

void decode(core::ByteReader& in, core::Vector3& value)
{
    for (float* angle : {&value.x, &value.y, &value.z})
        decode(in, *angle);
}

void encode(core::ByteWriter& out, std::int32_t value)
{
    // 0, -1, 1, -2, 2, … become 0, 1, 2, 3, 4, …
    const auto doubled = static_cast<std::uint32_t>(value) << 1;
    // For -2, doubled is 0xFFFFFFFC and its complement 3.
    const std::uint32_t zigzag = value < 0 ? ~doubled : doubled;

    // 15 gives zigzag 30, which is 5 bits plus 3, so one byte; 16 gives 32 and needs two.
    const auto bits = static_cast<unsigned>(std::bit_width(zigzag)) + LengthBits;
    const unsigned length = (bits + 7) / 8;
    // From 30 bits on, zigzag no longer fits beside the length in 32 bits, so it follows whole.
    if (length == FullLength) {
        out.number(FullLength).number(zigzag);
        return;
    }
    const std::uint32_t packed = zigzag << LengthBits | length;
    for (unsigned i = 0; i < length; ++i)
        out.number(static_cast<std::uint8_t>(packed >> (8 * i)));
}

void decode(core::ByteReader& in, std::int32_t& value)
{
    std::uint32_t packed = in.number<std::uint8_t>();
    const unsigned length = packed & LengthMask;
    std::uint32_t zigzag = 0;
    // Compares the whole byte: 13 has the same low bits as 5, but is refused below.
    if (packed == FullLength) {
        zigzag = in.number<std::uint32_t>();
    } else if (length >= 1 && length < FullLength) {
        for (unsigned i = 1; i < length; ++i)
            packed |= std::uint32_t{in.number<std::uint8_t>()} << (8 * i);
        zigzag = packed >> LengthBits;
    } else {
        throw core::MalformedBytes("an integer has an impossible length");
    }
    // Odd means negative: 3 becomes ~1, which is -2.
    value = static_cast<std::int32_t>(zigzag % 2 == 1 ? ~(zigzag >> 1) : zigzag >> 1);
}

} // namespace net
