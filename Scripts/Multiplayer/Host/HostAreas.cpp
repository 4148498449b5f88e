/*
 * Shows the host one side's totals and, on a press, a pop-up with that side's bets. The totals are
 * pushed in through ShowTotals, by the bet book and by the round's reset. The rows are fetched
 * from TaiXiuHostPanel only at the press, so a list that is already open does not follow later
 * bets.
 */
#include "Scripts/Multiplayer/Host/HostAreas.h"

#include "Platform/Core/NumberText.h"
#include "Scripts/Multiplayer/Host/ListPlayer.h"
#include "Scripts/Multiplayer/Host/TaiXiuHostPanel.h"
#include "Scripts/SinglePlay/XucXacManager.h"

void HostArea::bind(scene::Fields& fields)
{
    SideArea::bind(fields);
    fields.bind("nguoi", nguoi);
    fields.bind("tien", tien);
    // The button's field name comes from the Side, so this one class serves both mirrors.
    fields.bind(side().listButton, XemDat);
}

void HostArea::start()
{
    ListTemplate = scene::Template::load("ListPlayer");
    canvas = scene::findByTag("MultiPlayerCanvas");
    XemDat.onClick(this, [this] { OpenList(); });
}

void HostArea::ShowTotals(std::int32_t people, float money)
{
    nguoi.setText(core::groupedText(people));
    tien.setText(core::groupedText(money));
}

void HostArea::OpenList()
{
    // A host that has lost the relay still has this screen, but no book.
    const std::vector<Players> rows =
        TaiXiuHostPanel::instance ? TaiXiuHostPanel::instance->RowsOf(side().cuadat) : std::vector<Players>();
    scene::componentIn<ListPlayer>(ListTemplate.create(canvas)).DisplayData(rows, side().listTitle);
    XucXacManager::ShowXucXacIfPresent(false);
}

void TaiHostArea::start()
{
    instance = this;
    HostArea::start();
}

void XiuHostArea::start()
{
    instance = this;
    HostArea::start();
}
