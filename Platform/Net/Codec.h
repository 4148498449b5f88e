#pragma once

#include "Platform/Core/Bytes.h"
#include "Platform/Core/Vector3.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

// How values travel. Every decode throws core::MalformedBytes rather than guess.
namespace net {

/// Base of the types that travel as their bytes lie in memory.
struct RawCopy {};

void encode(core::ByteWriter& out, bool value);
void decode(core::ByteReader& in, bool& value);

void encode(core::ByteWriter& out, float value);
void decode(core::ByteReader& in, float& value);

void encode(core::ByteWriter& out, const core::Vector3& value);
void decode(core::ByteReader& in, core::Vector3& value);

/// Compact: one byte for small numbers of either sign, five at most.
void encode(core::ByteWriter& out, std::int32_t value);
void decode(core::ByteReader& in, std::int32_t& value);

template <class T>
concept Enumeration = std::is_enum_v<T> && sizeof(T) == sizeof(std::uint32_t);

template <Enumeration T>
void encode(core::ByteWriter& out, T value)
{
    out.number(static_cast<std::uint32_t>(value));
}

/// The value may be one that has no name.
template <Enumeration T>
void decode(core::ByteReader& in, T& value)
{
    value = static_cast<T>(in.number<std::uint32_t>());
}

template <std::derived_from<RawCopy> T>
void encode(core::ByteWriter& out, const T& value)
{
    out.raw(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
}

template <std::derived_from<RawCopy> T>
void decode(core::ByteReader& in, T& value)
{
    std::array<std::uint8_t, sizeof(T)> bytes{};
    std::copy_n(in.raw(bytes.size()).begin(), bytes.size(), bytes.begin());
    value = std::bit_cast<T>(bytes);
}

template <class... Values>
core::Bytes encoded(const Values&... values)
{
    core::ByteWriter out;
    (encode(out, values), ...);
    return out.bytes();
}

} // namespace net
