#pragma once

#include <string>

namespace relay {

/// Writes the line to standard error, after the time in UTC.
void writeLog(const std::string& line);

} // namespace relay
