#pragma once

#include "Platform/Scene/Component.h"

/// Holds the room's clock label, which NetCountManager writes.
class NetCountdown : public scene::Component {
public:
    static inline scene::Ref<NetCountdown> instance;

    scene::Label m_ClockText;

private:
    void start() override
    {
        instance = this;
        m_ClockText = object<scene::Label>();
    }
};
