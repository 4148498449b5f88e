#pragma once

#include "Platform/Scene/Component.h"

/// Marks the root of the shop window.
class ShopPanel : public scene::Component {};

/// The panel of one tab.
class TabPanel : public scene::Component {
public:
    void ShowPanel(bool isShow) { object().setShown(isShow); }
};

/// The phone-card tab.
class TheContent : public TabPanel {
public:
    static inline scene::Ref<TheContent> instance;

private:
    void start() override { instance = this; }
};

/// The items tab.
class VatPhamContent : public TabPanel {
public:
    static inline scene::Ref<VatPhamContent> instance;

private:
    void start() override { instance = this; }
};

/// The three tab buttons. It sits on the window's root.
class TabControls : public scene::Component {
    enum class Tab { Cards, Transfer, Items };

    void bind(scene::Fields& fields) override;
    void start() override;
    void Show(Tab tab);

    scene::Button TheDt;
    scene::Button ChuyenKhoan;
    scene::Button VatPham;
};
