#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Model/CuaDat.h"

/// All that differs between a Tai… area and its Xiu… mirror: the side, and what its fields are called.
struct Side {
    CUA_DAT cuadat;
    const char* header;
    const char* betButton;
    const char* ownStake;
    const char* listButton;
    const char* listTitle;
};

constexpr Side TaiSide{CUA_DAT::TAI,     "TaiTextHeader", "DatTaiButton",
                       "MinhDatTaiText", "XemDatTai",     "Danh sách đặt tài"};
constexpr Side XiuSide{CUA_DAT::XIU,     "XiuTextHeader", "DatXiuButton",
                       "MinhDatXiuText", "XemDatXiu",     "Danh sách đặt xỉu"};

/// One side of a table or a room, under a header that pulses when the side has won.
class SideArea : public scene::Component {
protected:
    explicit SideArea(const Side& side) : side_(side) {}

    void bind(scene::Fields& fields) override { fields.bind(side_.header, TextHeader); }

    const Side& side() const { return side_; }

    void ZoomText(bool flag)
    {
        TextHeader.setPlaying(flag);
        if (!flag)
            TextHeader.setScale(1);
    }

private:
    Side side_;
    scene::Animation TextHeader;
};
