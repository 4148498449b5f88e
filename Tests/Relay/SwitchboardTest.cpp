/*
 * Checks the relay's rules without sockets or a real clock. Messages are encoded and handed
 * straight to the board, whose replies are read back from in-memory lines, and time moves only
 * when a test moves it. The usual path is to sign in, allocate or join for a ticket, then bind
 * that ticket on a fresh connection. Since replies queue up on each line, a test must take them in
 * the order in which they were sent.
 */
#include "Relay/Rules/Switchboard.h"
#include "Tests/Relay/PaperWires.h"

#include <gmock/gmock.h>

namespace relay {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Origin Home = 1;
constexpr Origin Elsewhere = 2;

const core::Bytes Bet(40);
const core::Bytes Name(4200);

/// Begins with one room for three joiners, whose host has not bound yet.
class RelayRules : public testing::Test {
protected:
    ConnectionId connect(Origin origin = Home)
    {
        const ConnectionId id = wires.add();
        board.connected(id, origin, now);
        return id;
    }

    void say(ConnectionId id, const Message& message) { board.received(id, encode(message), now); }
    std::optional<Message> hear(ConnectionId id) { return wires.lines.at(id).unread.next(); }
    bool isOpen(ConnectionId id) const { return wires.lines.at(id).open; }

    template <class Expected>
    Expected expect(ConnectionId id)
    {
        // Throws if nothing is waiting or if the next message is of another kind. This is why
        // EXPECT_NO_THROW around reserve() or ask<Granted>() means that the request was granted.
        return std::get<Expected>(hear(id).value());
    }

    template <class Reply>
    Reply ask(const Message& request, Origin origin = Home)
    {
        // Each request gets a connection of its own, so one that is refused cannot spoil the next.
        const ConnectionId id = connect(origin);
        say(id, request);
        return expect<Reply>(id);
    }

    Reason refusal(const Message& request) { return ask<Refused>(request).reason; }
    Token signIn() { return ask<SignedIn>(SignIn{}).token; }
    Ticket reserve() { return ask<Granted>(Join{token, code}).ticket; }

    // Does not look at whether the ticket was accepted. Callers that care check isOpen() or what
    // the host hears.
    ConnectionId bind(const Ticket& ticket)
    {
        const ConnectionId id = connect();
        say(id, Bind{ticket});
        return id;
    }

    /// Repeats the message until its sender is dropped, and tells how often it got through.
    std::size_t flood(
        ConnectionId id, const Message& message, const std::function<void()>& between = [] {})
    {
        // The message that closes the line is not counted. Time stands still meanwhile, so a flood
        // measures what is allowed at a single instant, unless `between` changes something.
        for (std::size_t count = 0; count < 100'000; ++count) {
            say(id, message);
            if (!isOpen(id))
                return count;
            between();
        }
        throw std::logic_error("the flood was never stopped");
    }

    void pass(std::chrono::seconds time) { board.expire(now += time); }

