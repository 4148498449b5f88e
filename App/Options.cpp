/*
 * Parses the command line into two absolute folders and a relay address, each with a default. Help
 * and version end the process before these values are checked, so they work beside a bad folder or
 * address. Whatever can't be used is thrown as BadOption with a message for the player.
 */
#include "App/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

std::filesystem::path folderIn(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // A folder that doesn't exist yet is accepted. A relative one is taken from the current
    // directory: "saves" in /tmp becomes /tmp/saves.
    const QFileInfo folder(parser.value(option));
    if (folder.filePath().isEmpty() || (folder.exists() && !folder.isDir()))
        throw BadOption("--" + option.names().first().toStdString() + " needs a folder, not \"" +
                        folder.filePath().toStdString() + '"');
    return folder.filesystemAbsoluteFilePath();
}

QCommandLineOption optionWithDefault(const char* name, const char* value, const QString& meaning,
                                     const QString& fallback)
{
    // The fallback goes in twice: as text for the help, and as what value() returns when the
    // option is absent.
    return {name, meaning + " Default: " + fallback, value, fallback};
}

} // namespace

Options readOptions(int argc, char** argv)
{
    // arguments() needs an application object. This one is gone on return, which leaves room for
    // the QGuiApplication: only one may exist at a time.
    const QCoreApplication noDisplayYet(argc, argv);
    // Must precede the defaults below, since Qt builds AppDataLocation from the application's
    // name.
    QCoreApplication::setApplicationName("taixiu");
    QCoreApplication::setApplicationVersion(TAIXIU_VERSION);

    const auto data = optionWithDefault("data-dir", "DIR", "Where the wallet is kept.",
                                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const auto relay = optionWithDefault("relay", "HOST:PORT", "The relay for sign-in and rooms.",
                                         QString::fromUtf8(services::DefaultRelay));
    const auto screenshots =
        optionWithDefault("screenshot-folder", "DIR", "Where the space key saves screenshots.",
                          QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/TaiXiu");
    const QCommandLineOption help({"h", "help"}, "Displays this help.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Tài Xỉu, a three-dice betting game with play money.");
    parser.addOptions({data, relay, screenshots, help});
    const QCommandLineOption version = parser.addVersionOption();

    // parse() reports errors to the caller, where process() would print them and exit by itself.
    if (!parser.parse(QCoreApplication::arguments()))
        throw BadOption(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw BadOption("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.");
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();

    const std::string relayText = parser.value(relay).toStdString();
    const auto address = services::parseRelayAddress(relayText);
    if (!address)
        throw BadOption("--relay needs HOST:PORT, not \"" + relayText + '"');
    return {folderIn(parser, data), folderIn(parser, screenshots), *address};
}
