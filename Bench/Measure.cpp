/*
 * Reads the memory and processor time of a process from the Linux kernel, and picks percentiles
 * out of samples. Failed reads throw, as a zero would pass for an excellent result.
 */
#include "Bench/Measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {
namespace {

double memoryKiB(pid_t process, const std::string& row)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        // The row's name is one word, colon included, and the number is the next: "VmRSS: 2048 kB"
        // gives 2048.
        if (word == row && status >> word)
            return std::stod(word);
    }
    throw std::runtime_error("can't read the memory of a process");
}

} // namespace

double cpuSeconds(pid_t process)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("can't read the processor time of a process");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double residentMemoryKiB(pid_t process)
{
    return memoryKiB(process, "VmRSS:");
}

double peakMemoryKiB(pid_t process)
{
    return memoryKiB(process, "VmHWM:");
}

double percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    // The rank is rounded down, so the result is a real sample: for 500 samples and 99%, 499 * 99
    // / 100 = 494.01 picks index 494.
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

} // namespace bench
