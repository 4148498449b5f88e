#pragma once

#include "Tests/Support/ChildProcess.h"

/// An X server of 1920 × 1080 with no monitor, and a mouse and keyboard for it. Needs Xvfb and xdotool.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// What a program needs to open its window here.
    support::ChildProcess::Environment environment() const;

    /// Runs xdotool and returns the first line that it prints. Throws if it fails.
    std::string xdotool(std::vector<std::string> arguments) const;

    /// False as soon as a window has drawn anything.
    bool isBlank() const;

private:
    support::TempFolder folder_;
    support::ChildProcess server_;
    std::string name_;
};
