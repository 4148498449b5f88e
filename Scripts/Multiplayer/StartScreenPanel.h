#pragma once

#include "Platform/Scene/Component.h"

/// What the two panels of the start screen share: the way out of it.
class StartScreenPanel : public scene::Component {
protected:
    static constexpr std::string_view RoomFailed = "Có lỗi trong quá trình xử lý";

    void start() override
    {
        MultiPlayTemplate = scene::Template::load("MultiplayerCanvas");
        MainCamera = scene::findByTag("MainCamera");
    }

    /// Destroys the start screen, this panel's parent, and creates the next one.
    void LeaveFor(const scene::Template& screen)
    {
        object().parent().destroy();
        screen.create(MainCamera);
    }

    scene::Template MultiPlayTemplate;

private:
    scene::Object MainCamera;
};
