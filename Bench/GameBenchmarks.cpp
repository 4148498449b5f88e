/*
 * Measures the game's launch, memory, processor use and frame times, and adds each result to a
 * Report. Peak memory and processor use are taken from a separate game process for each window
 * size, while responsiveness() runs the game in this process through launch(). Cheap reference
 * work, such as a bare window or a plain file write, is timed in turn with the game's where a
 * floor is needed. A wait or check that fails throws, so no figure is reported from a broken run.
 */
#include "Bench/GameBenchmarks.h"

#include "App/Launch.h"
#include "Bench/Measure.h"
#include "Platform/Core/Files.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Hands.h"
#include "Tests/Driver/Names.h"
#include "Tests/Scenarios/Room.h"
#include "Tests/Window/WindowedGame.h"

#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double KiBPerMiB = 1024;

/// A size of the window. The targets are for the one that it opens with.
struct Size {
    // Text, as the sizes go unchanged into the label and to resize().
    const char* width;
    const char* height;
    bool hasTargets;

    // Without a target a figure is only printed and can't be missed, as for 1920x1080.
    Figure figure(const std::string& what, const char* unit, double value, double target) const
    {
        return {what + ", " + width + 'x' + height,
                unit,
                value,
                {},
                hasTargets ? std::optional(target) : std::nullopt};
    }
};

constexpr std::array Sizes{Size{"960", "540", true}, Size{"1920", "1080", false}};

double millisecondsOf(const std::function<void()>& action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

double millisecondsToFirstPixels(const VirtualDisplay& display, const std::vector<std::string>& command)
{
    // Pixels left by the previous program would otherwise count as the new one's first.
    require(support::eventually([&] { return display.isBlank(); }), "the last window is still there");
    // Declared outside the timed action, so that ending the program is not part of the time.
    std::optional<support::ChildProcess> program;
    return millisecondsOf([&] {
        program.emplace(command, display.environment());
        require(support::eventually([&] { return !display.isBlank(); }), "no window appeared");
    });
}

// The share is taken of the time that really passed, since a sleep may overrun: 0.3 s of processor
// time in 15,000 ms is 0.3 * 1000 / 15000 * 100 = 2%. If `from` is already past, sampling starts
// at once.
double percentOfACore(pid_t process, Clock::time_point from, std::chrono::milliseconds span)
{
    std::this_thread::sleep_until(from);
    const double before = cpuSeconds(process);
    const double passed = millisecondsOf([&] { std::this_thread::sleep_for(span); });
    return (cpuSeconds(process) - before) * 1000 / passed * 100;
}

void visitPopUps(WindowedGame& game)
{
    // The order matters: what one click opens, a later one uses or closes.
    for (const char* button :
         {"TopControlScript.LuatChoi", "CloseButton", "TopControlScript.GioiThieu", "CloseButton",
          "TopControlScript.Shop", "TabControls.ChuyenKhoan", "TabControls.VatPham", "CloseButton",
          "PlayerNameScript", "SetPlayerName.cance", "TopControlScript.VideoAd", "ConfirmAd.Yes", "Ad.close",
          "Ad.banner", "Ad.close"})
        game.click(button);
    game.waitForLog("Banner view full screen content closed.");
}

// Takes a single game through single play, hosting and joining, so that its peak covers them all.
// The other host runs as a device of its own, to give the game a room to join.
void measurePeakMemory(const Size& size, Report& report)
{
    const support::RelayProcess relay;
    Device otherHost({.relay = relay.address()});
    const std::string code = hostRoom(otherHost);

    WindowedGame game(relay.address());
    game.resize(size.width, size.height);
    game.enterBy("WelcomePanelScript.SinglePlay");
    visitPopUps(game);
    game.click("TopControlScript.Swich");

    game.enterBy("WelcomePanelScript.Host");
    for (const char* button :
         {"TaiHostArea.XemDatTai", "CloseListButton", "TopControlScript.Swich", "WelcomePanelScript.Join"})
        game.click(button);
    game.type("EnterRoomCode.inputField", code);
    game.enterBy("EnterRoomCode.go");
    // Asks the other host, which shows that the join has reached it and not just that the button
    // was clicked.
    require(otherHost.waitFor([&] { return otherHost.count("PlayerNameManager") == 3; }), "it didn't join");
    // A peak doesn't fall again, so waiting can only add what the new room still takes.
    std::this_thread::sleep_for(1s);

    report.add(
        size.figure("peak resident memory", "MiB", peakMemoryKiB(game.process().id()) / KiBPerMiB, 64));
}

void measureCpuUse(const Size& size, Report& report)
{
    const support::RelayProcess relay;
    WindowedGame game(relay.address());
    game.resize(size.width, size.height);
    const pid_t process = game.process().id();
    report.add(size.figure("share of a core on the start screen", "%",
                           percentOfACore(process, Clock::now() + 1s, 15s), 1));

    // Taken before the table opens, as the start of both samples below: betting from 5 to 35 s and
    // the dice from 45.5 to 49.5 s. Changing one span must leave the next its start.
    const auto opened = Clock::now();
    game.enterBy("WelcomePanelScript.SinglePlay");
    game.type("TaiAreaScript.StakeInput", "1000"); // its caret blinks from now on
    report.add(
        size.figure("share of a core while betting", "%", percentOfACore(process, opened + 5s, 30s), 2));
    report.add(size.figure("share of a core while the dice spin", "%",
                           percentOfACore(process, opened + 45500ms, 4s), 12));
}

void measureBets(driver::Driver& player, const std::filesystem::path& folder, Report& report)
{
    player.run("type TaiAreaScript.StakeInput 1");
    const QQuickItem& button = driver::itemNamed("TaiAreaScript.DatTaiButton");
    std::vector<double> bets;
    std::vector<double> saves;
    for (int bet = 0; bet < 500; ++bet) {
        // The file as it was serves twice: as the contents of the bare save, so that both saves
        // are of like size, and to prove below that the bet changed it.
        const std::string settings = core::readFile(folder / "Config.bin");
        saves.push_back(millisecondsOf([&] { core::writeFile(folder / "floor", settings); }));
        // The save has to be finished when draw() returns. The check that follows doesn't wait, so
        // a later save would fail it instead of slipping out of the measured time.
        bets.push_back(millisecondsOf([&] {
            driver::tap(button);
            driver::draw();
        }));
        require(core::readFile(folder / "Config.bin") != settings, "the bet was not saved");
    }
    const double floor = percentile(saves, 50);
    // The target moves with the disk: if the bare save has a median of 3 ms, a bet may take 5 ms.
    report.add({"tap to balance drawn and saved, median", "ms", percentile(bets, 50), floor, floor + 2});
}

void measureSpin(driver::Driver& player, Report& report)
{
    player.run("resize 1920 1080");
    player.run("advance 45");
    const QQuickItem& die = driver::itemNamed("XucXacManager.a1");
    std::vector<double> frames;
    for (int round = 0; round < 4; ++round) {
        // Draws once untimed, so that the first frame doesn't pay for the resize or the jump in
        // time.
        driver::draw();
        for (int frame = 0; frame < 250; ++frame) {
            // Paces the frames in real time, at about 60 a second, and stays outside the
            // measurement. The game's own clock moves only by the 0.016 s below.
            std::this_thread::sleep_for(16ms);
            const QVariant before = die.property("turn");
            const double took = millisecondsOf([&] {
                player.run("advance 0.016");
                driver::draw();
            });
            if (die.property("turn") != before) // the frames between two steps of the tumble draw nothing
                frames.push_back(took);
        }
        // The 250 frames advanced the game by 4 s, and 56 more make 60, the length of a round.
        // Each pass therefore starts at the same point of the spin.
        player.run("advance 56");
        if (driver::isShown(driver::itemNamed("Ad.close")))
            player.run("tap Ad.close");
    }
    // There are at most 4 * 250 = 1,000 frames. With too few of them left, the 99th percentile
    // would say little.
    require(frames.size() > 200, "the dice hardly moved");
    report.add({"frame while the dice spin at 1920x1080, 99%", "ms", percentile(frames, 99), {}, 16});
}

} // namespace

