/*
 * Draws and shows the result of the three dice. In single play TraKetQua picks an outcome, turns
 * the dice to it, pulses the winner's header, settles the bet and writes the label. In a room
 * ShowKetQuaClient rebuilds the outcome from the values it is given and pulses the header in the
 * host's or the client's areas. Both paths derive the winner from the outcome's pips, so the
 * header always agrees with the dice.
 */
#include "Scripts/SinglePlay/XucXacManager.h"

#include "Platform/Core/Random.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/DungChung/Round.h"
#include "Scripts/Multiplayer/Client/ClientAreas.h"
#include "Scripts/Multiplayer/Host/HostAreas.h"
#include "Scripts/SinglePlay/KetQuaScript.h"
#include "Scripts/SinglePlay/TableAreas.h"

namespace {

void WriteResult(const KetQuaModels& outcome)
{
    using std::to_string;
    KetQuaScript::instance->text.setText("Kết Quả " + to_string(Round::Pips(outcome)) + ": " +
                                         to_string(outcome.x1.Diem) + " - " + to_string(outcome.x2.Diem) +
                                         " - " + to_string(outcome.x3.Diem));
}

// The table, host and client areas share these method names, which lets one template serve them
// all. A winner other than TAI counts as XIU, so KHONG must not be passed.
template <class TaiArea, class XiuArea>
void PulseHeaderOf(CUA_DAT winner)
{
    if (winner == CUA_DAT::TAI)
        TaiArea::instance->ZoomTaiText(true);
    else
        XiuArea::instance->ZoomXiuText(true);
}

void SettleBet(CUA_DAT winner)
{
    // Cleared now and not only at the reset, or a player who leaves in between would have it settled again.
    const DatCuocModel bet = std::exchange(BienToanCuc::DatCuoc, {});
    // A lost bet changes nothing here beyond having been cleared, and the credit label needs no
    // refresh.
    if (bet.CuaDat == winner) {
        BienToanCuc::ConfigModels.Amount += Round::Payout(bet.SoTien);
        PlayerCreditScript::instance->UpdateCredit();
    }
}

} // namespace

void XucXacManager::bind(scene::Fields& fields)
{
    fields.bind("a1", a1);
    fields.bind("a2", a2);
    fields.bind("a3", a3);
    fields.bind("g1", g1);
    fields.bind("g2", g2);
    fields.bind("g3", g3);
}

void XucXacManager::ShowXucXacIfPresent(bool flag)
{
    if (instance)
        instance->ShowXucXac(flag);
}

void XucXacManager::ShowXucXac(bool flag)
{
    object().setShown(flag);
}

void XucXacManager::XoayXucXac(bool flag)
{
    a1.setPlaying(flag);
    a2.setPlaying(flag);
    a3.setPlaying(flag);
}

KetQuaModels XucXacManager::KetQuaServer(CUA_DAT ketqua)
{
    std::vector<KetQuaModels> outcomes;
    // Each test shuts out one side: TAI passes only this one, XIU only the next, and KHONG passes
    // both, which joins the two lists.
    if (ketqua != CUA_DAT::XIU)
        outcomes = BienToanCuc::KetQuaTai;
    if (ketqua != CUA_DAT::TAI)
        outcomes.insert(outcomes.end(), BienToanCuc::KetQuaXiu.begin(), BienToanCuc::KetQuaXiu.end());
    // The size itself is no valid index, so the upper bound has to be exclusive: 216 outcomes give
    // 0 to 215. An empty list would make at() throw.
    return outcomes.at(core::randomIn({0, static_cast<int>(outcomes.size())}));
}

void XucXacManager::TraKetQua()
{
    const KetQuaModels outcome = KetQuaServer(CUA_DAT::KHONG); // single play is never steered
    const CUA_DAT winner = WinningSide(Round::Pips(outcome));
    TurnTo(outcome);
    PulseHeaderOf<TaiAreaScript, XiuAreaScript>(winner);
    SettleBet(winner);
    WriteResult(outcome);
}

void XucXacManager::ShowKetQuaClient(core::Vector3 v1, core::Vector3 v2, core::Vector3 v3, int x1, int x2,
                                     int x3)
{
    // The first number belongs to the first rotation, which TurnTo gives to g1, and so on.
    // Arguments in another order would show faces that contradict the label.
    const KetQuaModels outcome{{x1, v1}, {x2, v2}, {x3, v3}};
    const CUA_DAT winner = WinningSide(Round::Pips(outcome));
    TurnTo(outcome);
    WriteResult(outcome);
    if (BienToanCuc::IsHost)
        PulseHeaderOf<TaiHostArea, XiuHostArea>(winner);
    else
        PulseHeaderOf<TaiClientArea, XiuClientArea>(winner);
}

void XucXacManager::TurnTo(const KetQuaModels& outcome)
{
    g3.setRotation(outcome.x3.ToaDo);
    g2.setRotation(outcome.x2.ToaDo);
    g1.setRotation(outcome.x1.ToaDo);
}
