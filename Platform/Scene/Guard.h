#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace scene {

/// Thrown by a component of the first scene as it starts, it leaves Stage::open before the window is shown.
struct LaunchFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs a piece of the game. What it throws is logged as "uncaught in <what>: …", and the game goes on.
/// Only a LaunchFailure passes.
void guarded(std::string_view what, const std::function<void()>& action);

} // namespace scene
