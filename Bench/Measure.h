#pragma once

#include <sys/types.h>
#include <vector>

namespace bench {

/// The processor time that the process has used so far, in its own code and in the kernel.
double cpuSeconds(pid_t process);

double residentMemoryKiB(pid_t process);

/// The most memory that the process has had resident at once.
double peakMemoryKiB(pid_t process);

/// The value that `percent` of the samples don't exceed. There must be a sample.
double percentile(std::vector<double> samples, double percent);

} // namespace bench
