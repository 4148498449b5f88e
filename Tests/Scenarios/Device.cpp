/*
 * Drives one game process through its input and output. Each command is a line of text, answered
 * by one line of JSON, and the higher-level actions of a player are built from such exchanges.
 * Launching gathers the command line from the setup and the device's own folders, so a restart
 * finds the data that the last run left. Quitting or killing the driver also checks its log, which
 * makes errors in the game fail tests that never looked for them.
 */
#include "Tests/Scenarios/Device.h"

#include "Platform/Core/Files.h"
#include "Scripts/DungChung/SettingsText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <csignal>
#include <map>

namespace {

QJsonObject checked(QJsonObject answer)
{
    // An answer without "ok" counts as a failure too. So does a line that is not JSON, since it
    // parses to an empty object.
    if (!answer.value("ok").toBool())
        throw std::runtime_error(answer.value("error").toString().toStdString());
    return answer;
}

} // namespace

int occurrences(const std::string& text, const std::string& piece)
{
    // Overlapping matches are counted separately: "aa" occurs twice in "aaa".
    return static_cast<int>(QByteArray::fromStdString(text).count(piece.c_str()));
}

Device::Device(Setup setup) : setup_(std::move(setup))
{
    // The file must be in place before the driver starts, as it stands for what an earlier run
    // left behind.
    if (setup_.settings)
        core::writeFile(settingsFile(), *setup_.settings);
    launch();
}

Device::~Device()
{
    // An exception that left a destructor would end the whole test program, so it becomes a failed
    // expectation here.
    EXPECT_NO_THROW(quit());
}

void Device::launch()
{
    // A launcher's words come first, so it receives the driver and its arguments as its own. It is
    // a copy, which leaves the setup unchanged for the next launch.
    std::vector<std::string> command = setup_.launcher;
    command.insert(command.end(), {DRIVER_PROGRAM, "--data-dir", dataFolder(), "--screenshot-folder",
                                   screenshotFolder(), "--relay", setup_.relay});
    driver_.emplace(command, support::ChildProcess::Environment{{"LC_ALL", setup_.locale}});
    if (setup_.settle) {
        EXPECT_TRUE(waitFor([&] { return timesLogged("PlayerID: ") + timesLogged("Sign-in failed") > 0; }));
        advance(3);
    }
}

void Device::quit()
{
    // Lets the destructor run after a test has already quit or killed the driver.
    if (!driver_)
        return;
    // The end of its input is what tells the driver to finish. Its log has to be read before the
    // reset, because log() goes through the process.
    driver_->closeInput();
    EXPECT_EQ(driver_->wait(), 0) << log();
    expectCleanLog();
    driver_.reset();
}

void Device::kill()
{
    process().signal(SIGKILL);
    // The exit status is ignored, since a killed process cannot end with 0. The data folder stays
    // as the game last wrote it, ready for another launch.
    process().wait();
    expectCleanLog();
    driver_.reset();
}

void Device::restart()
{
    quit();
    launch();
}

void Device::expectCleanLog()
{
    std::istringstream lines(log());
    // Other "error: " lines are allowed, because tests provoke failing ads and sign-ins on
    // purpose.
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("error: uncaught") || line.starts_with("error: Qt:")) << line;
}

QJsonObject Device::ask(const std::string& command)
{
    process().writeLine(command);
    const std::optional<std::string> answer = process().readLine();
    // No answer means that the process has ended, so the log goes into the exception to show why.
    if (!answer)
        throw std::runtime_error("the driver ended at \"" + command + "\":\n" + log());
    return QJsonDocument::fromJson(QByteArray::fromStdString(*answer)).object();
}

bool Device::attempt(const std::string& command)
{
    return ask(command).value("ok").toBool();
}

void Device::run(const std::string& command)
{
    checked(ask(command));
}

Device::State Device::get(const std::string& name)
{
    // An element that does not exist is answered with a count of 0 and not with an error, which
    // areaOf() and comesToShow() rely on.
    const QJsonObject answer = checked(ask("get " + name));
    return {answer["count"].toInt(), answer["text"].toString().toStdString(), answer["shown"].toBool(),
            answer["enabled"].toBool()};
}

std::string Device::property(const std::string& name, const std::string& property)
{
    return checked(ask("property " + name + " " + property)).value("value").toString().toStdString();
}

