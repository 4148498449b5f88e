#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Model/CuaDat.h"

/// The buttons with which the host steers the room's results. A choice holds until the next press,
/// also in later rooms.
class KetQuaControl : public scene::Component {
public:
    static inline scene::Ref<KetQuaControl> Instance;

    void ShowKetQuaControl() { object().setShown(true); }

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void Steer(CUA_DAT choice);

    scene::Button tai;
    scene::Button random;
    scene::Button xiu;
};
