#pragma once

#include "Tests/Support/TempFolder.h"

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

/// A running program that is spoken to in lines. It is killed with this object, or if the test crashes.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    /// `command` is the program and its arguments; `environment` is laid over this process's own.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }

    /// A line for a program that has ended is lost.
    void writeLine(const std::string& line) const;
    void closeInput() const;

    /// The next line of standard output; empty at its end. Throws if the program stays silent for minutes.
    std::optional<std::string> readLine();

    /// All that it has written to standard error so far.
    std::string log() const;

    void signal(int number);
    bool isRunning();

    /// Waits for the end, and gives the exit code, or 128 plus the number of the signal that ended it.
    /// Throws if the program doesn't end.
    int wait();

private:
    std::filesystem::path logFile() const { return folder_.path() / "log"; }

    TempFolder folder_;
    pid_t id_ = 0;
    int socket_ = -1; ///< the other end is its standard input and output
    std::string unread_;
    std::optional<int> exitCode_;
};

} // namespace support
