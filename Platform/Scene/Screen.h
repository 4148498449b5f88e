#pragma once

#include <filesystem>

namespace scene {

enum class Key { Space };

/// True in the one frame in which the key went down. A key that a text field takes does not count.
bool keyWentDown(Key key);

/// Saves what the window shows as a PNG, creating the folder if need be. Throws core::FileError.
void captureScreen(const std::filesystem::path& file);

} // namespace scene
