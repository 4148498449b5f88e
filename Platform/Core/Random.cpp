/*
 * Draws from one engine, seeded at the first call; the range must not be empty.
 */
#include "Platform/Core/Random.h"

#include <random>

namespace core {

int randomIn(Range range)
{
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(range.first, range.end - 1)(engine);
}

} // namespace core
