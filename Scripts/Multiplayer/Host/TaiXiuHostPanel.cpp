/*
 * Keeps the host's book of the joiners' bets, one row for each joiner. A bet arrives by remote
 * call in OnDatCuoc, which refuses bad and late ones; Book then changes the rows, the totals and
 * the host's balance together, or none of them. At the draw NetCountManager reads the winners
 * through RowsOf, and at the reset it calls Clear. Apart from the book, the panel also starts the
 * building of the room's screen behind the loading overlay.
 */
#include "Scripts/Multiplayer/Host/TaiXiuHostPanel.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/NumberText.h"
#include "Platform/Net/Network.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/Multiplayer/Host/HostAreas.h"
#include "Scripts/Multiplayer/LoadingPanelScript.h"
#include "Scripts/Multiplayer/MultiplayCanvas.h"
#include "Scripts/Multiplayer/NetCountManager.h"
#include "Scripts/Multiplayer/PlayerNameManager.h"

#include <algorithm>
#include <cmath>

namespace {

/// Adds the bet to its joiner's row, which keeps its first side and name. True if the row is new.
bool Enter(std::vector<Players>& rows, const Players& bet)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Players& r) { return r.id == bet.id; });
    if (row != rows.end()) {
        row->sotien += bet.sotien;
        return false;
    }
    rows.push_back(bet);
    return true;
}

// Takes the builder as a member pointer, so that the host's and the joiner's screens share the
// same overlay steps.
scene::Routine BuildBehindOverlay(void (MultiplayCanvas::*build)())
{
    LoadingPanelScript::instance->StartLoad();
    co_await scene::seconds(1);
    std::invoke(build, *MultiplayCanvas::instance);
    LoadingPanelScript::instance->EndLoad();
}

} // namespace

void TaiXiuHostPanel::registerCalls()
{
    addCall("ClientDatCuocServerRpc", 1169814452, ClientDatCuocServerRpc,
            std::bind_front(&TaiXiuHostPanel::OnDatCuoc, this));
}

void TaiXiuHostPanel::OnDatCuoc(CUA_DAT cuadat, float sotien, net::ClientId sender)
{
    const auto& player = scene::componentIn<PlayerNameManager>(net::playerObject(sender));
    const auto refuse = [&](const std::string& reason) {
        core::logError("Did not book the bet of client " + std::to_string(sender) + " (" +
                       core::plainText(sotien) + " on " + NameOf(cuadat) + "): " + reason);
    };

    if (cuadat != CUA_DAT::TAI && cuadat != CUA_DAT::XIU)
        return refuse("there is no such side");
    // The amount comes from another device, so it is checked again here. The isfinite test also
    // catches NaN, which the first test lets through because NaN < 0 is false.
    if (sotien < 0 || !std::isfinite(sotien))
        return refuse("that is no stake");
    // This follows the stake check, so a negative or infinite amount is not sent back as money.
    // From 10 to 1 the result is already out. A bet that arrives between 20 and 11 is still
    // booked, although the joiners' controls are closed by then.
    if (Round::IsDrawn(NetCountManager::instance->CountNet.get())) {
        NetCountManager::instance->CongTienClientRpc.to({sender}, sotien);
        return refuse("it came after the draw, so the stake goes back");
    }
    if (!Book({sender, player.text.text(), cuadat, sotien}))
        refuse("it is too large to count");
}

bool TaiXiuHostPanel::Book(const Players& bet)
{
    const bool tai = bet.cuadat == CUA_DAT::TAI;
    float& total = tai ? TongDatTai : TongDatXiu;
    std::int32_t& people = tai ? nguoitai : nguoixiu;
    HostArea& area = tai ? static_cast<HostArea&>(*TaiHostArea::instance) : *XiuHostArea::instance;

    // The bet is tried on a copy of the rows, and the members change only after the checks below,
    // so a refused bet leaves no trace.
    std::vector<Players> rows = list;
    const bool isNewRow = Enter(rows, bet);
    // The host takes the stake in at once and pays winners from the same balance. Both results are
    // tried, so that either draw would leave a finite sum: with 300 on TAI and 500 on XIU the
    // payouts would be 600 or 1000.
    const float balance = BienToanCuc::ConfigModels.Amount + bet.sotien;
    if (!std::isfinite(total + bet.sotien) || !std::isfinite(balance - PayoutOf(rows, CUA_DAT::TAI)) ||
        !std::isfinite(balance - PayoutOf(rows, CUA_DAT::XIU)))
        return false;

    list = std::move(rows);
    total += bet.sotien;
    // A joiner's further bets raise the total but not the head count.
    people += isNewRow ? 1 : 0;
    area.ShowTotals(people, total);
    BienToanCuc::ConfigModels.Amount = balance;
    PlayerCreditScript::instance->UpdateCredit();
    return true;
}

// Returns copies, so a caller can go on using the rows after the book has changed or been cleared.
std::vector<Players> TaiXiuHostPanel::RowsOf(CUA_DAT cuadat) const
{
    std::vector<Players> rows = list;
    std::erase_if(rows, [&](const Players& row) { return row.cuadat != cuadat; });
    return rows;
}

// Rows on the other side add nothing, so it takes the whole book, as in Book, or just the winners,
// as in TinhTien.
float TaiXiuHostPanel::PayoutOf(const std::vector<Players>& rows, CUA_DAT winner)
{
    float payout = 0;
    for (const Players& row : rows)
        if (row.cuadat == winner)
            payout += Round::Payout(row.sotien);
    return payout;
}

// Empties only the book. The stakes stay in the host's balance, and the labels are reset by
// NetCountManager::ResetHost.
void TaiXiuHostPanel::Clear()
{
    TongDatTai = TongDatXiu = 0;
    nguoitai = nguoixiu = 0;
    list.clear();
}

void TaiXiuHostPanel::CreateHostArea()
{
    startRoutine(BuildBehindOverlay(&MultiplayCanvas::CreateHostArea));
}

void TaiXiuHostPanel::CreateClient()
{
    startRoutine(BuildBehindOverlay(&MultiplayCanvas::CreateClientArea));
}
