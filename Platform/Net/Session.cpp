/*
 * Keeps the objects of a room alike on its devices. The host creates them, announces them to the
 * joiners and passes on what owners write; a joiner builds replicas from the host's messages and
 * talks to the host alone. Incoming messages go from receive through handle to a handler for their
 * kind. Changed values wait as unsent flags until sendChanges, while spawns and calls go out at
 * once, so a call can overtake a value written before it. Components and values are found by
 * position, so all devices need the same templates.
 */
#include "Platform/Net/Session.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/RemoteCall.h"
#include "Platform/Net/Replicated.h"
#include "Platform/Scene/Guard.h"

#include <algorithm>

namespace net {
namespace {

// Kinds from 1 up are positions in sharedTemplates, plus one.
constexpr std::uint8_t PlayerKind = 0;
constexpr std::size_t MaxObjects = 16; // so that a hostile host can't fill a joiner's memory

/// The message is readable but not allowed.
struct Refused : core::MalformedBytes {
    using MalformedBytes::MalformedBytes;
};

core::ByteWriter messageAbout(ObjectId id, MessageKind kind)
{
    core::ByteWriter out;
    out.number(static_cast<std::uint8_t>(kind)).number(id);
    return out;
}

bool contains(const std::vector<ClientId>& clients, ClientId client)
{
    return std::find(clients.begin(), clients.end(), client) != clients.end();
}

} // namespace

Session::Session(Role role, Config config, std::unique_ptr<Transport> transport)
    : role_(role), config_(std::move(config)), transport_(std::move(transport))
{
    // Nobody else is in the room yet, so this spawn sends nothing.
    if (isHost())
        players_[HostId] = spawn(PlayerKind, HostId);
}

Session::~Session()
{
    scene::guarded("the end of a room", [this] {
        // Looks up the first entry afresh each time, because remove takes it out of the map.
        while (!objects_.empty())
            remove(objects_.begin()->first);
    });
}

scene::Object Session::playerObject(ClientId client) const
{
    const auto player = players_.find(client);
    // On a joiner players_ stays empty, so the answer there is an empty object.
    return player == players_.end() ? scene::Object() : objects_.at(player->second).object;
}

std::vector<ClientId> Session::peers() const
{
    if (!isHost())
        return {HostId};
    std::vector<ClientId> joiners;
    for (const auto& [client, object] : players_)
        if (client != HostId)
            joiners.push_back(client);
    return joiners;
}

Session::Shared& Session::create(ObjectId id, std::uint8_t kind, bool owned)
{
    const bool isPlayer = kind == PlayerKind;
    // Kind 1 is the first shared template. Callers keep the kind within the list.
    const std::string& name = isPlayer ? config_.playerTemplate : config_.sharedTemplates.at(kind - 1);
    const scene::Object holder = isPlayer ? scene::findByTag(config_.playerHolderTag) : scene::root();
    Shared shared{scene::Template::load(name).create(holder), kind};

    // Only shared components are counted, in the order found, which gives a component the same
    // index on host and joiner. Registering fills its lists before any value is read or sent.
    for (scene::Component* each : scene::componentsIn(shared.object)) {
        auto* component = dynamic_cast<SharedComponent*>(each);
        if (!component)
            continue;
        component->session_ = this;
        component->objectId_ = id;
        component->index_ = static_cast<std::uint8_t>(shared.components.size());
        component->owned_ = owned;
        component->registerValues();
        component->registerCalls();
        shared.components.emplace_back(component);
    }
    // Map entries stay where they are when others are added, so the reference lasts until this
    // object is removed.
    return objects_.emplace(id, std::move(shared)).first->second;
}

void Session::remove(ObjectId id)
{
    // The entry leaves the map before the object is destroyed, so nothing that runs meanwhile can
    // find it by its id. An unknown id is ignored.
    const auto removed = objects_.extract(id);
    if (!removed)
        return;
    // From here on the component's calls do nothing and writes to its values throw.
    for (const auto& component : removed.mapped().components)
        component->session_ = nullptr;
    removed.mapped().object.destroy();
}

void Session::spawnShared(const std::string& templateName)
{
    const auto& known = config_.sharedTemplates;
    const auto found = std::find(known.begin(), known.end(), templateName);
    if (found == known.end())
        throw std::logic_error(templateName + " is not one of the shared templates");
    spawn(static_cast<std::uint8_t>(found - known.begin() + 1), HostId);
}

ObjectId Session::spawn(std::uint8_t kind, ClientId owner)
{
    // Ids only count up, so a late message about a removed object can't hit a newer one.
    const ObjectId id = nextId_++;
    create(id, kind, owner == HostId).owner = owner;
    for (const ClientId joiner : peers())
        sendSpawn(id, joiner);
    return id;
}

void Session::sendSpawn(ObjectId id, ClientId to)
{
    const Shared& shared = objects_.at(id);
    core::ByteWriter out = messageAbout(id, MessageKind::Spawn);
    out.number(shared.kind);
    // True for the joiner whose player object this is, and false for the others.
    encode(out, shared.owner == to);
    // Sends current values but leaves the unsent flags, since earlier joiners still need those
    // changes. If the newcomer then gets an equal value as a change, its handler doesn't run.
    for (const auto& component : shared.components)
        for (const ReplicatedValue* value : component->values_)
            value->writeTo(out);
    transport_->send(to, out.bytes());
}

void Session::admit(ClientId joiner)
{
    if (players_.contains(joiner))
        return;
    // The spawn runs before the joiner is entered in players_, so it reaches only the earlier
    // joiners. The newcomer gets the object once, in the loop below, along with all the others.
    players_[joiner] = spawn(PlayerKind, joiner);
    for (const auto& [id, shared] : objects_)
        sendSpawn(id, joiner);
}

void Session::dismiss(ClientId joiner)
{
    // Taken out first, so that peers() below no longer names the device that left.
    const auto player = players_.extract(joiner);
    if (!player)
        return;
    remove(player.mapped());
    for (const ClientId other : peers())
        transport_->send(other, messageAbout(player.mapped(), MessageKind::Despawn).bytes());
}

void Session::sendCall(RemoteCall& call, const core::Bytes& payload,
                       const std::optional<std::vector<ClientId>>& targets)
{
    const bool toHost = call.direction_ == RemoteCall::Direction::ToHost;
    if (!toHost && !isHost())
        return;
    // With targets {0, 7}, joiner 7 gets the message and the host runs its own body; without 0 the
    // host's body doesn't run. A call to the host ignores targets.
    const auto isTarget = [&](ClientId device) {
        return toHost ? device == HostId : !targets || contains(*targets, device);
    };

    core::ByteWriter out = messageAbout(call.component_->objectId_, MessageKind::Call);
    out.number(call.component_->index_).number(call.id_).raw(payload);
    for (const ClientId peer : peers())
        if (isTarget(peer))
            transport_->send(peer, out.bytes());
    // Comes after the sending, so that calls made by the body reach the joiners after this one.
    if (isHost() && isTarget(HostId))
        call.arrive(core::ByteReader(payload), HostId);
}

void Session::sendChanges()
{
    for (const auto& [id, shared] : objects_) {
        for (const auto& component : shared.components) {
            for (std::size_t index = 0; index < component->values_.size(); ++index)
                if (std::exchange(component->values_[index]->unsent_, false))
                    sendChange(*component, static_cast<std::uint8_t>(index), shared.owner);
        }
    }
}

void Session::sendChange(const SharedComponent& component, std::uint8_t index, ClientId owner)
{
    const ReplicatedValue& value = *component.values_[index];
    core::ByteWriter out = messageAbout(component.objectId_, MessageKind::Change);
    out.number(component.index_).number(index);
    value.writeTo(out);
    for (const ClientId peer : peers()) {
        // The owner already has what it wrote. An echo could overwrite a newer value there.
        const bool cameFromThere = isHost() && value.writer_ == WrittenBy::Owner && peer == owner;
        if (!cameFromThere)
            transport_->send(peer, out.bytes());
    }
}

bool Session::receive(std::chrono::milliseconds allowance)
{
    const auto deadline = std::chrono::steady_clock::now() + allowance;
    // The time is checked between events, so one slow handler can overrun it. What is left waits
    // in the transport for the next call.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<TransportEvent> event = transport_->receive();
        if (!event)
            break;
        switch (event->kind) {
        case TransportEvent::Kind::Joined:
            admit(event->peer);
            break;
        case TransportEvent::Kind::Left:
            dismiss(event->peer);
            break;
        case TransportEvent::Kind::Message:
            handle(event->peer, event->bytes);
            break;
        case TransportEvent::Kind::Closed:
            return false;
        }
        // A new replica must be listening before the next message can be about it.
        scene::startNewComponents();
    }
    return true;
}

