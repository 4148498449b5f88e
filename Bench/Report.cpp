/*
 * Prints each figure as a row of padded columns and remembers whether a target was missed. A
 * missing floor leaves its column blank, and a figure without a target has no say in allMet().
 */
#include "Bench/Report.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench {

namespace {

std::string cell(const char* label, std::optional<double> value, const std::string& unit)
{
    std::ostringstream text;
    // The precision counts significant digits: 12.345 prints as 12.3, while 1234.5 would become
    // 1.23e+03 with only three.
    if (value)
        text << label << std::setprecision(*value < 1000 ? 3 : 6) << *value << ' ' << unit;
    return text.str();
}

} // namespace

void Report::add(const Figure& figure)
{
    std::cout << "  " << std::left << std::setw(48) << figure.what;
    std::cout << std::setw(14) << cell("", figure.value, figure.unit);
    std::cout << std::setw(18) << cell("floor ", figure.floor, figure.unit);
    if (figure.target) {
        const bool met = figure.value <= *figure.target;
        allMet_ = allMet_ && met;
        std::cout << std::setw(20) << cell("target ", figure.target, figure.unit) << (met ? "met" : "MISSED");
    }
    // Flushes, so that each row shows while the next benchmark is still running.
    std::cout << std::endl;
}

} // namespace bench
