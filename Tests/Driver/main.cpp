// taixiu-driver: the whole game, offscreen. It answers each line of standard input with a line of JSON.

#include "App/Launch.h"
#include "Tests/Driver/Driver.h"

#include <QJsonDocument>

#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

/// Keeps the sockets moving meanwhile, as a running game would. The scene hears of it in its next frame.
bool waitForLine(Game& game, std::string& line)
{
    constexpr int PollMilliseconds = 2;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    while (std::cin.rdbuf()->in_avail() <= 0 && poll(&input, 1, PollMilliseconds) <= 0)
        game.services().poll();
    return static_cast<bool>(std::getline(std::cin, line));
}

QJsonObject answer(driver::Driver& driver, const std::string& line)
try {
    QJsonObject members = driver.run(QString::fromStdString(line));
    members["ok"] = true;
    return members;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

/// With "ok" in front, where a reader looks for it; QJsonObject sorts its members.
std::string lineOf(QJsonObject answer)
{
    const std::string ok = answer.take("ok").toBool() ? "true" : "false";
    const std::string others = QJsonDocument(answer).toJson(QJsonDocument::Compact).sliced(1).toStdString();
    return "{\"ok\":" + ok + (answer.isEmpty() ? "" : ",") + others;
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false); // or std::cin could not tell what it has buffered
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return launch(argc, argv, [](Game& game) {
        driver::Driver driver(game.stage());
        for (std::string line; waitForLine(game, line);)
            std::cout << lineOf(answer(driver, line)) << std::endl;
    });
}
