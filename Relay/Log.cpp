#include "Relay/Log.h"

#include <array>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace relay {

namespace {

std::string unwritten; // what standard error has not taken of the last line
std::size_t droppedLines = 0;

std::string stamped(const std::string& line)
{
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> stamp = {};
    std::strftime(stamp.data(), stamp.size(), "%FT%TZ ", std::gmtime(&now));
    return stamp.data() + line + '\n';
}

/// True once nothing is left.
bool writeWithoutWaiting()
{
    if (unwritten.empty())
        return true;

    // Only for this one call: the flag is shared with whoever else writes there, such as a shell.
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
    const ssize_t written = write(STDERR_FILENO, unwritten.data(), unwritten.size());
    fcntl(STDERR_FILENO, F_SETFL, flags);

    if (written > 0)
        unwritten.erase(0, written);
    return unwritten.empty();
}

} // namespace

void writeLog(const std::string& line)
{
    if (!catchUpLog()) {
        ++droppedLines;
        return;
    }
    unwritten = stamped(line);
    writeWithoutWaiting();
}

bool catchUpLog()
{
    if (writeWithoutWaiting() && droppedLines > 0) {
        unwritten = stamped("the log was not being read; lines dropped: " +
                            std::to_string(std::exchange(droppedLines, 0)));
        writeWithoutWaiting();
    }
    return unwritten.empty();
}

} // namespace relay
