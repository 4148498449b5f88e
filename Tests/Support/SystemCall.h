#pragma once

#include <cerrno>
#include <system_error>

namespace support {

/// Passes on the result of a system call, or throws std::system_error if it failed.
template <class Result>
Result checked(Result result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

} // namespace support
