/*
 * Plays many rooms on a relay from one thread and counts the messages that arrive in order. The
 * constructor connects the devices and fills the rooms; play() then gives each room one tick a
 * second and receives between ticks. send() numbers the messages of each pair of devices, and
 * receive() compares the numbers with its own count. All came through in order when sent_ equals
 * arrivedInOrder_.
 */
#include "Bench/RoomLoad.h"

#include "Tests/Support/SystemCall.h"

#include <sys/epoll.h>
#include <unistd.h>

namespace bench {

using namespace std::chrono_literals;
using support::checked;

namespace {

constexpr int UpdatesASecond = 5;
constexpr std::size_t SecondsBetweenBets = 10;
constexpr std::array<std::uint8_t, 36> Filler = {};

} // namespace

RoomLoad::RoomLoad(std::uint16_t relayPort, std::size_t rooms) : epoll_(checked(epoll_create1(0), "epoll"))
{
    for (std::size_t room = 0; room < rooms; ++room) {
        support::RawPeer& host = addDevice(relayPort).peer;
        const std::string code = host.host();
        for (std::size_t joiner = 1; joiner < DevicesInARoom; ++joiner) {
            addDevice(relayPort).peer.join(code);
            // Waits for each join before the next, and takes the notice out of the stream:
            // receive() expects only Data.
            host.expect<relay::Joined>();
        }
    }
}

RoomLoad::~RoomLoad()
{
    close(epoll_);
}

void RoomLoad::play(std::chrono::seconds duration)
{
    // Real rooms start at unrelated moments, so the ticks are spread evenly over each second.
    const std::size_t rooms = devices_.size() / DevicesInARoom;
    // With 2,500 rooms a tick falls due every 400 us, with 250 every 4 ms.
    const auto betweenTicks = std::chrono::nanoseconds(1s) / rooms;
    auto due = std::chrono::steady_clock::now();

    // `due` moves by a fixed step, so a late tick is caught up and doesn't shift the rest. With
    // 250 rooms, count 751 is room 1 in second 3.
    for (std::size_t count = 0; count < rooms * duration.count(); ++count, due += betweenTicks) {
        // Polls without sleeping, since epoll_wait's timeout in whole milliseconds is too coarse
        // for these gaps.
        while (std::chrono::steady_clock::now() < due)
            receive(0ms);
        tick(count % rooms, count / rooms);
    }
    // Ends once all have arrived, or after 2 s of silence, so a lost message can't hold it up for
    // good.
    while (lostOrReordered() > 0 && receive(2s)) {
    }
}

RoomLoad::Device& RoomLoad::addDevice(std::uint16_t relayPort)
{
    // A deque leaves its elements in place as it grows. The pointer given to epoll and the host
    // reference in the constructor rely on that.
    Device& device = devices_.emplace_back(Device{support::RawPeer(relayPort)});
    epoll_event interest{.events = EPOLLIN, .data = {.ptr = &device}};
    checked(epoll_ctl(epoll_, EPOLL_CTL_ADD, device.peer.socket().descriptor(), &interest), "epoll_ctl");
    return device;
}

void RoomLoad::tick(std::size_t room, std::size_t second)
{
    const std::size_t host = room * DevicesInARoom;
    for (int update = 0; update < UpdatesASecond; ++update) {
        for (relay::PeerId joiner = 1; joiner < DevicesInARoom; ++joiner)
            send(devices_[host], joiner);
    }
    for (std::size_t joiner = host + 1; joiner < host + DevicesInARoom; ++joiner) {
        // Spreads the bets over ten seconds: the device at index 13 bets in seconds 7, 17 and so
        // on.
        if ((joiner + second) % SecondsBetweenBets == 0)
            send(devices_[joiner], relay::HostPeer);
    }
}

void RoomLoad::send(Device& from, relay::PeerId to)
{
    from.peer.send(relay::Data{to, core::ByteWriter().number(from.sentTo.at(to)++).raw(Filler).bytes()});
    ++sent_;
}

bool RoomLoad::receive(std::chrono::milliseconds time)
{
    std::array<epoll_event, 64> events = {};
    const int count = epoll_wait(epoll_, events.data(), events.size(), static_cast<int>(time.count()));

    // checked() comes first, so that a failed call isn't taken for a length. Sockets beyond the 64
    // stay ready and turn up in the next call.
    for (const epoll_event& event : std::span(events).first(checked(count, "epoll_wait"))) {
        Device& device = *static_cast<Device*>(event.data.ptr);
        const core::ByteView bytes = device.peer.socket().read();
        // epoll said there was something to read, so nothing means that the connection has ended.
        if (bytes.empty())
            throw std::runtime_error("the relay dropped a device");

        device.reader.feed(bytes);
        // One read may bring several messages or part of one; the reader keeps the rest for the
        // next feed.
        while (const std::optional<relay::Message> message = device.reader.next()) {
            const auto& data = std::get<relay::Data>(*message);
            // The count rises with each arrival, whether it matches or not. If number 5 is lost, 6
            // is compared with 5 and 7 with 6.
            if (core::ByteReader(data.payload).number<std::uint32_t>() == device.receivedFrom.at(data.peer)++)
                ++arrivedInOrder_;
        }
    }
    return count > 0;
}

} // namespace bench
