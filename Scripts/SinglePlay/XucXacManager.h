#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Model/Records.h"

/// The three dice of a table or a room.
class XucXacManager : public scene::Component {
public:
    static inline scene::Ref<XucXacManager> instance;

    /// For pop-ups, which also open where there are no dice.
    static void ShowXucXacIfPresent(bool flag);

    /// Dice that are hidden while they spin go on spinning.
    void ShowXucXac(bool flag);
    void XoayXucXac(bool flag);

    /// A uniform draw from the side's outcomes, or from all 216 for KHONG.
    KetQuaModels KetQuaServer(CUA_DAT ketqua);

    /// Single play: draws, shows the result and settles the player's bet.
    void TraKetQua();

    /// In a room: shows the result that the host has drawn. It moves no money.
    void ShowKetQuaClient(core::Vector3 v1, core::Vector3 v2, core::Vector3 v3, int x1, int x2, int x3);

private:
    void bind(scene::Fields& fields) override;
    void start() override { instance = this; }
    void TurnTo(const KetQuaModels& outcome);

    scene::Animation a1, a2, a3;
    scene::Object g1, g2, g3;
};
