#pragma once

#include <string_view>

namespace core {

/// Writes one line to the debug log, which is standard error.
void log(std::string_view line);

/// The same, marked with "error: ".
void logError(std::string_view line);

} // namespace core
