/*
 * Sends real input to the game's window and repeats clicks, typing and resizing on guide_, which
 * supplies the coordinates. The two must stay in step, or centreOf() would point at the wrong
 * place. The game's own progress is read from its log.
 */
#include "Tests/Window/WindowedGame.h"

// The game is started with the display's environment and the folder's path, so both members are
// declared before it.
WindowedGame::WindowedGame(const std::string& relay)
    : guide_({.relay = relay}),
      game_({GAME_PROGRAM, "--data-dir", folder(), "--screenshot-folder", folder() / "screenshots", "--relay",
             relay},
            display_.environment())
{
    waitForLog("PlayerID: ");
    waitForLog("Interstitial ad loaded");
    window_ = display_.xdotool({"search", "--sync", "--onlyvisible", "--class", "taixiu"});
    // Typed text and keys are sent without naming a window, so they go to the one with the focus.
    display_.xdotool({"windowfocus", "--sync", window_});
}

void WindowedGame::resize(const std::string& width, const std::string& height)
{
    display_.xdotool({"windowmove", window_, "0", "0", "windowsize", window_, width, height, "sleep", "1"});
    guide_.run("resize " + width + " " + height);
}

void WindowedGame::click(const std::string& name)
{
    // Asked before the guide makes the move, since its tap may change the layout.
    const auto [x, y] = guide_.centreOf(name);
    // With the pause, a click comes after the window has drawn what the one before it brought.
    display_.xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1",
                      "sleep", "0.2"});
    guide_.tap(name);
}

void WindowedGame::type(const std::string& name, const std::string& text)
{
    // The click gives the field the focus, which the text then follows.
    click(name);
    display_.xdotool({"type", text});
    guide_.type(name, text);
}

void WindowedGame::enterBy(const std::string& button)
{
    click(button);
    // The whole log is searched, so the number wanted grows with each ad: for the second, the
    // first one's line alone must not do.
    waitForLog("Interstitial ad full screen content opened.", ++interstitials_);
    click("Ad.close");
    waitForLog("Interstitial ad full screen content closed.", interstitials_);
    EXPECT_TRUE(guide_.waitFor([&] { return guide_.count("TopControlScript") == 1; }));
}

void WindowedGame::waitForLog(const std::string& text, int times) const
{
    if (!support::eventually([&] { return occurrences(game_.log(), text) >= times; }))
        throw std::runtime_error("the game never logged \"" + text + "\":\n" + game_.log());
}
