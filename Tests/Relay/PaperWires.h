#pragma once

#include "Relay/Protocol/MessageReader.h"
#include "Relay/Rules/Wires.h"

namespace relay {

/// Stands in for the server's sockets. Throws if the rules use a connection that is unknown or has ended.
class PaperWires : public Wires {
public:
    struct Line {
        MessageReader unread;
        bool open = true;
    };

    ConnectionId add()
    {
        lines.emplace_back();
        return lines.size() - 1;
    }

    void send(ConnectionId to, core::ByteView bytes) override { openLine(to).unread.feed(bytes); }
    std::size_t backlog(ConnectionId id) const override { return lines.at(id).unread.unreadBytes(); }
    void hangUp(ConnectionId id, std::size_t) override { openLine(id).open = false; }
    void cut(ConnectionId id) override { openLine(id) = {.unread = {}, .open = false}; }
    void log(const std::string& line) override { logged.push_back(line); }

    std::vector<Line> lines; ///< by ConnectionId
    std::vector<std::string> logged;

private:
    Line& openLine(ConnectionId id)
    {
        if (!lines.at(id).open)
            throw std::logic_error("the connection has ended");
        return lines[id];
    }
};

} // namespace relay
