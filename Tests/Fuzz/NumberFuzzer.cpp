#include "Platform/Core/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <vector>

// Whatever reads as a number is finite, and the text that is shown for it reads back close to it.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const std::vector<core::Culture> cultures{
        {",", ".", "-"}, {".", ",", "-"}, {"\u202F", ",", "\u2212"}};
    for (const core::Culture& culture : cultures) {
        const std::optional<float> number = core::readNumber({data, size}, culture);
        if (!number)
            continue;
        const std::optional<float> again = core::readNumber(core::groupedText(*number, culture), culture);
        const double rounding = 0.0051 + 1e-6 * std::abs(*number); // two decimals, seven digits
        if (!std::isfinite(*number) || !again || std::abs(*again - *number) > rounding)
            std::abort();
    }
    return 0;
}
