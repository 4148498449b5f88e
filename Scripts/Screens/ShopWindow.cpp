#include "Scripts/Screens/ShopWindow.h"

#include "Scripts/Screens/ShopForms.h"

namespace {

/// The panel of the newest shop window or, once that has been closed, the one of this window.
template <class Panel>
TabPanel& PanelFor(const scene::Object& window)
{
    return Panel::instance ? *Panel::instance : scene::componentIn<Panel>(window);
}

} // namespace

void TabControls::bind(scene::Fields& fields)
{
    fields.bind("TheDt", TheDt);
    fields.bind("ChuyenKhoan", ChuyenKhoan);
    fields.bind("VatPham", VatPham);
}

void TabControls::start()
{
    TheDt.onClick(this, [this] { Show(Tab::Cards); });
    ChuyenKhoan.onClick(this, [this] { Show(Tab::Transfer); });
    VatPham.onClick(this, [this] { Show(Tab::Items); });
}

void TabControls::Show(Tab tab)
{
    PanelFor<TheContent>(object()).ShowPanel(tab == Tab::Cards);
    PanelFor<ChuyenKhoanConten>(object()).ShowPanel(tab == Tab::Transfer);
    PanelFor<VatPhamContent>(object()).ShowPanel(tab == Tab::Items);
}
