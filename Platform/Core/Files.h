#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Where the application keeps what must outlast a run.
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

/// False only if the file is known to be missing: one that can't be looked at may well be there.
bool fileExists(const std::filesystem::path& file);

/// Throws FileError.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step: after a crash it holds the old content or the new, never a mix.
/// Creates its folder if need be. Throws FileError and leaves the old file as it was.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// Copies the file to the first free name of "<file>.<label>-1", "-2", … and returns that name.
/// Throws FileError.
std::filesystem::path keepCopy(const std::filesystem::path& file, std::string_view label);

} // namespace core
