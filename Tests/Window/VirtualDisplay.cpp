#include "Tests/Window/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int BytesPerPixel = 4;

} // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder_.path(),
               "-screen", "0", std::to_string(Width) + 'x' + std::to_string(Height) + "x24"})
{
    const std::optional<std::string> number = server_.readLine();
    if (!number)
        throw std::runtime_error("Xvfb didn't start; \"tools/install-packages ci\" installs it. " +
                                 server_.log());
    name_ = ':' + *number;
}

VirtualDisplay::~VirtualDisplay()
{
    server_.signal(SIGTERM); // so that it removes its socket
    EXPECT_NO_THROW(server_.wait());
}

support::ChildProcess::Environment VirtualDisplay::environment() const
{
    return {{"DISPLAY", name_}, {"QT_QPA_PLATFORM", "xcb"}, {"LC_ALL", "C.UTF-8"}};
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "/usr/bin/xdotool");
    support::ChildProcess tool(arguments, environment());
    std::string printed = tool.readLine().value_or("");
    if (tool.wait() != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + tool.log());
    return printed;
}

// The screen is a file that ends with its pixels. With no window manager a window opens in the top left
// corner; this looks near the bottom of one of the default size, which is drawn last.
bool VirtualDisplay::isBlank() const
{
    constexpr int X = 900;
    constexpr int Y = 530;
    std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
    screen.seekg(std::streamoff{(Y - Height) * Width + X} * BytesPerPixel, std::ios::end);
    std::string colour(3, '\0');
    screen.read(colour.data(), std::ssize(colour));
    return colour == std::string(3, '\0');
}
