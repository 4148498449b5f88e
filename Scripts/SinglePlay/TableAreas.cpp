/*
 * Simulates a growing crowd on both sides of the single-player table. Each side registers itself,
 * runs the shared start and launches its own routine, which writes rising totals to the labels
 * while the shared flag is set. The sides reach each other through their instances, so both must
 * have started before OtherArea is used.
 */
#include "Scripts/SinglePlay/TableAreas.h"

#include "Platform/Core/NumberText.h"
#include "Platform/Core/Random.h"
#include "Scripts/DungChung/BienToanCuc.h"

namespace {

// What the crowd adds each second.
constexpr core::Range NewPeople{0, 20};
constexpr core::Range NewMoney{1'000'000, 20'000'000};

} // namespace

void TableArea::FakeData()
{
    // The flag must have been down long enough for an earlier routine to wake and end, or that one
    // would run on beside the new one.
    BienToanCuc::FakeData = true;
    startRoutine(FakeDataByTime());
}

scene::Routine TableArea::FakeDataByTime()
{
    std::int32_t money = 0;
    float people = 0;
    while (BienToanCuc::FakeData) {
        co_await scene::seconds(1);
        people += static_cast<float>(core::randomIn(NewPeople));
        money += core::randomIn(NewMoney);
        RandomTien.setText(core::groupedText(money));
        RandomNguoi.setText(core::groupedText(people));
    }
}

void TaiAreaScript::start()
{
    instance = this;
    TableArea::start();
    FakeTaiData();
}

BetArea& TaiAreaScript::OtherArea()
{
    return *XiuAreaScript::instance;
}

void XiuAreaScript::start()
{
    instance = this;
    TableArea::start();
    FakeXiuData();
}

BetArea& XiuAreaScript::OtherArea()
{
    return *TaiAreaScript::instance;
}
