/*
 * Ties values and calls to their component, through which they reach the session. Until they are
 * registered, and again once the object has left the room, writes throw and calls are dropped.
 */
#include "Platform/Net/SharedComponent.h"

#include "Platform/Net/RemoteCall.h"
#include "Platform/Net/Replicated.h"
#include "Platform/Net/Session.h"
#include "Platform/Scene/Guard.h"

namespace net {

void SharedComponent::addValue(const std::string& name, ReplicatedValue& value)
{
    value.name_ = std::string(typeName()) + '.' + name;
    value.component_ = this;
    // Keeps a pointer, so the value must stay at its address; its position here is its index in
    // messages.
    values_.push_back(&value);
}

void SharedComponent::adopt(const std::string& name, std::uint32_t id, RemoteCall& call)
{
    call.name_ = std::string(typeName()) + '.' + name;
    // Unlike values, calls are found by this id, so their order doesn't matter.
    call.id_ = id;
    call.component_ = this;
    calls_.push_back(&call);
}

void ReplicatedValue::expectWriteRight() const
{
    const Session* session = component_ ? component_->session_ : nullptr;
    // Host-written values ask for the host's role, the others for ownership of the object.
    if (!session || !(writer_ == WrittenBy::Host ? session->isHost() : component_->isOwner()))
        throw std::logic_error("this device may not write " + name_);
}

void ReplicatedValue::runHandler(const std::function<void()>& handler) const
{
    scene::guarded("the handler of " + name_, handler);
}

void RemoteCall::send(const core::Bytes& payload, const std::optional<std::vector<ClientId>>& targets)
{
    if (component_ && component_->session_)
        component_->session_->sendCall(*this, payload, targets);
}

void RemoteCall::runBody(const std::function<void()>& body) const
{
    scene::guarded(name_, body);
}

} // namespace net
