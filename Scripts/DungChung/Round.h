#pragma once

#include "Scripts/Model/Records.h"

#include <string>

/// The rules of a round that the table and the room share. Moments are named by the seconds left.
namespace Round {

constexpr int Length = 60;
constexpr int BettingClosesAt = 20;
constexpr int SpinStartsAt = 15;
constexpr int DrawAt = 10;
constexpr int ResetAt = 0;

constexpr bool IsBettingOpen(int secondsLeft)
{
    return secondsLeft > BettingClosesAt || secondsLeft == ResetAt;
}

constexpr bool IsDrawn(int secondsLeft)
{
    return secondsLeft <= DrawAt && secondsLeft > ResetAt;
}

/// The stake left the balance with the bet, so a winner gets it back and as much again.
constexpr float Payout(float stake)
{
    return stake + stake;
}

/// In 64 bits, because a joiner takes the pips as the host sends them.
constexpr std::int64_t Pips(const KetQuaModels& outcome)
{
    return std::int64_t{outcome.x1.Diem} + outcome.x2.Diem + outcome.x3.Diem;
}

inline std::string ClockText(int secondsLeft)
{
    const std::string digits = std::to_string(secondsLeft);
    return (digits.size() < 2 ? "00:0" : "00:") + digits;
}

} // namespace Round
