#pragma once

#include "Platform/Net/Transport.h"
#include "Platform/Scene/Component.h"

#include <string>
#include <vector>

namespace net {

class RemoteCall;
class ReplicatedValue;
class Session;

using ObjectId = std::uint32_t;

/// A component of an object that has a replica on every device of the room.
class SharedComponent : public scene::Component {
public:
    /// True on the device that the object belongs to: a player object's player, else the host.
    bool isOwner() const { return owned_; }

protected:
    virtual std::string_view typeName() const = 0;

    /// The order in which values are added is their identity on the wire.
    virtual void registerValues() {}
    virtual void registerCalls() {}

    void addValue(const std::string& name, ReplicatedValue& value);

    /// `body` runs where the call arrives.
    template <class Call>
    void addCall(const std::string& name, std::uint32_t id, Call& call, typename Call::Body body)
    {
        call.body_ = std::move(body);
        adopt(name, id, call);
    }

private:
    friend class RemoteCall;
    friend class ReplicatedValue;
    friend class Session;

    void adopt(const std::string& name, std::uint32_t id, RemoteCall& call);

    Session* session_ = nullptr; // while the object is in a room
    ObjectId objectId_ = 0;
    std::uint8_t index_ = 0; // among the shared components of its object
    bool owned_ = false;
    std::vector<ReplicatedValue*> values_;
    std::vector<RemoteCall*> calls_;
};

} // namespace net
