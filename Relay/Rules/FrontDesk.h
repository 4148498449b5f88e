#pragma once

#include "Relay/Rules/Limits.h"
#include "Relay/Rules/Secrets.h"
#include "Relay/Rules/Throttle.h"
#include "Relay/Rules/Wires.h"

namespace relay {

/// Answers the requests of devices that are not in a room yet.
class FrontDesk {
public:
    FrontDesk(Rooms& rooms, Wires& wires) : rooms_(rooms), wires_(wires) {}

    /// The reply; empty if the message is no request.
    std::optional<Message> answer(const Message& message, Origin origin, Time now);

    void forgetIdleAddresses(Time now);

private:
    Message signIn(const SignIn& request) const;
    Message allocate(const Allocate& request, Origin origin, Time now);
    Message tellCode(const AskCode& request);
    Message join(const Join& request, Origin origin, Time now);

    Rooms& rooms_;
    Wires& wires_;
    TokenIssuer tokens_;
    Throttle newRooms_{limits::NewRooms};
    Throttle wrongCodes_{limits::WrongCodes};
};

} // namespace relay
