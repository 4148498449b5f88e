/*
 * Feeds the same input to the relay's protocol twice. First it is a byte stream that a device
 * decodes, and whatever decodes must encode back to the same bytes. Then it is a script for a
 * crowd of devices around one Switchboard: act picks a step, PaperWires collects the answers, and
 * listen reads them into the shared pools from which makeMessage draws. A broken promise leaves as
 * std::logic_error, which nothing here catches, so it ends the run.
 */
#include "Relay/Rules/Switchboard.h"
#include "Tests/Relay/PaperWires.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <set>

namespace relay {
namespace {

void require(bool condition, const char* promise)
{
    if (!condition)
        throw std::logic_error(promise);
}

/// How a device reads what a relay, or an impostor, sends it.
void readAsADevice(core::ByteView stream)
try {
    MessageReader reader;
    reader.feed(stream);
    // Follows the reader: raw moves on by one frame per message, so the comparison is with the
    // bytes that this message came from.
    core::ByteReader original(stream);
    while (const std::optional<Message> message = reader.next()) {
        const core::Bytes frame = encode(*message);
        require(std::ranges::equal(frame, original.raw(frame.size())), "a message has one encoding");
    }
} catch (const core::MalformedBytes&) {
}

/// Lets the input steer a few devices. They share the secrets that they hear, or no room would ever open.
class Crowd {
public:
    explicit Crowd(core::ByteView script) : script_(script.data(), script.size()) {}

    void play()
    {
        while (script_.remaining_bytes() > 0)
            act(devices_.at(script_.ConsumeIntegralInRange<std::size_t>(0, devices_.size() - 1)));
    }

private:
    struct Device {
        std::optional<ConnectionId> connection;
        std::set<PeerId> joiners;
    };

    // ConsumeEnum takes its upper bound from kMaxValue, so a step added at the end must move it.
    enum class Step { Speak, Repeat, Babble, Listen, Leave, Wait, kMaxValue = Wait };

    void act(Device& device)
    {
        // The line may have ended by Leave or because the board closed it. The device then returns
        // under a new id, with no joiners.
        if (!device.connection || !wires_.lines.at(*device.connection).open) {
            device = {.connection = wires_.add(), .joiners = {}};
            board_.connected(*device.connection, script_.ConsumeBool(), now_);
        }
        const ConnectionId id = *device.connection;

        switch (script_.ConsumeEnum<Step>()) {
        case Step::Speak:
            board_.received(id, encode(makeMessage()), now_);
            // hangUp keeps what is unread, so a last message is still read here even if the board
            // has just hung up.
            return listen(device);
        case Step::Repeat:
            return repeat(id, encode(makeMessage()));
        case Step::Babble:
            return board_.received(id, script_.ConsumeBytes<std::uint8_t>(smallNumber()), now_);
        case Step::Listen:
            return listen(device);
        case Step::Leave:
            // Cut first, so that PaperWires throws if the board still sends to this connection
            // while it deals with the loss.
            wires_.cut(id);
            return board_.disconnected(id);
        case Step::Wait:
            return board_.expire(now_ += std::chrono::seconds(smallNumber()));
        }
    }

    void repeat(ConnectionId id, const core::Bytes& frame)
    {
        for (int count = smallNumber(); count > 0 && wires_.lines.at(id).open; --count)
            board_.received(id, frame, now_);
    }

    Message makeMessage()
    {
        // Static, because Data gets a view into it that outlives this call.
        static const core::Bytes filler(MaxPayload);
        switch (script_.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return SignIn{};
        case 1:
            return Allocate{pick(tokens_), smallNumber()};
        case 2:
            return AskCode{pick(tokens_), pick(tickets_).room};
        case 3:
            return Join{pick(tokens_), pick(codes_)};
        case 4:
            return Bind{pick(tickets_)};
        default:
            return Data{smallNumber(),
                        {filler.data(), script_.ConsumeIntegralInRange<std::size_t>(0, MaxPayload)}};
        }
    }

    /// Malformed bytes from the relay throw, which is a finding.
    void listen(Device& device)
    {
        // In order, as joiners holds who has come and not left: data from HostPeer fits only a
        // device without joiners, other data must name one of them.
        while (const std::optional<Message> message = wires_.lines.at(*device.connection).unread.next()) {
            if (const auto* signedIn = std::get_if<SignedIn>(&*message))
                tokens_.push_back(signedIn->token);
            else if (const auto* granted = std::get_if<Granted>(&*message))
                tickets_.push_back(granted->ticket);
            else if (const auto* code = std::get_if<Code>(&*message))
                codes_.push_back(code->text);
            else if (const auto* joined = std::get_if<Joined>(&*message))
                require(device.joiners.insert(joined->peer).second, "a joiner comes once");
            else if (const auto* left = std::get_if<Left>(&*message))
                require(device.joiners.erase(left->peer) == 1, "only who came can leave");
            else if (const auto* data = std::get_if<Data>(&*message))
                require(data->peer == HostPeer ? device.joiners.empty() : device.joiners.contains(data->peer),
                        "data comes only from one's host or one's joiners");
        }
    }

    /// Counts from the newest, which is the likeliest to work.
    template <class T>
    const T& pick(const std::vector<T>& known)
    {
        // With three known and a number of 4, 4 % 3 is 1 and the index is 3 - 1 - 1 = 1, the
        // second newest.
        return known.at(known.size() - 1 - smallNumber() % known.size());
    }

    std::uint8_t smallNumber() { return script_.ConsumeIntegral<std::uint8_t>(); }

    FuzzedDataProvider script_;
    PaperWires wires_;
    Switchboard board_{wires_};
    Time now_;
    std::array<Device, 6> devices_;
    // One entry in each pool from the start, since pick would divide by zero on an empty one.
    std::vector<Token> tokens_{1};
    std::vector<Ticket> tickets_{1};
    std::vector<std::string> codes_{1};
};

} // namespace
} // namespace relay

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    relay::readAsADevice({data, size});
    relay::Crowd({data, size}).play();
    return 0;
}
