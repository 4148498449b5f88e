/*
 * Runs an action and logs a std::exception that escapes it; LaunchFailure is one too, so its
 * handler has to come first.
 */
#include "Platform/Scene/Guard.h"

#include "Platform/Core/Log.h"

#include <string>

namespace scene {

void guarded(std::string_view what, const std::function<void()>& action)
{
    try {
        action();
    } catch (const LaunchFailure&) {
        throw;
    } catch (const std::exception& error) {
        core::logError("uncaught in " + std::string(what) + ": " + error.what());
    }
}

} // namespace scene
