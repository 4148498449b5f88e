#pragma once

#include "Platform/Scene/Component.h"

/// The top bar of a table or a room: rules, introduction, watch an ad, shop, and back to the start screen.
class TopControlScript : public scene::Component {
public:
    static inline scene::Ref<TopControlScript> Instance;

    /// Activates the object in `setting`, if the template has one.
    void ShowSetting();

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void OpenPopUp(const scene::Template& popUp);
    void OpenAdDialog();
    void Leave();

    scene::Template ShopPanel;
    scene::Object MainCamera;
    scene::Template WelcomeCanvas;
    scene::Object setting;
    scene::Button LuatChoi;
    scene::Button GioiThieu;
    scene::Button VideoAd;
    scene::Button Shop;
    scene::Button Swich;
    scene::Template LuatChoiTemplate;
    scene::Template GioiThieuTemplate;
    scene::Object canvas;
};
