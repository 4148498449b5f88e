/*
 * Turns a command line into a running game, and a failure on the way into a message and an exit
 * code. The options are read first because the lock needs their data folder. The locals go in
 * reverse order, so the lock is held until the game and the Qt application are gone.
 */
#include "App/Launch.h"

#include "Platform/Core/FolderLock.h"

#include <QGuiApplication>

#include <iostream>

namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;

// Qt would abort, with advice to reinstall.
void expectADisplay()
{
    // One variable that isn't empty is enough; QT_QPA_PLATFORM counts because a platform such as
    // offscreen needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    throw std::runtime_error("There is no display to open the window on. Start the game from a desktop.");
}

} // namespace

int launch(int argc, char** argv, const std::function<void(Game&)>& play)
try {
    const Options options = readOptions(argc, argv);

    const core::FolderLock lock(options.dataFolder);
    if (lock.heldByAnother())
        throw std::runtime_error("Another game is using the wallet in " + options.dataFolder.string() +
                                 ". To play a second one, give it a folder of its own with --data-dir DIR.");

    expectADisplay();
    const QGuiApplication application(argc, argv);
    Game game(options);
    play(game);
    return 0;
} catch (const BadOption& error) {
    std::cerr << "taixiu: " << error.what() << "\nTry 'taixiu --help'.\n";
    // BadOption is a std::exception too, so its handler must stay first to keep the usage hint and
    // this code.
    return BadUsage;
} catch (const std::exception& error) {
    std::cerr << "taixiu: " << error.what() << '\n';
    return Failure;
}
