/*
 * Charges the shared play-money balance for the phone-card, transfer and item forms. When its
 * button is clicked, a form reads its own widgets, turns the price text into a number and hands it
 * to Spend with a finished receipt. Spend compares the price with the balance, lowers the balance,
 * has the credit label refreshed and reports in the snack bar. A price that can't be read ends the
 * click without a message.
 */
#include "Scripts/Screens/ShopForms.h"

#include "Platform/Core/NumberText.h"
#include "Platform/Core/Text.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/DungChung/SnackBar.h"

namespace {

/// Unlike a stake, a price may equal the balance.
void Spend(float price, const std::string& receipt)
{
    if (price > BienToanCuc::ConfigModels.Amount)
        return SnackBar::instance->SetMessage("Số dư không đủ");
    BienToanCuc::ConfigModels.Amount -= price;
    PlayerCreditScript::instance->UpdateCredit();
    SnackBar::instance->SetMessage(receipt);
}

} // namespace

void MuaThe::bind(scene::Fields& fields)
{
    fields.bind("NhaMang", NhaMang);
    fields.bind("MenhGia", MenhGia);
    fields.bind("XacNhan", XacNhan);
}

void MuaThe::start()
{
    XacNhan.onClick(this, [this] { Buy(); });
}

void MuaThe::Buy()
{
    const std::string carrier = NhaMang.selectedText();
    const std::string faceValue = MenhGia.selectedText();
    // The digits before the K get three zeros, so "50K" is read as 50000. Without a K or a carrier
    // nothing is charged.
    const std::size_t thousands = faceValue.find('K');
    if (carrier.empty() || thousands == std::string::npos)
        return;
    if (const auto price = core::readNumber(faceValue.substr(0, thousands) + "000"))
        Spend(*price, "Mua thành công thẻ " + carrier + " " + core::plainText(*price));
}

void ChuyenKhoanConten::bind(scene::Fields& fields)
{
    fields.bind("XacNhan", XacNhan);
    fields.bind("sotien", sotien);
    fields.bind("taikhoan", taikhoan);
}

void ChuyenKhoanConten::start()
{
    instance = this;
    XacNhan.onClick(this, [this] { Transfer(); });
}

void ChuyenKhoanConten::Transfer()
{
    // Commas only group the digits: "1,000,000" is read as 1000000, while the receipt repeats the
    // text as typed.
    const auto amount = core::readNumber(core::without(sotien.text(), ','));
    if (amount && *amount >= 0) // a negative one would raise the balance
        Spend(*amount, "Bạn vừa chuyển " + sotien.text() + " Đến tài khoản: " + taikhoan.text());
}

void ShopItem::start()
{
    // The labels are found by the names of the children, so renaming a child in the tile has to be
    // matched here.
    itemname = scene::as<scene::Label>(object().child("Text"));
    price = scene::as<scene::Label>(object().child("Price"));
    button = object<scene::Button>();
    button.onClick(this, [this] { Buy(); });
}

void ShopItem::Buy()
{
    if (const auto amount = core::readNumber(core::without(price.text(), '.')))
        Spend(*amount, "Bạn đã mua " + itemname.text());
}
