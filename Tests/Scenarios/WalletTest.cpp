/*
 * Checks how the game keeps its wallet in a settings file when that file is new, damaged,
 * unreadable, deleted or impossible to write, and what a refused launch reports. The tests compare
 * the balance on screen, the saved file and the log. A Device plays where the game should start; a
 * bare ChildProcess runs it where the launch should fail, so that the exit code can be checked.
 */
#include "Tests/Scenarios/Device.h"

#include "Platform/Core/Files.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A folder in the file's place makes every read and save fail, for root too.
void obstruct(const fs::path& file)
{
    // Removing a missing file is no error, so this also works before a first launch. The entry
    // inside keeps the folder from being removed as an empty one.
    fs::remove(file);
    fs::create_directories(file / "in the way");
}

TEST(Wallet, TheFirstLaunchCreatesItAndTheNextFindsItAgain)
{
    Device player;
    EXPECT_EQ(core::readFile(player.settingsFile()), R"({"PlayerName":"Đánh tài về xỉu","Amount":1000000})");
    EXPECT_EQ(player.timesLogged("Đánh tài về xỉu\n"), 1);

    player.openTable();
    // The bet must reach the disk at once, since a killed game gets no chance to save on its way
    // out.
    player.bet("Tai", "250000");
    player.kill(); // its lock must block nobody
    player.launch();
    player.openTable();
    player.advance(1);
    EXPECT_EQ(player.balance(), "750,000");
}

TEST(Wallet, ADamagedFileIsKeptBesideTheNewOne)
{
    // The name is missing, which counts as damage, yet the amount that could be read is kept; junk
    // has nothing to keep and gives a new wallet.
    const std::string first = R"({"Amount":-2500})";
    Device player({.settings = first});
    EXPECT_THAT(player.log(), HasSubstr("The settings file is damaged"));
    EXPECT_EQ(player.saved().Amount, -2500);
    EXPECT_EQ(player.saved().PlayerName, "Đánh tài về xỉu");

    core::writeFile(player.settingsFile(), "junk");
    player.restart();
    EXPECT_EQ(player.saved().Amount, 1'000'000);
    EXPECT_EQ(core::readFile(player.dataFolder() / "Config.bin.damaged-1"), first);
    EXPECT_EQ(core::readFile(player.dataFolder() / "Config.bin.damaged-2"), "junk");
}

TEST(Wallet, AFileThatCannotBeReadStopsTheLaunch)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "Config.bin";
    obstruct(file);

    support::ChildProcess game({DRIVER_PROGRAM, "--data-dir", folder.path(), "--relay", "127.0.0.1:1"});
    game.closeInput();
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.log(), HasSubstr("cannot read " + file.string() + ": "));
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("damaged")));
}

TEST(Wallet, ADeletedFileIsNotWrittenAgain)
{
    Device player;
    player.openTable();
    fs::remove(player.settingsFile());
    player.bet("Tai", "1000");

    EXPECT_EQ(player.balance(), "999,000");
    EXPECT_FALSE(fs::exists(player.settingsFile()));
}

TEST(Wallet, AFailedSaveIsLoggedAndPlayGoesOn)
{
    Device player;
    player.openTable();
    obstruct(player.settingsFile());
    player.bet("Tai", "1000");

    EXPECT_EQ(player.balance(), "999,000");
    EXPECT_EQ(player.message(), "");
    EXPECT_THAT(player.log(), HasSubstr("The settings were not saved"));

    player.tap("TopControlScript.VideoAd");
    player.tap("ConfirmAd.Yes");
    player.advance(5);
    EXPECT_EQ(player.message(), "Phần thưởng đã được cấp");
}

// The shell ignores XFSZ, which carries over exec, so a write past the limit fails instead of
// killing the game.
TEST(Wallet, ASaveThatRunsOutOfRoomLeavesTheOldFileWhole)
{
    // No file may grow past 4 KiB, as on a disk with that little left.
    Device player({.launcher = {"/bin/bash", "-c", R"(trap '' XFSZ; ulimit -f 4; exec "$@")", "bash"}});
    player.openTable();
    // Each quote takes at least two bytes in JSON, so 2100 of them make 4200, more than the 4096
    // allowed.
    player.rename(std::string(2100, '"'));

    EXPECT_THAT(player.log(), HasSubstr("The settings were not saved"));
    EXPECT_EQ(player.saved().PlayerName, "Đánh tài về xỉu");
}

TEST(Launch, WhatStopsTheGameIsExplained)
{
    const Device first;
    // The first case points at the folder of a Device that is still running.
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases{
        {{GAME_PROGRAM, "--data-dir", first.dataFolder()}, "--data-dir"},
        {{GAME_PROGRAM, "--data-dir", first.settingsFile()}, "needs a folder"},
        {{GAME_PROGRAM, "--relay", "nowhere"}, "HOST:PORT"},
        {{GAME_PROGRAM, "--frobnicate"}, "frobnicate"},
        {{GAME_PROGRAM, "stray"}, "stray"},
    };
    for (const auto& [command, explanation] : cases) {
        support::ChildProcess game(command);
        EXPECT_THAT(game.wait(), testing::AnyOf(1, 2)) << explanation;
        EXPECT_THAT(game.log(), HasSubstr(explanation));
    }
}

} // namespace
