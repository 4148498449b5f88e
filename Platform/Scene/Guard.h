#pragma once

#include <functional>
#include <string_view>

namespace scene {

/// Runs a piece of the game. What it throws is logged as "uncaught in <what>: …", and the game goes on.
void guarded(std::string_view what, const std::function<void()>& action);

} // namespace scene
