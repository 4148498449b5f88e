#pragma once

#include "Platform/Scene/Component.h"

/// The panel at the bottom of the table.
class BottomScript : public scene::Component {
public:
    static inline scene::Ref<BottomScript> instance;

    void ShowPanel(bool IsShow) { object().setShown(IsShow); }

private:
    void start() override { instance = this; }
};
