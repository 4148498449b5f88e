#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Only a failing test waits this long, so it can be generous to a busy machine.
constexpr std::chrono::seconds Patience{30};

/// Tries the condition until it holds; false if it still doesn't after `patience`.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition, std::chrono::milliseconds patience = Patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace support
