#include "Tests/Scenarios/Room.h"

#include "Scripts/DungChung/SettingsText.h"

std::string hostRoom(Device& device)
{
    device.tap("WelcomePanelScript.Host");
    device.closeAd();
    if (!device.waitFor([&] { return device.count("RoomCodeScript") == 1; }))
        throw std::runtime_error("no room was opened:\n" + device.log());
    return device.text("RoomCodeScript").substr(std::string_view("Code: ").size());
}

bool joinRoom(Device& device, const std::string& code)
{
    if (!device.shown("EnterRoomCode"))
        device.tap("WelcomePanelScript.Join");
    device.type("EnterRoomCode.inputField", code);
    device.tap("EnterRoomCode.go");
    device.closeAd();
    EXPECT_TRUE(device.waitFor([&] { return !device.shown("LoadingPanelScript"); }));
    return device.count("RoomCodeScript") == 1;
}

Room::Room()
{
    host.advance(2);
}

Device& Room::newDevice(const std::string& name)
{
    return devices.emplace_back(
        Device::Setup{.relay = relay.address(), .settings = SettingsText::Write({name, 1'000'000})});
}

Device& Room::admit(Device& joiner)
{
    const std::string name = joiner.saved().PlayerName;
    EXPECT_TRUE(joinRoom(joiner, code));
    // Each of the two needs frames to hear the other.
    EXPECT_TRUE(joiner.waitFor([&] {
        host.advance(0);
        return joiner.count("NetCountManager") == 1 && host.text("PlayerNameManager.text") == name;
    }));
    joiners.push_back(&joiner);
    return joiner;
}

void Room::playUntil(int secondsLeft)
{
    const int now = std::stoi(host.text("NetCountdown").substr(3));
    host.advance((now - secondsLeft + 60) % 60);
    for (Device* joiner : joiners)
        ASSERT_TRUE(joiner->comesToShow("NetCountdown", host.text("NetCountdown")));
}

void Room::betAndWait(Device& joiner, const std::string& side, int stake)
{
    const float expected = host.saved().Amount + static_cast<float>(stake);
    joiner.bet(side, std::to_string(stake));
    ASSERT_TRUE(host.waitFor([&] { return host.saved().Amount == expected; }));
}
