#pragma once

#include "Platform/Scene/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace scene {

/// The window and its frame loop. There is one at a time, and the rest of this layer needs it.
class Stage {
public:
    struct Size {
        int width, height;
    };

    struct Setup {
        std::string title;
        std::string icon;
        std::string templateFolder; ///< holds "<name>.qml" for every template
        Size size;
        Size minimumSize;
        std::function<void()> beginFrame = [] {}; ///< where services hand over what has arrived
        std::function<void()> endFrame = [] {};   ///< where they send what the frame has changed
    };

    /// A frame counts for no more than this, so a long stall is not replayed in a burst.
    static constexpr Duration LongestFrame = std::chrono::milliseconds(500);

    explicit Stage(Setup setup);
    ~Stage();

    /// Creates the first scene, starts its components and shows the window.
    void open(const std::string& firstScene);

    void runFrame(Duration elapsed);

    /// Runs frames by the real clock until the window is closed.
    void runUntilClosed();

private:
    Setup setup_;
    std::unique_ptr<class World> world_;
};

} // namespace scene
