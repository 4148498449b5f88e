/*
 * Plays one bet in the real window against a real relay, then checks what the game leaves behind:
 * its settings, a screenshot and a log without errors.
 */
#include "Platform/Core/Files.h"
#include "Tests/Support/RelayProcess.h"
#include "Tests/Window/WindowedGame.h"

namespace {

TEST(RealWindow, APlayerEntersSinglePlayBetsAndTakesAScreenshot)
{
    // Declared before the game, so that it is still running when the game is torn down.
    const support::RelayProcess relay;
    WindowedGame game(relay.address());
    game.enterBy("WelcomePanelScript.SinglePlay");
    game.type("TaiAreaScript.StakeInput", "25000");
    game.click("TaiAreaScript.DatTaiButton");

    const auto settings = [&] { return core::readFile(game.folder() / "Config.bin"); };
    EXPECT_TRUE(support::eventually([&] {
        // 975,000 is 1,000,000 less the stake of 25,000.
        return settings() == R"({"PlayerName":"Đánh tài về xỉu","Amount":975000})";
    })) << settings();

    game.press("space");
    const std::filesystem::path screenshots = game.folder() / "screenshots";
    // is_empty() throws for a path that doesn't exist yet, so exists() must come first.
    EXPECT_TRUE(support::eventually([&] { return exists(screenshots) && !is_empty(screenshots); }));
    EXPECT_EQ(occurrences(game.process().log(), "error: "), 0) << game.process().log();
}

} // namespace
