#pragma once

#include "Scripts/Multiplayer/StartScreenPanel.h"

/// The panel on which a joiner types the room's code.
class EnterRoomCode : public StartScreenPanel {
public:
    static inline scene::Ref<EnterRoomCode> instance;

    /// Opens the room, or tells the player and stays open. The code is not trimmed or checked here.
    scene::Routine JoinRelay(std::string code);

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void Cancel();

    scene::Button go;
    scene::Button cancel;
    scene::InputField inputField;
};
