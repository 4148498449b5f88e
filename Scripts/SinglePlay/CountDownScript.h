#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/DungChung/Round.h"

/// The clock of the single-player table, which drives its rounds.
class CountDownScript : public scene::Component {
public:
    /// Ticks once a second for as long as the table is open.
    scene::Routine CountdownByTime();
    void Countdown() { startRoutine(CountdownByTime()); }

private:
    void start() override;
    void Tick();
    void CloseBetting();
    void ResetRound();

    scene::Label m_ClockText;
    std::int32_t m_Count = Round::Length;
};
