#pragma once

#include "Scripts/DungChung/BetArea.h"

/// A side as a joiner sees it. Its crowd comes from the host, and its bets go to the host's book.
class ClientArea : public BetArea {
public:
    /// True once a bet has gone from this area to the host.
    bool HasBet() const { return hasBet_; }

protected:
    using BetArea::BetArea;

private:
    void BeforeBet() override;
    void AfterBet(float stake) override;
    void OnFailedBet(const std::exception& error) override;

    bool hasBet_ = false;
};

class TaiClientArea : public ClientArea {
public:
    static inline scene::Ref<TaiClientArea> instance;

    TaiClientArea() : ClientArea(TaiSide) {}
    void ZoomTaiText(bool flag) { ZoomText(flag); }

private:
    void start() override;
    BetArea& OtherArea() override;
};

class XiuClientArea : public ClientArea {
public:
    static inline scene::Ref<XiuClientArea> instance;

    XiuClientArea() : ClientArea(XiuSide) {}
    void ZoomXiuText(bool flag) { ZoomText(flag); }

private:
    void start() override;
    BetArea& OtherArea() override;
};
