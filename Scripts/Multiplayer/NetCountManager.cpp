/*
 * Lets every device follow the round that the host drives. The clock, the crowd figures and the ad
 * count arrive as replicated values, whose change handlers write to the labels present on that
 * device or show an ad. One-off events arrive as calls, whose handlers pay a joiner, pass dice
 * work to XucXacManager, or open, close and reset the betting controls. registerCalls ties the
 * handlers to the calls, and start ties the others to the values. Handlers meant for joiners leave
 * early on the host, whose room screen has no joiner areas.
 */
#include "Scripts/Multiplayer/NetCountManager.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/NumberText.h"
#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/Multiplayer/Client/ClientAreas.h"
#include "Scripts/Multiplayer/NetCountdown.h"
#include "Scripts/SinglePlay/XucXacManager.h"

#include <cmath>

using std::bind_front;

namespace {

constexpr int InterstitialAtAdCount = 2;

} // namespace

void NetCountManager::registerValues()
{
    addValue("CountNet", CountNet);
    addValue("randomtientai", randomtientai);
    addValue("randomtienxiu", randomtienxiu);
    addValue("randomnguoitai", randomnguoitai);
    addValue("randomnguoixiu", randomnguoixiu);
    addValue("AdCount", AdCount);
}

void NetCountManager::registerCalls()
{
    addCall("CongTienClientRpc", 2022425513, CongTienClientRpc,
            bind_front(&NetCountManager::OnCongTien, this));
    addCall("TraKetQuaChoClientClientRpc", 2454180344, TraKetQuaChoClientClientRpc,
            bind_front(&NetCountManager::OnTraKetQua, this));
    addCall("XoayXucXacClientRpc", 478513190, XoayXucXacClientRpc,
            bind_front(&NetCountManager::OnXoayXucXac, this));
    addCall("EnableClientControlClientRpc", 1625574585, EnableClientControlClientRpc,
            bind_front(&NetCountManager::OnEnableClientControl, this));
    addCall("ResetClientDataClientRpc", 170442057, ResetClientDataClientRpc,
            bind_front(&NetCountManager::OnResetClientData, this));
}

void NetCountManager::start()
{
    instance = this;
    CountNet.onChange(bind_front(&NetCountManager::CountNetChange, this));
    randomnguoitai.onChange(bind_front(&NetCountManager::RandomNguoiTaiChange, this));
    randomnguoixiu.onChange(bind_front(&NetCountManager::RandomNguoiXiuChange, this));
    randomtientai.onChange(bind_front(&NetCountManager::RandomTienTaiChange, this));
    randomtienxiu.onChange(bind_front(&NetCountManager::RandomTienXiuChange, this));
    AdCount.onChange(bind_front(&NetCountManager::AdCountChange, this));

    // A joiner's controls start closed; one who comes in after betting has closed waits for the next round.
    if (Round::IsBettingOpen(CountNet.get()))
        OnEnableClientControl(true);
}

void NetCountManager::CountNetChange(std::int32_t, std::int32_t newValue)
{
    // The label may not have started when a value arrives. That value is then dropped, and the
    // next change writes the clock.
    if (NetCountdown::instance)
        NetCountdown::instance->m_ClockText.setText(Round::ClockText(newValue));
}

void NetCountManager::RandomTienTaiChange(std::int32_t, std::int32_t newValue)
{
    // The host changes these values too but has no joiner areas, so the test skips the text there.
    // The other three crowd handlers rely on the same test.
    if (TaiClientArea::instance)
        TaiClientArea::instance->RandomTien.setText(core::groupedText(newValue));
}

void NetCountManager::RandomTienXiuChange(std::int32_t, std::int32_t newValue)
{
    if (XiuClientArea::instance)
        XiuClientArea::instance->RandomTien.setText(core::groupedText(newValue));
}

void NetCountManager::RandomNguoiTaiChange(std::int32_t, std::int32_t newValue)
{
    if (TaiClientArea::instance)
        TaiClientArea::instance->RandomNguoi.setText(core::groupedText(newValue));
}

void NetCountManager::RandomNguoiXiuChange(std::int32_t, std::int32_t newValue)
{
    if (XiuClientArea::instance)
        XiuClientArea::instance->RandomNguoi.setText(core::groupedText(newValue));
}

void NetCountManager::AdCountChange(std::int32_t, std::int32_t newValue)
{
    // Equality makes the ad appear once on the way up: a change from 1 to 2 shows it, a change
    // from 2 to 3 doesn't.
    if (newValue == InterstitialAtAdCount)
        InterstitialAdController::ShowAdIfStarted();
}

void NetCountManager::OnCongTien(float amount)
{
    if (isOwner())
        return;
    // The sum is checked before it is stored, so a refused payout leaves the balance as it was.
    // From 500, a payout of 200 gives 700. NaN passes the test for a negative amount but makes the
    // sum NaN, and a sum beyond a float is infinite; isfinite refuses both.
    const float balance = BienToanCuc::ConfigModels.Amount + amount;
    if (amount < 0 || !std::isfinite(balance))
        return core::logError("Ignored a payout of " + core::plainText(amount) + " from the host.");

    BienToanCuc::ConfigModels.Amount = balance;
    PlayerCreditScript::instance->UpdateCredit();
}

// On the host the first test already fails, so the joiner areas are not touched. On a joiner, a
// bet on either side is enough to clear DatCuoc. The dice get the result in every case.
void NetCountManager::OnTraKetQua(core::Vector3 v1, core::Vector3 v2, core::Vector3 v3, int x1, int x2,
                                  int x3)
{
    // The room has settled this bet. Were it kept, a single-player table opened before the reset would
    // settle it again.
    if (!BienToanCuc::IsHost && (TaiClientArea::instance->HasBet() || XiuClientArea::instance->HasBet()))
        BienToanCuc::DatCuoc = {};
    XucXacManager::instance->ShowKetQuaClient(v1, v2, v3, x1, x2, x3);
}

void NetCountManager::OnXoayXucXac(bool flag)
{
    XucXacManager::instance->XoayXucXac(flag);
}

void NetCountManager::OnEnableClientControl(bool flag)
{
    if (BienToanCuc::IsHost)
        return;
    XiuClientArea::instance->SetOpen(flag);
    TaiClientArea::instance->SetOpen(flag);
}

void NetCountManager::OnResetClientData()
{
    // The areas below exist on joiners only, so the host has to leave before they are used.
    if (BienToanCuc::IsHost)
        return;
    BienToanCuc::DatCuoc = {};
    TaiClientArea::instance->ClearStake();
    XiuClientArea::instance->ClearStake();
    TaiClientArea::instance->ZoomTaiText(false);
    XiuClientArea::instance->ZoomXiuText(false);
}
