#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// How a culture writes numbers.
struct Culture {
    std::string thousands;
    std::string decimal;
    std::string minus;

    static const Culture& system();
};

// A float is rounded to 7 significant digits first and then to the decimals shown, halves away from zero.
// What rounds to zero has no minus sign.

/// Grouped in thousands, with at most two decimals: 1,234.5
std::string groupedText(float value, const Culture& culture = Culture::system());

/// Grouped in thousands, every digit exact: 123,456,789
std::string groupedText(std::int32_t value, const Culture& culture = Culture::system());

/// Grouped in thousands, with no decimals. Zero is the empty text.
std::string wholeText(float value, const Culture& culture = Culture::system());

/// Not grouped: 100000
std::string plainText(float value, const Culture& culture = Culture::system());

/// Accepts white space around the number, a leading sign, the thousands separator anywhere after the first
/// integer digit, the decimal separator and an exponent. Nothing else, and nothing beyond a float's range.
std::optional<float> readNumber(std::string_view text, const Culture& culture = Culture::system());

} // namespace core