void launchTime(Report& report)
{
    const VirtualDisplay display;
    const support::RelayProcess relay;
    const support::TempFolder folder;
    std::vector<double> bare;
    std::vector<double> game;
    // The two programs take turns, so that both meet the same noise. Of 21 sorted times the median
    // is the one at index 10, with ten on either side.
    for (int run = 0; run < 21; ++run) {
        bare.push_back(millisecondsToFirstPixels(display, {BARE_WINDOW_PROGRAM}));
        game.push_back(millisecondsToFirstPixels(
            display, {GAME_PROGRAM, "--data-dir", folder.path(), "--relay", relay.address()}));
    }
    const double floor = percentile(bare, 50);
    // The game may take a quarter longer than the bare window: 500 ms if that one takes 400.
    report.add({"launch to the start screen drawn, median", "ms", percentile(game, 50), floor, floor * 1.25});
}

void peakMemory(Report& report)
{
    for (const Size& size : Sizes)
        measurePeakMemory(size, report);
}

void cpuUse(Report& report)
{
    for (const Size& size : Sizes)
        measureCpuUse(size, report);
}

// Here the game runs inside this program, which can then time single frames.
void responsiveness(Report& report)
{
    const VirtualDisplay display;
    // Has to be done before launch(), which looks for a display in the environment of this same
    // process.
    for (const auto& [name, value] : display.environment())
        qputenv(name.c_str(), value.c_str());
    const support::TempFolder folder;
    std::array<std::string, 3> words{"taixiu", "--relay=127.0.0.1:1", "--data-dir=" + folder.path().string()};
    // These point into `words`, which must outlive them and stay unchanged. argv needs writable
    // text, hence strings and not literals.
    std::array arguments{words[0].data(), words[1].data(), words[2].data()};

    const int exitCode = launch(arguments.size(), arguments.data(), [&](Game& game) {
        driver::Driver player(game.stage());
        player.run("tap WelcomePanelScript.SinglePlay");
        measureBets(player, folder.path(), report);
        measureSpin(player, report);
    });
    // launch() catches what the lambda throws, so a failed require() in there shows here only as
    // an exit code.
    require(exitCode == 0, "the game failed");
}

void memoryGrowth(Report& report)
{
    const support::RelayProcess relay;
    Device player({.relay = relay.address()});
    // Twenty rounds and four changes of screen: table, start screen, room, start screen.
    const auto play = [&](int times) {
        for (; times > 0; --times) {
            player.openTable();
            for (int round = 0; round < 20; ++round) {
                player.bet("Tai", "1");
                player.advance(60);
                player.closeAd();
            }
            player.leave();
            hostRoom(player);
            player.leave();
        }
        return residentMemoryKiB(player.process().id());
    };
    // The first 5 * 20 = 100 rounds fill what the game keeps for good. Only the next 50 * 20 =
    // 1,000 rounds and 50 * 4 = 200 screens count as growth.
    const double warm = play(5);
    report.add({"growth over 1,000 rounds and 200 screens", "MiB", (play(50) - warm) / KiBPerMiB, {}, 2});
}

} // namespace bench
