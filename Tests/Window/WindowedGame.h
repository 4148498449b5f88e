#pragma once

#include "Tests/Scenarios/Device.h"
#include "Tests/Window/VirtualDisplay.h"

/// The real taixiu in a real window, played with real clicks and keys.
/// The game has no channel for tests, so a driver makes the same moves and tells where the controls are.
class WindowedGame {
public:
    /// Returns once the game has signed in at the relay and loaded its ads.
    explicit WindowedGame(const std::string& relay);

    void resize(const std::string& width, const std::string& height);
    void click(const std::string& name);
    void type(const std::string& name, const std::string& text);
    void press(const std::string& key) const { display_.xdotool({"key", key}); }

    /// Clicks a button that leads to a table or a room, and closes the interstitial that comes first.
    void enterBy(const std::string& button);

    /// Throws if the text doesn't come.
    void waitForLog(const std::string& text, int times = 1) const;

    std::filesystem::path folder() const { return folder_.path(); }
    const support::ChildProcess& process() const { return game_; }

private:
    VirtualDisplay display_;
    support::TempFolder folder_;
    Device guide_;
    support::ChildProcess game_;
    std::string window_;
    int interstitials_ = 0;
};
