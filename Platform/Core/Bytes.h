#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace core {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct MalformedBytes : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Builds a message. Numbers go low byte first.
class ByteWriter {
public:
    template <std::unsigned_integral T>
    ByteWriter& number(T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    ByteWriter& raw(ByteView bytes);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// The one way to read bytes from outside. Every read throws MalformedBytes rather than pass the end.
/// The bytes must outlive the reader and the views that it returns.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : left_(bytes) {}

    template <std::unsigned_integral T>
    T number()
    {
        const ByteView bytes = raw(sizeof(T));
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(T{bytes[i]} << (8 * i));
        return value;
    }

    ByteView raw(std::size_t count);
    ByteView rest() { return raw(left_.size()); }

    bool atEnd() const { return left_.empty(); }
    void expectEnd() const;

private:
    ByteView left_;
};

} // namespace core
