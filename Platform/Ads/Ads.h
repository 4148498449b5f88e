#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The advertising SDK. It serves the house ads that ship with the game, so it works offline.
// Every result and event arrives on the main thread, and never inside the call that asked for it.
namespace ads {

/// Lets the first scene carry the layer on which ads are drawn.
void registerScripts();

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

/// House ads earn nothing, so a test device is served the same as any other.
void setRequestConfiguration(const RequestConfiguration& configuration);

void initialize(std::function<void()> onComplete);

/// What a load asks for. House ads are not targeted, so there is nothing to say.
struct Request {};

/// What can happen to any ad. Assign the handlers that you want.
struct Events {
    std::function<void(std::int64_t amount, const std::string& currency)> paid = [](auto, const auto&) {};
    std::function<void()> impressionRecorded = [] {};
    std::function<void()> clicked = [] {};
    std::function<void()> fullScreenOpened = [] {};
    std::function<void()> fullScreenClosed = [] {};
};

/// Switches with which tests make the SDK misbehave.
struct Faults {
    bool initialization = false; ///< it never completes
    bool loads = false;
    bool shows = false;
};
Faults& faults();

} // namespace ads
