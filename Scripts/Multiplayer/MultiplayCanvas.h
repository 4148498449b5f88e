#pragma once

#include "Platform/Scene/Component.h"

/// Sets up the room screen for a host or a joiner.
class MultiplayCanvas : public scene::Component {
public:
    static inline scene::Ref<MultiplayCanvas> instance;

    void CreateHostArea();
    void CreateClientArea();

    /// Starts the round a second later, by when the round object has started.
    scene::Routine DelayNetCount();

private:
    void bind(scene::Fields& fields) override;
    void start() override;

    scene::Object content;
    scene::Template trungtam;
    scene::Template taihost;
    scene::Template xiuhost;
    scene::Template taiclient;
    scene::Template xiuclient;
    scene::Template ScriptManager; // the round object
};

/// The label with the code that joiners type.
class RoomCodeScript : public scene::Component {
    void start() override;
};

/// Has the room screen drawn through the main camera.
class SetCamera : public scene::Component {
    void start() override;
};

/// A marker with no behaviour.
class HostSetting : public scene::Component {};
