#pragma once

#include <sys/resource.h>

namespace relay {

/// Raises the soft limit to the hard one: every connection is a descriptor, and the usual limit is only 1024.
inline void allowAllDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace relay
