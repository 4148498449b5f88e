#pragma once

#include "Scripts/Model/Records.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Eventually.h"

#include <gmock/gmock.h>

#include <array>

int occurrences(const std::string& text, const std::string& piece);

/// One player's device: a taixiu-driver with a data folder of its own.
/// It fails the test if the game crashes, leaks, warns from QML or throws into the frame loop.
class Device {
public:
    struct Setup {
        std::string relay = "127.0.0.1:1"; ///< where nothing listens
        std::string locale = "en_US.UTF-8";
        std::optional<std::string> settings = {}; ///< what the settings file holds at launch
        std::vector<std::string> launcher = {};   ///< a command that runs the driver
        bool settle = true; ///< wait until the sign-in has ended, the ads have loaded and no message shows
    };

    struct State {
        int count;
        std::string text;
        bool shown;
        bool enabled;
    };

    Device() : Device(Setup()) {}
    explicit Device(Setup setup);
    ~Device();

    void launch();
    void quit();
    void kill();
    void restart();

    /// Sends a command of the driver; false if it answers with an error.
    bool attempt(const std::string& command);
    /// The same, but throws the error.
    void run(const std::string& command);

    void advance(double seconds) { run("advance " + std::to_string(seconds)); }
    void tap(const std::string& name) { run("tap " + name); }
    void type(const std::string& name, const std::string& text) { run("type " + name + " " + text); }

    State get(const std::string& name);
    int count(const std::string& name) { return get(name).count; }
    std::string text(const std::string& name) { return get(name).text; }
    bool shown(const std::string& name) { return get(name).shown; }
    bool enabled(const std::string& name) { return get(name).enabled; }
    std::string property(const std::string& name, const std::string& property);
    std::pair<int, int> centreOf(const std::string& name);

    /// Runs frames of no length until the condition holds.
    template <class Condition>
    [[nodiscard]] bool waitFor(Condition condition)
    {
        return support::eventually([&] { return advance(0), condition(); });
    }
    [[nodiscard]] testing::AssertionResult comesToShow(const std::string& name, const std::string& text);
    [[nodiscard]] testing::AssertionResult comesToLog(const std::string& text, int times = 1);

    // What a player does and sees. A side is "Tai" or "Xiu".

    /// True if there was one to close.
    bool closeAd();
    void openTable();
    void leave() { tap("TopControlScript.Swich"); }
    void bet(const std::string& side, const std::string& stake);
    bool canBetOn(const std::string& side);
    bool pulses(const std::string& side);
    void rename(const std::string& name);

    std::string balance() { return text("PlayerCreditScript"); }
    /// Empty while the message bar is hidden.
    std::string message() { return shown("SnackBar") ? text("SnackBar.messageText") : ""; }
    /// The pips in the result label, having checked that they add up and that each die rests on its own.
    std::array<int, 3> pips();
    /// The side that those pips make win.
    std::string winner();

    // What lies behind the screen.

    std::filesystem::path dataFolder() const { return home_.path() / "data"; }
    std::filesystem::path settingsFile() const { return dataFolder() / "Config.bin"; }
    std::filesystem::path screenshotFolder() const { return home_.path() / "screenshots"; }
    ConfigModels saved() const;

    support::ChildProcess& process() { return driver_.value(); }
    std::string log() { return process().log(); }
    int timesLogged(const std::string& text) { return occurrences(log(), text); }

private:
    class QJsonObject ask(const std::string& command);
    std::string areaOf(const std::string& side);
    void expectCleanLog();

    Setup setup_;
    support::TempFolder home_;
    std::optional<support::ChildProcess> driver_;
};

inline std::string otherSide(const std::string& side)
{
    return side == "Tai" ? "Xiu" : "Tai";
}
