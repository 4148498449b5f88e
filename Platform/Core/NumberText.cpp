/*
 * Converts numbers to a culture's text and back. Writing spells the value out as exact decimal
 * digits, rounds those digits and then adds sign, separators and decimals. Reading goes through
 * the text once with a Scanner, collects the digits without separators and leaves the conversion
 * to strtof.
 */
#include "Platform/Core/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

constexpr std::size_t SignificantDigits = 7;
constexpr std::size_t GroupedDecimals = 2;
constexpr std::size_t AllDecimals = 149; // enough to write the smallest float exactly

/// A number as decimal digits, so that rounding sees a half as a half.
struct Decimal {
    bool negative = false;
    std::string digits; // begins with a spare zero for a carry to land in
    // Counts the spare zero too: 12.5 has the digits 0125 and then zeros, with three before the
    // point.
    std::size_t integerDigits = 0;

    /// Keeps the first `count` digits, rounding halves away from zero; the others become zeros.
    void roundAt(std::size_t count)
    {
        if (count >= digits.size())
            return;
        bool carry = digits[count] >= '5';
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(count), digits.end(), '0');
        // Rounding 0995 at 3 clears the 5, turns both nines to zero and ends in the spare zero:
        // 1000. That zero stops the loop before it runs off the front.
        while (carry) {
            char& digit = digits[--count];
            carry = digit == '9';
            digit = carry ? '0' : static_cast<char>(digit + 1);
        }
    }
};

/// Exact for every finite float and every 32-bit integer.
Decimal exactly(double value)
{
    // The largest float has 39 integer digits, so 64 leaves room for them and the point.
    std::array<char, 64 + AllDecimals> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), std::abs(value),
                                       std::chars_format::fixed, static_cast<int>(AllDecimals));
    std::string digits = '0' + std::string(buffer.begin(), written.ptr);
    // Searched with the spare zero already in front, so the position is the count of integer
    // digits including it.
    const std::size_t point = digits.find('.');
    digits.erase(point, 1);
    return {value < 0, digits, point};
}

std::string write(const Decimal& number, std::string_view thousands, const Culture& culture)
{
    const std::string& digits = number.digits;
    const std::size_t first = digits.find_first_not_of('0');
    // Decided before the sign is written, so -0.001 at two decimals gives 0 and not -0.
    if (first == std::string::npos)
        return "0";

    std::string text = number.negative ? culture.minus : "";
    // Skips leading zeros but starts no later than the last integer digit, so 0.5 keeps its zero.
    for (std::size_t i = std::min(first, number.integerDigits - 1); i < number.integerDigits; ++i) {
        text += digits[i];
        const std::size_t left = number.integerDigits - 1 - i;
        // In 1234567 six digits are left after the 1 and three after the 4, which gives 1,234,567.
        if (left > 0 && left % 3 == 0)
            text += thousands;
    }
    // Cuts trailing zeros. The decimal separator is written only if a nonzero decimal remains.
    const std::size_t end = digits.find_last_not_of('0') + 1;
    if (end > number.integerDigits)
        text += culture.decimal + digits.substr(number.integerDigits, end - number.integerDigits);
    return text;
}

std::string write(float value, std::size_t decimals, std::string_view thousands, const Culture& culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return (value < 0 ? culture.minus : "") + "∞";

    Decimal number = exactly(value);
    // Zero has no first nonzero digit: npos plus 7 would wrap round to 6. For other values this
    // step turns 16777216 into 16777220.
    if (value != 0)
        number.roundAt(number.digits.find_first_not_of('0') + SignificantDigits);
    number.roundAt(number.integerDigits + decimals);
    return write(number, thousands, culture);
}

/// Takes the pieces of a number off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : left_(text) {}

    bool take(std::string_view piece)
    {
        // An empty piece would match without moving on, and the loop over separators in
        // readNumber() would never end.
        const bool found = !piece.empty() && left_.starts_with(piece);
        if (found)
            left_.remove_prefix(piece.size());
        return found;
    }

    /// True if the sign is a minus.
    bool takeSign(const Culture& culture) { return !take("+") && (take("-") || take(culture.minus)); }

    std::string_view takeDigits() { return takeAnyOf("0123456789"); }
    void skipSpace() { takeAnyOf(" \t\n\v\f\r"); }
    bool atEnd() const { return left_.empty(); }

private:
    std::string_view takeAnyOf(std::string_view characters)
    {
        const std::string_view taken = left_.substr(0, left_.find_first_not_of(characters));
        left_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view left_;
};

} // namespace

const Culture& Culture::system()
{
    // Read once, so a later change of the system locale has no effect on this run.
    static const Culture culture{QLocale::system().groupSeparator().toStdString(),
                                 QLocale::system().decimalPoint().toStdString(),
                                 QLocale::system().negativeSign().toStdString()};
    return culture;
}

std::string groupedText(float value, const Culture& culture)
{
    return write(value, GroupedDecimals, culture.thousands, culture);
}

std::string groupedText(std::int32_t value, const Culture& culture)
{
    // A double holds every 32-bit integer exactly, so no rounding is needed.
    return write(exactly(value), culture.thousands, culture);
}

std::string wholeText(float value, const Culture& culture)
{
    const std::string text = write(value, 0, culture.thousands, culture);
    // Also covers values that round to zero, such as 0.4.
    return text == "0" ? "" : text;
}

std::string plainText(float value, const Culture& culture)
{
    return write(value, AllDecimals, "", culture);
}

std::optional<float> readNumber(std::string_view text, const Culture& culture)
{
    Scanner scanner(text);
    scanner.skipSpace();
    const bool negative = scanner.takeSign(culture);

    std::string digits(scanner.takeDigits());
    // A separator counts only once a digit has been read, but the groups are not measured: 1,2,,3
    // reads as 123.
    while (!digits.empty() && scanner.take(culture.thousands))
        digits += scanner.takeDigits();
    const std::string_view fraction = scanner.take(culture.decimal) ? scanner.takeDigits() : "";
    digits += fraction;
    // Digits on one side of the decimal separator are enough, so .5 and 5. both pass.
    if (digits.empty())
        return std::nullopt;

    std::int64_t exponent = 0;
    if (scanner.take("e") || scanner.take("E")) {
        const bool shrinks = scanner.takeSign(culture);
        const std::string_view power = scanner.takeDigits();
        if (power.empty())
            return std::nullopt;
        // std::from_chars leaves the variable alone when the number does not fit.
        std::int32_t size = INT32_MAX; // stays so when the digits say even more
        std::from_chars(power.begin(), power.end(), size);
        exponent = shrinks ? -size : size;
    }
    scanner.skipSpace();
    if (!scanner.atEnd())
        return std::nullopt;

    // Written with no decimal point, the number means the same to strtof under every C locale.
    const std::string neutral = digits + 'e' + std::to_string(exponent - std::ssize(fraction));
    // 1.25e3 arrives here as 125e1: the exponent 3 less two fraction digits.
    const float size = std::strtof(neutral.c_str(), nullptr);
    // Too large a number comes back infinite and is refused. One too small for a float comes back
    // as zero and is accepted.
    if (!std::isfinite(size))
        return std::nullopt;
    return negative ? -size : size;
}

} // namespace core
