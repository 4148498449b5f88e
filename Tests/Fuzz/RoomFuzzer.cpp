// The whole game in a room whose other devices say whatever the fuzzer likes.
// Built twice: with FUZZ_AS_HOST true and false.

#include "App/Game.h"
#include "Platform/Net/Network.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/GameManager.h"
#include "Scripts/Multiplayer/NetCountManager.h"
#include "Scripts/Multiplayer/NetworkString.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Scenarios/Forgery.h"
#include "Tests/Support/TempFolder.h"

#include <QGuiApplication>

#include <cmath>
#include <deque>
#include <iostream>
#include <sstream>

namespace {

using Event = net::TransportEvent;

struct ScriptedTransport : net::Transport {
    bool start() override { return true; }
    bool isOpen() const override { return true; }
    void send(net::ClientId, core::ByteView) override {}

    std::optional<Event> receive() override
    {
        if (waiting.empty())
            return std::nullopt;
        Event first = std::move(waiting.front());
        waiting.pop_front();
        return first;
    }

    std::deque<Event> waiting;
};

/// Any bytes at all or, since the fuzzer would hardly ever find them, a true header with any bytes after it.
core::Bytes messageFrom(core::ByteReader& input)
{
    using namespace forgery;
    constexpr std::array Calls{PayoutCall, ResultCall, SpinCall, BettingCall, ResetCall, BetCall};
    const auto byte = [&] { return input.number<std::uint8_t>(); };
    const auto shape = byte();
    const core::ByteView given = input.raw(byte() % 48);
    core::Bytes bytes(given.begin(), given.end());

    switch (shape % 7) {
    case 0:
        return call(Calls[byte() % Calls.size()], bytes);
    case 1:
        return spawnRoundObject();
    case 2:
        bytes.resize(NetworkString::Size, shape);
        return change(byte() % 8, bytes);
    case 3:
        bytes.resize(NetworkString::Size, shape);
        return about(byte() % 8, net::MessageKind::Spawn)
            .number<std::uint8_t>(0)
            .number(byte())
            .raw(bytes)
            .bytes();
    case 4:
        return bet(shape / 7 % 4, std::bit_cast<float>(input.number<std::uint32_t>()));
    case 5:
        return change(RoundObject, bytes, byte() % 8);
    default:
        return bytes;
    }
}

/// One game serves every input: opening it takes far longer than a room does.
class Victim {
public:
    Victim()
    {
        GameManager::instance->DeleteConfig(); // no saves, for speed
        BienToanCuc::IsHost = FUZZ_AS_HOST;
        BienToanCuc::PlayMode = FUZZ_AS_HOST ? BienToanCuc::PLAY_MODE::HOST : BienToanCuc::PLAY_MODE::JOIN;
        enterRoom();
        scene::Template::load("MultiplayerCanvas").create(scene::findByTag("MainCamera"));
        driver_.run("advance 2");
        net::shutdown();
    }

    /// False if the frame loop had to catch an error or the balance is no longer a number.
    bool survives(core::ByteReader input)
    {
        std::ostringstream log;
        std::streambuf* const terminal = std::cerr.rdbuf(log.rdbuf());

        BienToanCuc::ConfigModels.Amount = 1'000'000;
        ScriptedTransport& peers = enterRoom();
        if (FUZZ_AS_HOST) {
            net::spawn(scene::Template::load("RoundObject"));
            driver_.run("advance 0");
            NetCountManager::instance->Countdown();
            peers.waiting.push_back({Event::Kind::Joined, 1});
        }
        try {
            for (int step = 0; step < 16; ++step)
                takeStep(input, peers);
        } catch (const core::MalformedBytes&) { // the input has ended
        }
        net::shutdown();
        driver_.run("advance 0");

        std::cerr.rdbuf(terminal);
        const bool sound = log.str().find("uncaught") == std::string::npos &&
                           std::isfinite(BienToanCuc::ConfigModels.Amount);
        if (!sound)
            std::cerr << log.str();
        return sound;
    }

private:
    static ScriptedTransport& enterRoom()
    {
        auto transport = std::make_unique<ScriptedTransport>();
        ScriptedTransport& peers = *transport;
        (FUZZ_AS_HOST ? net::startHost : net::startClient)(std::move(transport));
        return peers;
    }

    void takeStep(core::ByteReader& input, ScriptedTransport& peers)
    {
        enum Step { Message, Arrival, Departure, Wait, Steps };
        const auto choice = input.number<std::uint8_t>();
        const int step = FUZZ_AS_HOST ? choice % Steps : Message;
        const net::ClientId peer = FUZZ_AS_HOST ? 1 + choice / Steps % 3 : net::HostId;

        if (step == Wait) {
            for (int frame = 0; frame < 52; ++frame) // twice gets past the draw
                game_.stage().runFrame(scene::Stage::LongestFrame);
        } else if (step == Message) {
            peers.waiting.push_back({Event::Kind::Message, peer, messageFrom(input)});
        } else {
            peers.waiting.push_back({step == Arrival ? Event::Kind::Joined : Event::Kind::Left, peer});
        }
    }

    support::TempFolder folder_;
    bool offscreen_ = qputenv("QT_QPA_PLATFORM", "offscreen");
    int argumentCount_ = 0;
    QGuiApplication application_{argumentCount_, nullptr};
    Game game_{{folder_.path(), folder_.path(), {"127.0.0.1", 1}}};
    driver::Driver driver_{game_.stage()};
};

} // namespace

// While the QML engine lives, what only its own heap points to looks leaked. The scenario tests, whose games
// shut down, are the ones to find leaks.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* const victim = new Victim; // never freed: Qt can't be shut down after main
    if (!victim->survives(core::ByteReader({data, size})))
        std::abort();
    return 0;
}
