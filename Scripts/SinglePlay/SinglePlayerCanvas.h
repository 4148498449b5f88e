#pragma once

#include "Platform/Scene/Component.h"

/// Sets up the single-player table: its dice come a second after it opens.
class SinglePlayerCanvas : public scene::Component {
public:
    scene::Routine ShowXucXacDelay();

private:
    void bind(scene::Fields& fields) override;
    void start() override { startRoutine(ShowXucXacDelay()); }

    scene::Object xx;
    scene::Template xxTemplate;
};
