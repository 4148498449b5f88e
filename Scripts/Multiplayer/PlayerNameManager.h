#pragma once

#include "Platform/Net/Replicated.h"
#include "Scripts/Multiplayer/NetworkString.h"

/// Shows a player's name on that player's object, on every device of the room.
class PlayerNameManager : public net::SharedComponent {
public:
    /// The one on this device's own player object.
    static inline scene::Ref<PlayerNameManager> instance;

    scene::Label text;
    net::Replicated<NetworkString> netname{net::WrittenBy::Owner};

private:
    std::string_view typeName() const override { return "PlayerNameManager"; }
    void registerValues() override { addValue("netname", netname); }
    void bind(scene::Fields& fields) override { fields.bind("text", text); }
    void start() override;

    void NetNameChange(const NetworkString& previousValue, const NetworkString& newValue) const;
};
