#include "Platform/Core/NumberText.h"

#include <cmath>
#include <cstdlib>

// Whatever reads as a number is finite, and the text that is shown for it reads back as the same text.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const core::Culture cultures[] = {{",", ".", "-"}, {".", ",", "-"}, {"\u202F", ",", "\u2212"}};
    for (const core::Culture& culture : cultures) {
        const std::optional<float> number = core::readNumber({data, size}, culture);
        if (!number)
            continue;
        const std::string shown = core::groupedText(*number, culture);
        const std::optional<float> again = core::readNumber(shown, culture);
        if (!std::isfinite(*number) || !again || core::groupedText(*again, culture) != shown)
            std::abort();
    }
    return 0;
}
