/*
 * Takes a raw connection through the relay's protocol: sign in, get a ticket, bind it, each step
 * using what an earlier reply gave.
 */
#include "Tests/Support/RawPeer.h"

namespace support {

using namespace relay;

std::string RawPeer::host()
{
    const Token token = ask<SignedIn>(SignIn{}).token;
    const Ticket ticket = ask<Granted>(Allocate{token, 3}).ticket;
    std::string code = ask<Code>(AskCode{token, ticket.room}).text;
    send(Bind{ticket});
    return code;
}

void RawPeer::join(const std::string& code)
{
    const Token token = ask<SignedIn>(SignIn{}).token;
    send(Bind{ask<Granted>(Join{token, code}).ticket});
}

std::optional<Message> RawPeer::receive()
{
    for (;;) {
        // Bytes already fed are tried first, since one read may hold several messages.
        if (std::optional<Message> message = reader_.next())
            return message;
        const core::ByteView bytes = socket_.read();
        if (bytes.empty())
            return std::nullopt;
        reader_.feed(bytes);
    }
}

} // namespace support