    // Each initializer uses the members above it: the board needs the wires, signIn() needs the
    // board and the time, and the ticket and code need the token. Reordering them would use
    // members that are not built yet.
    PaperWires wires;
    Switchboard board{wires};
    Time now;
    Token token = signIn();
    Ticket hostTicket = ask<Granted>(Allocate{token, 3}).ticket;
    std::string code = ask<Code>(AskCode{token, hostTicket.room}).text;
};

TEST_F(RelayRules, RequestsAreRefusedForTheRightReason)
{
    // One bit of the player is changed and the rest of the token is kept, so the board has to
    // notice that the parts no longer belong together.
    Token forged = token;
    forged.player[0] ^= 1;

    EXPECT_EQ(refusal(SignIn{ProtocolVersion + 1}), Reason::WrongVersion);
    EXPECT_EQ(refusal(Allocate{forged, 3}), Reason::BadToken);
    EXPECT_EQ(refusal(AskCode{forged, hostTicket.room}), Reason::BadToken);
    EXPECT_EQ(refusal(Join{forged, code}), Reason::BadToken);
    EXPECT_EQ(refusal(Allocate{token, 0}), Reason::BadRequest);
    EXPECT_EQ(refusal(Allocate{token, limits::JoinersInARoom + 1}), Reason::BadRequest);
    // The token is genuine but belongs to another player. The reason is the same as for an unknown
    // code, so it does not reveal that the room exists.
    EXPECT_EQ(refusal(AskCode{signIn(), hostTicket.room}), Reason::NoSuchRoom);
    EXPECT_EQ(refusal(Join{token, ""}), Reason::NoSuchRoom);
}

TEST_F(RelayRules, ACodeIsEasyToReadAndWorksInLowerCase)
{
    EXPECT_THAT(code, testing::MatchesRegex("[A-Z0-9]{6}"));
    EXPECT_EQ(code.find_first_of("0O1I"), std::string::npos);

    // This changes the fixture's own code, which reserve() then sends in lower case.
    std::ranges::transform(code, code.begin(), [](char c) { return std::tolower(c); });
    EXPECT_EQ(reserve().room, hostTicket.room);
}

TEST_F(RelayRules, ATicketOpensOnlyItsOwnPlaceAndOnlyOnce)
{
    const Ticket otherRoom = ask<Granted>(Allocate{token, 3}).ticket;
    // The key is genuine, but it belongs to another room.
    EXPECT_EQ(refusal(Bind{{hostTicket.room, otherRoom.key}}), Reason::BadTicket);

    const ConnectionId host = bind(hostTicket);
    EXPECT_EQ(refusal(Bind{hostTicket}), Reason::BadTicket);

    const Ticket ticket = reserve();
    // Leaving does not make a used ticket valid again. To return, a joiner has to reserve anew.
    board.disconnected(bind(ticket));
    EXPECT_EQ(refusal(Bind{ticket}), Reason::BadTicket);
    EXPECT_TRUE(isOpen(host));
}

TEST_F(RelayRules, APlaceIsHeldUntilItsJoinerLeavesOrItsReservationLapses)
{
    const ConnectionId host = bind(hostTicket);
    const ConnectionId leaver = bind(reserve());
    reserve();
    const Ticket late = reserve();
    // Of the three places one is bound and two are only reserved, and both kinds count.
    EXPECT_EQ(refusal(Join{token, code}), Reason::RoomFull);

    board.disconnected(leaver);
    bind(reserve());
    EXPECT_EQ(expect<Joined>(host).peer, 1);
    EXPECT_EQ(expect<Left>(host).peer, 1);
    // Numbers are given out with the reservation and not used again: the leaver had 1, the two
    // unbound tickets hold 2 and 3, so the newcomer is 4.
    EXPECT_EQ(expect<Joined>(host).peer, 4);

    // The two unbound reservations lapse while the bound joiner stays. That leaves room for
    // exactly two more before the room is full again.
    pass(limits::Reservation);
    EXPECT_EQ(refusal(Bind{late}), Reason::BadTicket);
    reserve();
    reserve();
    EXPECT_EQ(refusal(Join{token, code}), Reason::RoomFull);
}

TEST_F(RelayRules, AJoinerMayComeBeforeItsHostButNotPileUpMail)
{
    const ConnectionId joiner = bind(reserve());
    say(joiner, Data{HostPeer, Name});
    // Fewer than ten messages of 4200 bytes get through, so one joiner can leave less than 42,000
    // bytes for an absent host. Being dropped for it must not cost the first joiner its place or
    // its mail.
    EXPECT_LT(flood(bind(reserve()), Data{HostPeer, Name}), 10);

    const ConnectionId host = bind(hostTicket);
    EXPECT_EQ(expect<Joined>(host).peer, 1);
    // The joiner addressed this to HostPeer. On delivery the field names the sender instead.
    EXPECT_EQ(expect<Data>(host).peer, 1);
    EXPECT_TRUE(isOpen(joiner));
}

TEST_F(RelayRules, WhatNeverBindsExpiresAndAQuietRoomDoesNot)
{
    const ConnectionId quietHost = bind(ask<Granted>(Allocate{token, 3}).ticket);
    const ConnectionId loiterer = connect();
    const ConnectionId joiner = bind(reserve());

    pass(limits::TimeToBind);
    EXPECT_FALSE(isOpen(loiterer));
    EXPECT_TRUE(isOpen(joiner));

    // The joiner had bound, but its room never got a host, so the room ends and takes the joiner
    // along. The bound host stays, though nothing was said in its room all day.
    pass(24h);
    EXPECT_FALSE(isOpen(joiner));
    EXPECT_EQ(refusal(Join{token, code}), Reason::NoSuchRoom);
    EXPECT_TRUE(isOpen(quietHost));
}

TEST_F(RelayRules, GuessingIsThrottledByAddressWhateverTheToken)
{
    bind(hostTicket);
    // With a burst of 10 this makes nine wrong guesses. The right code that follows is not
    // charged, so the tenth wrong one is still answered with NoSuchRoom.
    for (int guess = 1; guess < limits::WrongCodes.burst; ++guess)
        ASSERT_EQ(refusal(Join{signIn(), "000000"}), Reason::NoSuchRoom);
    EXPECT_NO_THROW(reserve());
    ASSERT_EQ(refusal(Join{signIn(), "000000"}), Reason::NoSuchRoom);

    pass(1s);
    // Once the tries are used up, even the right code with a fresh token is refused. One second
    // does not bring a try back, but six in all do.
    EXPECT_EQ(refusal(Join{signIn(), code}), Reason::TooManyTries);
    EXPECT_NO_THROW(ask<Granted>(Join{token, code}, Elsewhere));

    pass(5s);
    EXPECT_NO_THROW(reserve());
}

TEST_F(RelayRules, RoomsAreBoundedForEachAddressAndInAll)
{
    const auto perAddress = static_cast<std::size_t>(limits::NewRooms.burst);
    // Counting starts at 1 because the fixture already opened a room from Home. With a burst of 4,
    // rooms 1 to 3 would come from Home, 4 to 7 from the next address, and so on. Each room is
    // bound so that the limit on hostless rooms does not interfere.
    for (std::size_t room = 1; room < limits::Rooms; ++room)
        bind(ask<Granted>(Allocate{token, 3}, Home + room / perAddress).ticket);

    // Home has spent its own allowance and hears of that first, though the relay is full as well.
    // Address 99 must be one that the loop did not reach.
    EXPECT_EQ(refusal(Allocate{token, 3}), Reason::TooManyTries);
    EXPECT_EQ(ask<Refused>(Allocate{token, 3}, 99).reason, Reason::RelayFull);
}

TEST_F(RelayRules, AnAddressMayHoldOnlyAFewRoomsThatItHasNotEntered)
{
    const auto takeRooms = [this] {
        for (std::size_t taken = 0;; ++taken) {
            const ConnectionId id = connect();
            say(id, Allocate{token, 3});
            if (std::holds_alternative<Refused>(hear(id).value()))
                return taken;
        }
    };
    // The fixture's own room has no host yet and counts as one of them.
    EXPECT_EQ(takeRooms(), limits::HostlessRooms - 1);
    EXPECT_NO_THROW(ask<Granted>(Allocate{token, 3}, Elsewhere));

    // A host that enters and leaves frees one place. The rooms taken above were never bound, so
    // they go on counting until their reservations lapse.
    board.disconnected(bind(hostTicket));
    EXPECT_EQ(takeRooms(), 1);
    pass(limits::Reservation);
    EXPECT_EQ(takeRooms(), limits::HostlessRooms);
}

TEST_F(RelayRules, DroppedPeersShareALineOfTheLogNowAndThen)
{
    const auto babble = [this](int strangers) {
        while (strangers-- > 0)
            board.received(connect(), core::Bytes{'G', 'E', 'T'}, now);
    };
    bind(hostTicket);
    wires.logged.clear();

    babble(99);
    // A bound joiner talks garbage too, which makes 100 with the 99 strangers. The seven that
    // follow the first summary are held back for a later line.
    board.received(bind(reserve()), core::Bytes{'G', 'E', 'T'}, now);
    say(connect(), Bind{});
    pass(1s);
    babble(7);
    pass(1s);
    EXPECT_THAT(wires.logged, ElementsAre(HasSubstr("garbage (100), its ticket was refused (1)")));

    pass(limits::DropsSummary);
    // The second period must add nothing, since nobody was dropped in the meantime.
    pass(limits::DropsSummary);
    EXPECT_THAT(wires.logged, ElementsAre(testing::_, HasSubstr("garbage (7)")));
}

TEST_F(RelayRules, AJoinerThatSpeaksOutOfTurnIsDroppedUnheard)
{
    const ConnectionId host = bind(hostTicket);
    const ConnectionId other = bind(reserve());
    const PeerId otherPeer = expect<Joined>(host).peer;

    // Joiners may not write to each other, announce that someone left, or bind twice. The host's
    // next message must be the rogue's leaving, which shows that nothing was passed on before the
    // drop.
    for (const Message& message : {Message(Data{otherPeer, Bet}), {Left{otherPeer}}, {Bind{hostTicket}}}) {
        const ConnectionId rogue = bind(reserve());
        const PeerId roguePeer = expect<Joined>(host).peer;
        say(rogue, message);

        EXPECT_FALSE(isOpen(rogue));
        EXPECT_EQ(expect<Left>(host).peer, roguePeer);
        EXPECT_FALSE(hear(other));
    }
}

TEST_F(RelayRules, EveryKindOfPeerMaySendABurstButNotAFlood)
{
    const ConnectionId host = bind(hostTicket);

    EXPECT_GT(flood(connect(), SignIn{}), 10);
    EXPECT_GT(flood(bind(reserve()), Data{HostPeer, Bet}), 5000);
    // Peer 1 was the joiner dropped by its own flood just above, so the host writes to someone who
    // has left. That is no offence, and over 42 MB must get through.
    EXPECT_GT(flood(host, Data{1, Name}), 10'000);
}

TEST_F(RelayRules, AHostThatPassesOnFloodAfterFloodIsNeverDropped)
{
    const ConnectionId host = bind(hostTicket);
    const std::array others = {bind(reserve()), bind(reserve())};
    const auto passOn = [&] {
        for (PeerId peer = 1; peer <= others.size(); ++peer) {
            say(host, Data{peer, Name});
            expect<Data>(others.at(peer - 1));
        }
        // The host keeps reading, so its backlog stays small and its sending is all that is
        // tested.
        while (hear(host)) {
        }
    };

    const auto hostsBurst = static_cast<std::size_t>(limits::HostTraffic.burst);
    // Each flood message makes the host send 2 * 4200 = 8400 bytes. The loop goes on to twice its
    // burst with the clock standing still, so the host's allowance cannot come from elapsed time
    // alone.
    for (std::size_t passedOn = 0; passedOn < 2 * hostsBurst;)
        passedOn += others.size() * Name.size() * flood(bind(reserve()), Data{HostPeer, Name}, passOn);
    EXPECT_TRUE(isOpen(host));
}

TEST_F(RelayRules, FloodsAtAHostThatIsNotReadingAreBoundedAndSpareTheHost)
{
    const ConnectionId host = bind(hostTicket);
    // Checking that the host is open ends the loop if it is dropped by mistake, as its backlog
    // might then never pass the limit.
    while (isOpen(host) && wires.backlog(host) <= limits::Backlog)
        flood(bind(reserve()), Data{HostPeer, Name});

    EXPECT_FALSE(isOpen(bind(reserve())));
    EXPECT_TRUE(isOpen(host));
    // The limit may be overshot by the message that crosses it, but by less than two messages of
    // 4200 bytes.
    EXPECT_LT(wires.backlog(host), limits::Backlog + 2 * Name.size());
}

TEST_F(RelayRules, ManyPeersThatAreEachALittleBehindCannotFillItsMemory)
{
    // Each is within its own limit, and together they are over by less than the last one's backlog.
    const core::Bytes mail(limits::Backlog);
    std::vector<ConnectionId> peers;
    for (std::size_t i = 0; i <= limits::TotalBacklog / limits::Backlog; ++i) {
        peers.push_back(connect());
        // The bytes go straight to the wires, past the board's own checks. Sizes rise by one with
        // each peer, so the last has the largest backlog and is the one that must go. The 100
        // bytes of slack keep every peer within its own limit only while there are at most 101 of
        // them.
        wires.send(peers.back(), core::ByteView(mail).first(limits::Backlog - 100 + i));
    }
    board.boundTotalBacklog(peers);

    EXPECT_FALSE(isOpen(peers.back()));
    EXPECT_EQ(std::ranges::count_if(peers, [&](ConnectionId id) { return !isOpen(id); }), 1);
}

} // namespace
} // namespace relay
