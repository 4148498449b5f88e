#pragma once

#include "Scripts/Screens/ShopWindow.h"

// The three ways to spend play money. None of them grants anything in return.

/// The phone-card form.
class MuaThe : public scene::Component {
    void bind(scene::Fields& fields) override;
    void start() override;
    void Buy();

    scene::Dropdown NhaMang; // the operator
    scene::Dropdown MenhGia; // the face value, such as "50K"
    scene::Button XacNhan;
};

/// The bank-transfer tab, which is its own form.
class ChuyenKhoanConten : public TabPanel {
public:
    static inline scene::Ref<ChuyenKhoanConten> instance;

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    void Transfer();

    scene::Button XacNhan;
    scene::InputField sotien;
    scene::InputField taikhoan;
};

/// One item tile. Its name and price are whatever its labels say.
class ShopItem : public scene::Component {
    void start() override;
    void Buy();

    scene::Label itemname;
    scene::Label price; // thousands grouped with dots
    scene::Button button;
};
