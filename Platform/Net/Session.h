#pragma once

#include "Platform/Net/Message.h"
#include "Platform/Net/Network.h"
#include "Platform/Net/SharedComponent.h"

#include <map>

namespace net {

/// One stay in one room: the shared objects, and the messages that keep their replicas alike.
/// Rights are checked here on arrival, whatever the sender believes about them.
class Session {
public:
    enum class Role { Host, Joiner };

    /// The transport has been started.
    Session(Role role, Config config, std::unique_ptr<Transport> transport);

    /// Removes the room's objects.
    ~Session();

    bool isHost() const { return role_ == Role::Host; }
    bool isOpen() const { return transport_->isOpen(); }
    scene::Object playerObject(ClientId client) const;

    void spawnShared(const std::string& templateName);
    void sendCall(RemoteCall& call, const core::Bytes& payload,
                  const std::optional<std::vector<ClientId>>& targets);
    void sendChanges();

    /// Handles what has arrived, for no longer than that much real time. False once the room is lost.
    bool receive(std::chrono::milliseconds allowance);

private:
    struct Shared {
        scene::Object object;
        std::uint8_t kind; // which template
        std::vector<scene::Ref<SharedComponent>> components = {};
        ClientId owner = HostId; // known on the host only
    };

    Shared& create(ObjectId id, std::uint8_t kind, bool owned);
    void remove(ObjectId id);
    void sendChange(const SharedComponent& component, std::uint8_t index, ClientId owner);

    // On the host.
    ObjectId spawn(std::uint8_t kind, ClientId owner);
    void sendSpawn(ObjectId id, ClientId to);
    void admit(ClientId joiner);
    void dismiss(ClientId joiner);

    void handle(ClientId sender, core::ByteView message);
    void handleSpawn(ObjectId id, core::ByteReader& in);
    void handleChange(ObjectId id, ClientId sender, core::ByteReader& in);
    void handleCall(ObjectId id, ClientId sender, core::ByteReader& in);
    SharedComponent& componentAt(ObjectId id, std::uint8_t index);

    /// The devices that this one can send to: the joiners, or the host.
    std::vector<ClientId> peers() const;

    Role role_;
    Config config_;
    std::unique_ptr<Transport> transport_;
    std::map<ObjectId, Shared> objects_;
    std::map<ClientId, ObjectId> players_; // on the host: every connected device, itself included
    ObjectId nextId_ = 1;
};

} // namespace net
