#pragma once

#include "Platform/Scene/Component.h"

/// The dialog that asks whether to watch a rewarded ad.
class ConfirmAd : public scene::Component {
public:
    static inline scene::Ref<ConfirmAd> instance;

    void ShowPanel(bool flag) { object().setShown(flag); }

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void Close();

    scene::Button Yes;
    scene::Button No;
};
