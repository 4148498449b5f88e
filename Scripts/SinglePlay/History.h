#pragma once

#include "Platform/Scene/Component.h"

/// Builds the table's strip of icons. They are numbered 1 to 29, and results are never entered in them.
class HistoryLoad : public scene::Component {
    void start() override;

    scene::Template ItemTemplate;
};

/// One icon of the strip.
class IconHistory : public scene::Component {
public:
    static inline scene::Ref<IconHistory> Instance;

    void SetText(std::string_view text) { iconText.setText(text); }

private:
    void bind(scene::Fields& fields) override { fields.bind("iconText", iconText); }
    void start() override { Instance = this; }

    scene::Label iconText;
};
