#include "Platform/Core/Log.h"

#include <iostream>
#include <string>

namespace core {

void log(std::string_view line)
{
    // One write, so that the lines of two games in one terminal don't mix.
    std::cerr << std::string(line) + '\n';
}

void logError(std::string_view line)
{
    log("error: " + std::string(line));
}

} // namespace core
