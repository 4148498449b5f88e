#pragma once

#include "Platform/Scene/Component.h"

/// Holds the result label, which the dice write.
class KetQuaScript : public scene::Component {
public:
    static inline scene::Ref<KetQuaScript> instance;

    scene::Label text;

private:
    void bind(scene::Fields& fields) override { fields.bind("text", text); }
    void start() override { instance = this; }
};
