#include "Relay/Log.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace relay {

void writeLog(const std::string& line)
{
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> stamp = {};
    std::strftime(stamp.data(), stamp.size(), "%FT%TZ", std::gmtime(&now));
    std::fprintf(stderr, "%s %s\n", stamp.data(), line.c_str());
}

} // namespace relay
