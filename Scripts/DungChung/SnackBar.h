#pragma once

#include "Platform/Scene/Component.h"

/// The message bar: the one way in which the game tells the player something.
class SnackBar : public scene::Component {
public:
    static inline scene::Ref<SnackBar> instance;

    /// Shows the message in place of the banner ad for three seconds, or until an earlier message's are up.
    void SetMessage(std::string_view message);

    scene::Routine HideSnackBar();

private:
    void bind(scene::Fields& fields) override { fields.bind("messageText", messageText); }
    void start() override { instance = this; }

    scene::Label messageText;
};
