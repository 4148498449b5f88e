#pragma once

#include "Scripts/DungChung/SideArea.h"

/// A side as the host sees it: the bet book's totals and a button that lists its rows. The host never bets.
class HostArea : public SideArea {
public:
    void ShowTotals(std::int32_t people, float money);

protected:
    using SideArea::SideArea;

    void bind(scene::Fields& fields) override;
    void start() override;

private:
    void OpenList();

    scene::Label nguoi;
    scene::Label tien;
    scene::Button XemDat;
    scene::Template ListTemplate;
    scene::Object canvas;
};

class TaiHostArea : public HostArea {
public:
    static inline scene::Ref<TaiHostArea> instance;

    TaiHostArea() : HostArea(TaiSide) {}
    void ZoomTaiText(bool flag) { ZoomText(flag); }

private:
    void start() override;
};

class XiuHostArea : public HostArea {
public:
    static inline scene::Ref<XiuHostArea> instance;

    XiuHostArea() : HostArea(XiuSide) {}
    void ZoomXiuText(bool flag) { ZoomText(flag); }

private:
    void start() override;
};
