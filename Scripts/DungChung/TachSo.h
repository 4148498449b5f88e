#pragma once

#include "Platform/Scene/Component.h"

/// Keeps a money field grouped in thousands while the player types.
class TachSo : public scene::Component {
public:
    /// A text that is not a number stays as typed.
    void ApplyCurrencyFormat();

private:
    void bind(scene::Fields& fields) override { fields.bind("inputField", inputField); }
    void start() override;

    scene::InputField inputField;
};
