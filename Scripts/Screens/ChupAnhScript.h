#pragma once

#include "Platform/Scene/Component.h"

#include <filesystem>

/// Saves a screenshot whenever the space key goes down.
class ChupAnhScript : public scene::Component {
public:
    static inline std::filesystem::path ScreenshotFolder;

private:
    void update() override;
};
