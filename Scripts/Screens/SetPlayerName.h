#pragma once

#include "Platform/Scene/Component.h"

/// The panel on which the player changes the name. Any text is accepted, the empty one too.
class SetPlayerName : public scene::Component {
public:
    static inline scene::Ref<SetPlayerName> instance;

    void ShowPanel();

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void Save();
    void Cancel();

    scene::InputField inputField;
    scene::Button save;
    scene::Button cance;
};
