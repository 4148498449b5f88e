/*
 * Breaks saving for real, by killing the game in the middle of it or by making its disk full or
 * read-only, and checks that the settings file still holds a balance that was once right. The
 * first test kills at random moments after a file has been opened; TinyDisk mounts a small tmpfs
 * over the data folder and runs one script with two ways to break it.
 */
#include "Platform/Core/Files.h"
#include "Tests/Scenarios/Device.h"
#include "Tests/Support/SystemCall.h"

#include <fstream>
#include <random>
#include <sys/inotify.h>
#include <sys/mount.h>

namespace {

using support::checked;
using testing::HasSubstr;

/// Does something, and returns when that has made a program open a file in the folder.
void untilAFileOpensIn(const std::filesystem::path& folder, const std::function<void()>& action)
{
    // The watch is in place before the action, so an open that follows at once isn't missed; the
    // read then blocks until one comes.
    const int watcher = checked(inotify_init1(IN_CLOEXEC), "inotify_init1");
    checked(inotify_add_watch(watcher, folder.c_str(), IN_OPEN), "inotify_add_watch");
    action();
    std::array<char, 4096> events{};
    checked(read(watcher, events.data(), events.size()), "read");
    std::thread(close, watcher).detach(); // closing one takes longer than a save
}

TEST(Disk, KilledWhileItSavesTheGameLeavesTheOldBalanceOrTheNew)
{
    constexpr int Kills = 200;
    std::mt19937 random(1);
    Device player;
    int saves = 0;
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        const float before = player.saved().Amount;
        player.openTable();
        player.type("TaiAreaScript.StakeInput", "1");
        // Sent straight to the process, so nothing waits for an answer and the kill can land
        // inside the save.
        untilAFileOpensIn(player.dataFolder(),
                          [&] { player.process().writeLine("tap TaiAreaScript.DatTaiButton"); });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 600));
        player.kill();

        EXPECT_THAT(player.saved().Amount, testing::AnyOf(before, before - 1));
        saves += player.saved().Amount == before ? 0 : 1;
        player.launch();
        EXPECT_EQ(player.timesLogged("damaged"), 0);
    }
    std::cout << Kills - saves << " kills left the old balance, " << saves << " the new\n";
}

/// A game whose data folder is a tiny disk that only this test can see.
class TinyDisk : public testing::Test {
protected:
    void SetUp() override
    {
        if (unshare(CLONE_NEWNS) != 0)
            GTEST_SKIP() << "mounting needs root";
        // Without this the mount below could spread to the rest of the system through shared mount
        // points.
        checked(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), "mount");
        // The game started with the fixture uses the folder that the mount is about to hide; the
        // next launch finds an empty one.
        player.quit();
        checked(mount("tiny", player.dataFolder().c_str(), "tmpfs", 0, "size=16k"), "mount");
    }

    void TearDown() override { umount2(player.dataFolder().c_str(), MNT_DETACH); }

    void setFull(bool full) const
    {
        // 65,536 bytes can't fit in 16 KiB, so the write stops when the disk is full; opening the
        // file again empties it and frees the room.
        std::ofstream(player.dataFolder() / "filler") << std::string(full ? 1 << 16 : 0, 'x');
    }

    void setReadOnly(bool readOnly) const
    {
        checked(mount(nullptr, player.dataFolder().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                      nullptr),
                "mount");
    }

    /// Plays from a first launch on a disk that is broken, mended, broken and mended.
    void playWhile(const std::function<void(bool)>& setBroken)
    {
        setBroken(true);
        player.launch();
        EXPECT_THAT(player.log(), HasSubstr("The settings were not saved"));
        player.openTable();
        setBroken(false);
        // This bet writes the file that the launch could not, with 999,000. The next one, on the
        // broken disk, reaches only the screen, so the restart goes back to 999,000.
        player.bet("Tai", "1000");
        EXPECT_EQ(player.saved().Amount, 999'000);

        setBroken(true);
        player.bet("Tai", "1000");
        EXPECT_EQ(player.balance(), "998,000");
        EXPECT_EQ(player.message(), "");
        player.restart();
        EXPECT_EQ(player.saved().Amount, 999'000);
    }

    Device player;
};

TEST_F(TinyDisk, AFullDiskCostsOnlyWhatCouldNotBeSaved)
{
    playWhile([this](bool broken) { setFull(broken); });
}

TEST_F(TinyDisk, AnUnwritableFolderCostsOnlyWhatCouldNotBeSaved)
{
    playWhile([this](bool broken) { setReadOnly(broken); });
}

} // namespace