// A message that can't be read or isn't allowed is logged and dropped, and the session goes on.
// Refused is caught here too, as it derives from MalformedBytes.
void Session::handle(ClientId sender, core::ByteView message)
try {
    if (!contains(peers(), sender))
        throw Refused("the sender is not in the room");

    core::ByteReader in(message);
    const auto kind = static_cast<MessageKind>(in.number<std::uint8_t>());
    const auto id = in.number<ObjectId>();
    if (kind == MessageKind::Change)
        handleChange(id, sender, in);
    else if (kind == MessageKind::Call)
        handleCall(id, sender, in);
    else if (kind == MessageKind::Spawn && !isHost())
        handleSpawn(id, in);
    else if (kind == MessageKind::Despawn && !isHost())
        remove(id);
    else
        throw Refused("the sender may not send this kind of message");
} catch (const core::MalformedBytes& error) {
    core::logError("Refused a message from client " + std::to_string(sender) + ": " + error.what());
}

void Session::handleSpawn(ObjectId id, core::ByteReader& in)
{
    const auto kind = in.number<std::uint8_t>();
    bool owned = false;
    decode(in, owned);
    // With three shared templates, kinds 0 to 3 pass. An id in use is refused, so a replica is
    // never replaced.
    if (kind > config_.sharedTemplates.size() || objects_.contains(id) || objects_.size() >= MaxObjects)
        throw Refused("the object can't be created");

    // A joiner can own nothing but a player object, whatever the message says.
    const Shared& shared = create(id, kind, owned && kind == PlayerKind);
    try {
        for (const auto& component : shared.components)
            for (ReplicatedValue* value : component->values_)
                value->readInitial(in);
        in.expectEnd();
    } catch (const core::MalformedBytes&) {
        // A half-filled replica must not stay; rethrowing lets handle log the reason.
        remove(id);
        throw;
    }
}

