#pragma once

#include "Scripts/DungChung/BetArea.h"

/// A side of the single-player table, with a simulated crowd of its own.
class TableArea : public BetArea {
protected:
    using BetArea::BetArea;

    /// Starts the crowd from zero. It grows once a second until betting closes.
    void FakeData();

private:
    scene::Routine FakeDataByTime();
};

class TaiAreaScript : public TableArea {
public:
    static inline scene::Ref<TaiAreaScript> instance;

    TaiAreaScript() : TableArea(TaiSide) {}
    void FakeTaiData() { FakeData(); }
    void ZoomTaiText(bool flag) { ZoomText(flag); }

private:
    void start() override;
    BetArea& OtherArea() override;
};

class XiuAreaScript : public TableArea {
public:
    static inline scene::Ref<XiuAreaScript> instance;

    XiuAreaScript() : TableArea(XiuSide) {}
    void FakeXiuData() { FakeData(); }
    void ZoomXiuText(bool flag) { ZoomText(flag); }

private:
    void start() override;
    BetArea& OtherArea() override;
};
