#pragma once

#include <string>

namespace relay {

/// Writes the line to standard error, after the time in UTC. It never waits for the log's reader: while that
/// is behind, lines are dropped and counted.
void writeLog(const std::string& line);

/// Writes what the log still owes, and how many lines it has dropped. False if its reader is still behind.
bool catchUpLog();

} // namespace relay
