#pragma once

#include "App/Options.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Services/Runtime.h"

/// The whole game put together, with its window open on the start screen.
class Game {
public:
    explicit Game(const Options& options);

    /// Leaves the room, if any, in good order.
    ~Game();

    scene::Stage& stage() { return stage_; }
    services::Runtime& services() { return services_; }

private:
    void receive();

    services::Runtime services_;
    scene::Stage stage_;
};
