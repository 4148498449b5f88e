/*
 * Drives the rounds of the single-player table from a count that drops by one each second. Tick
 * writes the clock and, at fixed counts, closes betting, starts the spin, stops it and draws the
 * result, and resets the table. The reset restores the full count, so the same endless routine
 * carries on with the next round.
 */
#include "Scripts/SinglePlay/CountDownScript.h"

#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/SinglePlay/TableAreas.h"
#include "Scripts/SinglePlay/XucXacManager.h"

namespace {

constexpr int RoundsPerInterstitial = 2;

} // namespace

void CountDownScript::start()
{
    m_ClockText = object<scene::Label>();
    startRoutine(CountdownByTime());
}

scene::Routine CountDownScript::CountdownByTime()
{
    while (true) {
        co_await scene::seconds(1);
        Tick();
    }
}

void CountDownScript::Tick()
{
    // Lowered before it is shown and compared, so the first tick of a round already shows one less
    // than Round::Length.
    m_ClockText.setText(Round::ClockText(--m_Count));
    switch (m_Count) {
    case Round::BettingClosesAt:
        CloseBetting();
        break;
    case Round::SpinStartsAt:
        XucXacManager::instance->XoayXucXac(true);
        break;
    case Round::DrawAt:
        XucXacManager::instance->XoayXucXac(false);
        XucXacManager::instance->TraKetQua();
        break;
    case Round::ResetAt:
        ResetRound();
        break;
    default:
        break;
    }
}

void CountDownScript::CloseBetting()
{
    // The crowds of both sides watch this one flag. A routine that is already waiting still adds
    // once more before it ends.
    BienToanCuc::FakeData = false;
    TaiAreaScript::instance->SetOpen(false);
    XiuAreaScript::instance->SetOpen(false);
}

void CountDownScript::ResetRound()
{
    TaiAreaScript& tai = *TaiAreaScript::instance;
    XiuAreaScript& xiu = *XiuAreaScript::instance;

    m_Count = Round::Length;
    tai.SetOpen(true);
    tai.FakeTaiData();
    tai.ClearStake();
    xiu.SetOpen(true);
    xiu.FakeXiuData();
    xiu.ClearStake();
    tai.ZoomTaiText(false);
    xiu.ZoomXiuText(false);
    BienToanCuc::DatCuoc = {};

    // The count goes to 1 after the first round and to 2 after the second, when the ad is
    // requested and counting starts again from 0.
    if (++BienToanCuc::PlayCount == RoundsPerInterstitial) {
        InterstitialAdController::ShowAdIfStarted();
        BienToanCuc::PlayCount = 0;
    }
}
