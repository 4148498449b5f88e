#pragma once

#include "Platform/Net/Codec.h"
#include "Platform/Net/SharedComponent.h"

#include <functional>
#include <tuple>

// Calling one of these sends it, reliably and in order; its body runs where it arrives.
// Outside a room a call does nothing. What a body throws is logged and reaches no sender.
namespace net {

/// What the session needs of a ClientCall or a ServerCall.
class RemoteCall {
public:
    enum class Direction { ToDevices, ToHost };

    explicit RemoteCall(Direction direction) : direction_(direction) {}
    virtual ~RemoteCall() = default;

protected:
    /// With no targets: to all whom the direction names.
    void send(const core::Bytes& payload, const std::optional<std::vector<ClientId>>& targets = {});
    void runBody(const std::function<void()>& body) const;

    template <class... Args>
    static std::tuple<Args...> argumentsIn(core::ByteReader& payload)
    {
        std::tuple<Args...> arguments;
        std::apply([&](auto&... each) { (decode(payload, each), ...); }, arguments);
        payload.expectEnd();
        return arguments;
    }

private:
    friend class Session;
    friend class SharedComponent;

    virtual void arrive(core::ByteReader payload, ClientId sender) = 0;

    Direction direction_;
    std::string name_;
    std::uint32_t id_ = 0;
    SharedComponent* component_ = nullptr;
};

/// From the host to the devices of the room. The host's own body runs inside the call.
/// Made on a joiner, it does nothing.
template <class... Args>
class ClientCall : public RemoteCall {
public:
    using Body = std::function<void(Args...)>;

    ClientCall() : RemoteCall(Direction::ToDevices) {}

    void operator()(const Args&... arguments) { send(encoded(arguments...)); }

    /// To these devices alone. One that has left is passed over.
    void to(const std::vector<ClientId>& targets, const Args&... arguments)
    {
        send(encoded(arguments...), targets);
    }

private:
    friend class SharedComponent;

    void arrive(core::ByteReader payload, ClientId) override
    {
        const auto arguments = argumentsIn<Args...>(payload);
        runBody([&] { std::apply(body_, arguments); });
    }

    Body body_;
};

/// From any device to the host, whose body is also told who sent it.
template <class... Args>
class ServerCall : public RemoteCall {
public:
    using Body = std::function<void(Args..., ClientId sender)>;

    ServerCall() : RemoteCall(Direction::ToHost) {}

    void operator()(const Args&... arguments) { send(encoded(arguments...)); }

private:
    friend class SharedComponent;

    void arrive(core::ByteReader payload, ClientId sender) override
    {
        const auto arguments = std::tuple_cat(argumentsIn<Args...>(payload), std::tuple(sender));
        runBody([&] { std::apply(body_, arguments); });
    }

    Body body_;
};

} // namespace net
