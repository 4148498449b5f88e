/*
 * Turns a typed stake into a bet. A click reads the input, checks it against the balance and adds
 * it to the shared DatCuoc, which collects the round's stakes until a draw settles them. The
 * subclasses take part through three hooks: BeforeBet can still refuse by throwing, AfterBet
 * passes a placed bet on, and OnFailedBet hears of a standard exception before the player is told.
 */
#include "Scripts/DungChung/BetArea.h"

#include "Platform/Core/NumberText.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/DungChung/SnackBar.h"

namespace {

constexpr std::string_view EnterAStake = "Nhập số tiền";
constexpr std::string_view BalanceTooLow = "Số dư không đủ xem quảng cáo để nhận thêm";

float ReadStake(const std::string& text)
{
    const std::optional<float> stake = core::readNumber(text);
    if (!stake)
        throw std::invalid_argument("the stake is not a number");
    if (*stake < 0) // it would create money
        throw std::invalid_argument("the stake is negative");
    return *stake;
}

} // namespace

void BetArea::bind(scene::Fields& fields)
{
    SideArea::bind(fields);
    fields.bind("StakeInput", StakeInput);
    fields.bind(side().betButton, DatButton);
    fields.bind(side().ownStake, MinhDatText);
    fields.bind("RandomTien", RandomTien);
    fields.bind("RandomNguoi", RandomNguoi);
}

void BetArea::start()
{
    DatButton.onClick(this, [this] { OnBetClick(); });
}

void BetArea::SetOpen(bool open)
{
    DatButton.setInteractable(open);
    StakeInput.setInteractable(open);
}

// Only the texts go back to "0". DatCuoc keeps its sum, so a bet that is still unsettled is not
// lost here.
void BetArea::ClearStake()
{
    StakeInput.setText("0");
    MinhDatText.setText("0");
}

void BetArea::OnBetClick()
{
    const std::string text = StakeInput.text();
    if (text.empty())
        return SnackBar::instance->SetMessage(EnterAStake);

    try {
        const float stake = ReadStake(text);
        // The stake must be less than the balance, not equal to it, so a bet always leaves
        // something in the wallet.
        if (stake < BienToanCuc::ConfigModels.Amount)
            PlaceBet(stake);
        else
            SnackBar::instance->SetMessage(BalanceTooLow);
    } catch (const std::exception& error) {
        OnFailedBet(error);
        SnackBar::instance->SetMessage(EnterAStake);
    }
}

void BetArea::PlaceBet(float stake)
{
    // This comes first because it may throw: neither DatCuoc nor the balance has changed yet, so a
    // refused bet costs nothing.
    BeforeBet();
    BienToanCuc::DatCuoc.CuaDat = side().cuadat;
    // Stakes of one round add up: 500 and then 300 make 800, and the label shows that sum.
    BienToanCuc::DatCuoc.SoTien += stake;
    MinhDatText.setText(core::groupedText(BienToanCuc::DatCuoc.SoTien));
    // DatCuoc has room for one side only, so the first bet closes the other.
    OtherArea().SetOpen(false);
    BienToanCuc::ConfigModels.Amount -= stake;
    PlayerCreditScript::instance->UpdateCredit();
    AfterBet(stake);
}
