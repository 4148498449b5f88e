#pragma once

#include "Scripts/DungChung/SideArea.h"

/// A side on which the player can bet, alone at the table or as a joiner in a room.
class BetArea : public SideArea {
public:
    scene::Label RandomTien;  ///< the simulated crowd's money
    scene::Label RandomNguoi; ///< and its head count

    /// Opens or closes the stake input and the bet button.
    void SetOpen(bool open);

    /// For a new round: the stake input and the player's own stake show "0".
    void ClearStake();

protected:
    using SideArea::SideArea;

    void bind(scene::Fields& fields) override;
    void start() override;

    virtual BetArea& OtherArea() = 0;

    /// Throws if the bet has nowhere to go. Nothing has been taken yet.
    virtual void BeforeBet() {}
    virtual void AfterBet(float /*stake*/) {}
    virtual void OnFailedBet(const std::exception&) {}

private:
    void OnBetClick();
    void PlaceBet(float stake);

    scene::InputField StakeInput;
    scene::Button DatButton;
    scene::Label MinhDatText;
};