std::pair<int, int> Device::centreOf(const std::string& name)
{
    const QJsonObject answer = checked(ask("centre " + name));
    return {answer["x"].toInt(), answer["y"].toInt()};
}

testing::AssertionResult Device::comesToShow(const std::string& name, const std::string& text)
{
    // The count is asked first, so an element that has not appeared yet does not pass for one with
    // an empty text.
    if (waitFor([&] { return count(name) > 0 && this->text(name) == text; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << name << " shows \"" << this->text(name) << '"';
}

testing::AssertionResult Device::comesToLog(const std::string& text, int times)
{
    if (waitFor([&] { return timesLogged(text) >= times; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the log is:\n" << log();
}

bool Device::closeAd()
{
    return attempt("tap Ad.close");
}

void Device::openTable()
{
    tap("WelcomePanelScript.SinglePlay");
    // The result is ignored because an interstitial may or may not have opened with the table.
    closeAd();
}

std::string Device::areaOf(const std::string& side)
{
    // Looking for the Tai area is enough to tell which kind of table is open. With "TaiClientArea"
    // present, side "Xiu" gives "XiuClientArea", and with neither it gives "XiuAreaScript".
    if (count("TaiHostArea") > 0)
        return side + "HostArea";
    return side + (count("TaiClientArea") > 0 ? "ClientArea" : "AreaScript");
}

void Device::bet(const std::string& side, const std::string& stake)
{
    const std::string area = areaOf(side);
    type(area + ".StakeInput", stake);
    tap(area + ".Dat" + side + "Button");
}

bool Device::canBetOn(const std::string& side)
{
    const std::string area = areaOf(side);
    const bool open = enabled(area + ".Dat" + side + "Button");
    // The input and the button must open and close together, so a table that disables only one of
    // them fails here.
    EXPECT_EQ(enabled(area + ".StakeInput"), open);
    return open;
}

bool Device::pulses(const std::string& side)
{
    return property(areaOf(side) + "." + side + "TextHeader", "playing") == "true";
}

void Device::rename(const std::string& name)
{
    tap("PlayerNameScript");
    type("SetPlayerName.inputField", name);
    tap("SetPlayerName.save");
}

std::array<int, 3> Device::pips()
{
    // Angles are compared as text, so face 6 must read exactly "0 -270 0". An equal rotation
    // written as "0 90 0" would not match.
    static const std::map<int, std::string> anglesOfFace{{1, "0 270 0"}, {2, "0 0 0"},  {3, "270 0 0"},
                                                         {4, "180 0 0"}, {5, "90 0 0"}, {6, "0 -270 0"}};
    static const QRegularExpression result(R"(^Kết Quả (\d+): ([1-6]) - ([1-6]) - ([1-6])$)");
    const QRegularExpressionMatch match = result.match(QString::fromStdString(text("KetQuaScript.text")));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    // This has to come before number() is used, as its groups are empty without a match.
    if (!match.hasMatch())
        throw std::runtime_error("the label shows no result: " + text("KetQuaScript.text"));
    EXPECT_EQ(number(1), number(2) + number(3) + number(4));
    for (const int die : {1, 2, 3}) {
        const std::string digit = std::to_string(die);
        EXPECT_EQ(property("XucXacManager.a" + digit, "playing"), "false") << "die " << die;
        // Group 1 is the sum, so die 1 is in group 2. "8: 1 - 3 - 4" gives 8 = 1 + 3 + 4, and the
        // second die must lie at the angles of face 3.
        EXPECT_EQ(property("XucXacManager.g" + digit, "angles"), anglesOfFace.at(number(1 + die)))
            << "die " << die;
    }
    return {number(2), number(3), number(4)};
}

std::string Device::winner()
{
    const auto [first, second, third] = pips();
    // 4 + 4 + 3 = 11 is the lowest sum for Tai, and 10 goes to Xiu. Three equal dice are no
    // exception.
    return first + second + third >= 11 ? "Tai" : "Xiu";
}

ConfigModels Device::saved() const
{
    // Reads the file itself rather than asking the driver, so it shows what a restart would find
    // and also works while no driver runs.
    const SettingsText::Reading reading = SettingsText::Read(core::readFile(settingsFile()));
    EXPECT_FALSE(reading.damaged);
    return reading.settings;
}
