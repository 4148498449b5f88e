#pragma once

#include "Platform/Scene/Component.h"

/// Destroys the pop-up that is its parent, and shows the dice again.
class CloseButton : public scene::Component {
    void start() override;

    scene::Button button;
};
