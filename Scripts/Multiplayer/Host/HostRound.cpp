// The host's half of NetCountManager: it runs the clock, draws the result and acts as the bank.

#include "Platform/Core/Random.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/Multiplayer/Host/HostAreas.h"
#include "Scripts/Multiplayer/Host/TaiXiuHostPanel.h"
#include "Scripts/Multiplayer/NetCountManager.h"
#include "Scripts/SinglePlay/XucXacManager.h"

namespace {

// What the crowd adds to each side each second.
constexpr core::Range NewPeople{1, 20};
constexpr core::Range NewMoney{500'000, 20'000'000};

constexpr int RoundsPerInterstitial = 5;

} // namespace

// The loop does not end by itself. The clock wraps inside Tick, where ResetAt puts m_Count back to
// Round::Length.
scene::Routine NetCountManager::CountdownByTime()
{
    while (true) {
        co_await scene::seconds(1);
        Tick();
    }
}

// Plays one second of the round: at 20 the betting closes, at 15 the dice start to spin, at 10 the
// result is drawn and paid, and at 0 a new round begins. The count falls by one per call, so the
// exact matches in the switch are all met.
void NetCountManager::Tick()
{
    // The count is published before the switch acts on it. The joiners therefore see 0 at the
    // reset, and the next tick publishes 59.
    CountNet.set(--m_Count);
    // This comes before the switch, so the crowd grows a last time at 20 and then stands still
    // until the reset.
    if (fake)
        GrowCrowd();

    switch (m_Count) {
    case Round::BettingClosesAt:
        EnableClientControlClientRpc(false);
        fake = false;
        break;
    case Round::SpinStartsAt:
        XoayXucXacClientRpc(true);
        break;
    case Round::DrawAt:
        XoayXucXacClientRpc(false);
        TaoKetQua();
        break;
    case Round::ResetAt:
        ResetRound();
        break;
    default:
        break;
    }
}

void NetCountManager::GrowCrowd()
{
    for (auto* people : {&randomnguoitai, &randomnguoixiu})
        people->set(people->get() + core::randomIn(NewPeople));
    for (auto* money : {&randomtientai, &randomtienxiu})
        money->set(money->get() + core::randomIn(NewMoney));
}

void NetCountManager::TaoKetQua()
{
    const KetQuaModels outcome = XucXacManager::instance->KetQuaServer(BienToanCuc::ControlResult);
    const auto& [x1, x2, x3] = outcome;
    TraKetQuaChoClientClientRpc(x1.ToaDo, x2.ToaDo, x3.ToaDo, x1.Diem, x2.Diem, x3.Diem);
    // The winner follows from the pips that were drawn, not from ControlResult, which may be KHONG
    // and name no side.
    TinhTien(WinningSide(Round::Pips(outcome)));
}

// Pays the winners out of the host's balance, to which Book has already added the stakes of both
// sides. With 300 on TAI and 500 on XIU the host has taken in 800; if TAI wins, 600 goes out and
// the host keeps 200.
void NetCountManager::TinhTien(CUA_DAT ketqua)
{
    const std::vector<Players> winners = TaiXiuHostPanel::instance->RowsOf(ketqua);
    for (const Players& row : winners)
        CongTienClientRpc.to({row.id}, Round::Payout(row.sotien));
    BienToanCuc::ConfigModels.Amount -= TaiXiuHostPanel::PayoutOf(winners, ketqua);
    PlayerCreditScript::instance->UpdateCredit();
}

void NetCountManager::ResetRound()
{
    m_Count = Round::Length;
    fake = true;
    EnableClientControlClientRpc(true);
    ResetFakeData();
    ResetClientDataClientRpc();
    ResetHost();

    AdCount.set(AdCount.get() + 1);
    // The fifth reset raises the counter to 5 and puts it straight back to 0, so it rests at 0 to
    // 4 between rounds.
    if (AdCount.get() >= RoundsPerInterstitial)
        AdCount.set(0);
}

void NetCountManager::ResetHost()
{
    if (!BienToanCuc::IsHost)
        return;
    TaiHostArea::instance->ShowTotals(0, 0);
    XiuHostArea::instance->ShowTotals(0, 0);
    TaiHostArea::instance->ZoomTaiText(false);
    XiuHostArea::instance->ZoomXiuText(false);
    // The book may be emptied now because TinhTien read its winners at the draw, ten ticks
    // earlier.
    TaiXiuHostPanel::instance->Clear();
}

void NetCountManager::ResetFakeData()
{
    for (auto* value : {&randomnguoitai, &randomnguoixiu, &randomtientai, &randomtienxiu})
        value->set(0);
}
