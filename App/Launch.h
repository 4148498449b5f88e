#pragma once

#include "App/Game.h"

#include <functional>

/// Reads the options, claims the data folder, opens the game and hands it to `play`.
/// Returns the exit code; what stops it from starting is explained on standard error.
int launch(int argc, char** argv, const std::function<void(Game&)>& play);
