/*
 * Measures what a relay costs under load and how much delay it adds. relayLoad() plays the same
 * traffic in few and then in many rooms, each time on a fresh relay, and compares the costs.
 * relayRoundTrip() times echoes through the relay against direct ones, first without other rooms
 * and then while a RoomLoad plays on a second thread.
 */
#include "Bench/RelayBenchmarks.h"

#include "Bench/Echo.h"
#include "Bench/Measure.h"
#include "Bench/RoomLoad.h"
#include "Relay/Descriptors.h"
#include "Tests/Support/RelayProcess.h"

#include <future>
#include <thread>

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t FewRooms = 250;
constexpr std::size_t ManyRooms = 2500;
constexpr auto PlayTime = 10s;

struct Cost {
    double percentOfACore;
    double kibPerConnection;
    double lostOrReordered;
};

Cost costOf(std::size_t rooms)
{
    support::RelayProcess relay;
    const pid_t process = relay.process().id();
    // Taken before a device connects, so that the relay's own size isn't charged to the
    // connections.
    const double memoryBefore = peakMemoryKiB(process);
    RoomLoad load(relay.port(), rooms);

    // Read once the rooms are full, which keeps the cost of connecting and joining out of the
    // share.
    const double cpuBefore = cpuSeconds(process);
    load.play(PlayTime);
    const auto connections = static_cast<double>(rooms * RoomLoad::DevicesInARoom);
    // 5 s of processor time over 10 s of play make 50%. The memory is shared among all devices,
    // 2,500 * 4 = 10,000 in the larger run.
    return {.percentOfACore = 100 * (cpuSeconds(process) - cpuBefore) / PlayTime.count(),
            .kibPerConnection = (peakMemoryKiB(process) - memoryBefore) / connections,
            .lostOrReordered = static_cast<double>(load.lostOrReordered())};
}

struct RoundTrips {
    std::vector<double> relayed;
    std::vector<double> direct;
};

/// Takes the two kinds in turn, so that both meet the same noise, and slowly enough to be no flood.
RoundTrips sampleRoundTrips(const support::RelayProcess& relay, std::chrono::seconds duration)
{
    Echo relayed = Echo::through(relay.port());
    Echo direct = Echo::direct();
    RoundTrips samples;
    // Each pass sleeps for at least 1 ms in total, so 4 s give at most some 4,000 samples of
    // either kind.
    for (const auto end = Clock::now() + duration; Clock::now() < end;) {
        std::this_thread::sleep_for(500us);
        samples.relayed.push_back(relayed.roundTripMicroseconds());
        std::this_thread::sleep_for(500us);
        samples.direct.push_back(direct.roundTripMicroseconds());
    }
    return samples;
}

} // namespace

void relayLoad(Report& report)
{
    // At 2,500 rooms this process holds 10,000 sockets at once, and the relay has the other ends.
    relay::allowAllDescriptors();
    const Cost few = costOf(FewRooms);
    const Cost many = costOf(ManyRooms);

    // The cost counts as linear if a room among many takes at most a quarter more than one among few.
    constexpr double Linear = 1.25 * ManyRooms / FewRooms;
    // Adds up both runs; with a target of 0, one message is enough to miss it.
    report.add({.what = "messages lost or reordered",
                .unit = "",
                .value = few.lostOrReordered + many.lostOrReordered,
                .target = 0});
    report.add({.what = "CPU, 250 rooms", .unit = "%", .value = few.percentOfACore});
    report.add({.what = "CPU, 2,500 rooms", .unit = "%", .value = many.percentOfACore, .target = 50});
    // The limit comes to 1.25 * 2,500 / 250 = 12.5 times the processor time.
    report.add({.what = "CPU for ten times the rooms",
                .unit = "x",
                .value = many.percentOfACore / few.percentOfACore,
                .target = Linear});
    report.add({.what = "memory a connection, 250 rooms", .unit = "KiB", .value = few.kibPerConnection});
    report.add({.what = "memory a connection, 2,500 rooms",
                .unit = "KiB",
                .value = many.kibPerConnection,
                .target = 8});
}

void relayRoundTrip(Report& report)
{
    relay::allowAllDescriptors();
    const support::RelayProcess relay;

    const RoundTrips quiet = sampleRoundTrips(relay, 4s);
    const double floor = percentile(quiet.direct, 50);
    // A relayed trip crosses four connections' worth of hops where a direct one crosses two, so
    // the target is a multiple of the floor: 50 us if the direct median is 20.
    report.add({.what = "median, one room",
                .unit = "us",
                .value = percentile(quiet.relayed, 50),
                .floor = floor,
                .target = 2.5 * floor});

    // The constructor returns with all rooms full, so the samples meet only the traffic of play
    // and no joining.
    RoomLoad load(relay.port(), ManyRooms);
    std::future<void> playing = std::async(std::launch::async, [&load] { load.play(PlayTime); });
    // Samples for as long as the rooms play, so that the two overlap.
    const RoundTrips busy = sampleRoundTrips(relay, PlayTime);
    // Rethrows here what play() threw on its thread; otherwise the figures below would be reported
    // for a load that had failed.
    playing.get();
    report.add({.what = "median, beside 2,500 rooms",
                .unit = "us",
                .value = percentile(busy.relayed, 50),
                .floor = percentile(busy.direct, 50)});
    report.add({.what = "99th percentile, beside 2,500 rooms",
                .unit = "us",
                .value = percentile(busy.relayed, 99),
                .floor = percentile(busy.direct, 99),
                .target = 5000});
}

} // namespace bench