void Session::handleChange(ObjectId id, ClientId sender, core::ByteReader& in)
{
    const SharedComponent& component = componentAt(id, in.number<std::uint8_t>());
    const auto index = in.number<std::uint8_t>();
    if (index >= component.values_.size())
        throw Refused("there is no such value");
    ReplicatedValue& value = *component.values_[index];

    // A joiner hears everything through the host, except what it alone may write.
    const bool byOwner = value.writer_ == WrittenBy::Owner;
    // The host accepts only owner-written values, and only from that object's owner. A joiner
    // accepts all but the values it writes itself.
    const bool allowed =
        isHost() ? byOwner && objects_.at(id).owner == sender : !(byOwner && component.isOwner());
    if (!allowed)
        throw Refused("the sender may not write " + value.name_);

    // Decodes the whole message before assigning, so a malformed one leaves the value as it was
    // and is not passed on.
    value.readChange(in);
    if (isHost())
        value.markUnsent(); // on to the other joiners
}

void Session::handleCall(ObjectId id, ClientId sender, core::ByteReader& in)
{
    const auto& calls = componentAt(id, in.number<std::uint8_t>()).calls_;
    const auto callId = in.number<std::uint32_t>();
    const auto call =
        std::find_if(calls.begin(), calls.end(), [&](const RemoteCall* each) { return each->id_ == callId; });
    if (call == calls.end())
        throw Refused("there is no such call");
    // The host takes only calls to the host, a joiner only calls to devices.
    if (isHost() != ((*call)->direction_ == RemoteCall::Direction::ToHost))
        throw Refused("the sender may not call " + (*call)->name_);
    (*call)->arrive(in, sender);
}

SharedComponent& Session::componentAt(ObjectId id, std::uint8_t index)
{
    const auto shared = objects_.find(id);
    // Also met in normal play, when a message crosses with the removal of its object.
    if (shared == objects_.end() || index >= shared->second.components.size())
        throw Refused("there is no such object");
    return *shared->second.components[index];
}

} // namespace net
