#include "Tests/Scenarios/Device.h"

#include "Platform/Core/Files.h"

namespace {

namespace fs = std::filesystem;

class Screens : public testing::Test {
protected:
    Screens() { player.openTable(); }

    Device player;
};

TEST_F(Screens, EveryPopUpHidesTheDiceAndCoversTheTableUntilItCloses)
{
    // In the first second there are no dice to hide.
    player.tap("TopControlScript.LuatChoi");
    player.tap("CloseButton");
    player.advance(1);
    player.type("TaiAreaScript.StakeInput", "1000");

    const std::vector<std::pair<const char*, const char*>> popUps{
        {"TopControlScript.LuatChoi", "CloseButton"}, {"TopControlScript.GioiThieu", "CloseButton"},
        {"TopControlScript.Shop", "CloseButton"},     {"TopControlScript.VideoAd", "ConfirmAd.No"},
        {"PlayerNameScript", "SetPlayerName.cance"},  {"PlayerNameScript", "SetPlayerName.save"},
    };
    for (const auto& [opener, closer] : popUps) {
        player.tap(opener);
        EXPECT_FALSE(player.shown("XucXacManager")) << opener;
        player.tap("TaiAreaScript.DatTaiButton");
        EXPECT_EQ(player.text("TaiAreaScript.MinhDatTaiText"), "0") << opener;

        player.tap(closer);
        EXPECT_FALSE(player.shown(closer)) << opener;
        EXPECT_TRUE(player.shown("XucXacManager")) << opener;
    }
}

TEST_F(Screens, TheTopBarStaysInReachAndLeavingTakesThePopUpsAlong)
{
    player.tap("TopControlScript.LuatChoi");
    player.tap("TopControlScript.LuatChoi");
    player.tap("TopControlScript.VideoAd");
    EXPECT_EQ(player.count("CloseButton"), 2);

    player.leave();
    EXPECT_EQ(player.count("CloseButton"), 0);
    EXPECT_EQ(player.count("CountDownScript"), 0);
    EXPECT_FALSE(player.shown("ConfirmAd"));
    EXPECT_FALSE(player.shown("Ad.fullscreen"));
    EXPECT_TRUE(player.shown("WelcomePanelScript"));
}

TEST_F(Screens, ADialogThatIsAskedForAgainComesToTheFront)
{
    player.tap("TopControlScript.VideoAd");
    player.tap("TopControlScript.LuatChoi");
    player.tap("TopControlScript.VideoAd");
    player.tap("ConfirmAd.No");
    EXPECT_FALSE(player.shown("ConfirmAd"));
}

TEST_F(Screens, AStakeFieldThatOpensAgainUnderAPopUpTakesNoKeys)
{
    player.type("TaiAreaScript.StakeInput", "5");
    player.advance(40);
    player.tap("TopControlScript.Shop");
    player.advance(20);
    player.run("key space");
    EXPECT_EQ(player.text("TaiAreaScript.StakeInput"), "0");
}

TEST_F(Screens, ANameIsSavedExactlyAsTypedAndCancellingKeepsTheOldOne)
{
    for (const std::string& name : {std::string(), std::string(300, 'a'), std::string(" <b>Bảy Lúa</b> 🎲")}) {
        player.rename(name);
        EXPECT_EQ(player.text("PlayerNameScript"), name);
        EXPECT_EQ(player.saved().PlayerName, name);
    }
    EXPECT_FALSE(fs::exists(player.screenshotFolder())) << "a typed space took a screenshot";

    player.tap("PlayerNameScript");
    player.type("SetPlayerName.inputField", "Tám");
    player.tap("SetPlayerName.cance");
    player.tap("PlayerNameScript");
    EXPECT_EQ(player.text("SetPlayerName.inputField"), " <b>Bảy Lúa</b> 🎲");
}

TEST_F(Screens, TheSpaceKeySavesAScreenshotOrLogsWhyNot)
{
    core::writeFile(player.screenshotFolder(), "a file where the folder should be");
    player.run("key space");
    EXPECT_EQ(player.timesLogged("The screenshot was not saved"), 1);

    fs::remove(player.screenshotFolder());
    player.bet("Tai", "1000"); // the field must have let go of the keys
    player.run("key space");
    const std::vector<fs::path> files(fs::directory_iterator(player.screenshotFolder()), {});
    ASSERT_EQ(files.size(), 1U);
    EXPECT_THAT(
        files[0].filename().string(),
        testing::MatchesRegex("anh[0-3][0-9]_[01][0-9]_[0-9]{4}_(0[1-9]|1[0-2])(_[0-5][0-9]){2}.png"));
    EXPECT_THAT(core::readFile(files[0]), testing::StartsWith("\x89PNG"));
}

} // namespace
