#pragma once

#include "Platform/Services/RelayAddress.h"

#include <filesystem>
#include <stdexcept>

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path screenshotFolder;
    services::RelayAddress relay;
};

struct BadOption : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Needs no display. Throws BadOption; for --help and --version it prints and ends the process.
Options readOptions(int argc, char** argv);
