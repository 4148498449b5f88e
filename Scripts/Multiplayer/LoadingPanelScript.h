#pragma once

#include "Platform/Scene/Component.h"

/// The overlay that covers the screen while a relay request runs.
class LoadingPanelScript : public scene::Component {
public:
    static inline scene::Ref<LoadingPanelScript> instance;

    void StartLoad() { object().setShown(true); }
    void EndLoad() { object().setShown(false); }

private:
    void start() override { instance = this; }
};
