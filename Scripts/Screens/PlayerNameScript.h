#pragma once

#include "Platform/Scene/Component.h"

/// The label with the player's name. The button that it sits on opens the name panel.
class PlayerNameScript : public scene::Component {
public:
    static inline scene::Ref<PlayerNameScript> instance;

    scene::Routine GetPlayerNameDelay();

    /// Shows and saves the name.
    void UpdatePlayerName();

private:
    void start() override;
    void ShowName();

    scene::Button button;
};
