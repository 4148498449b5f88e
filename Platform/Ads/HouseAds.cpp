/*
 * Chooses house ads in turn and delivers results through delayed routines. serve() decides the
 * answer at once, then leaves it to reportAfter(), which starts a routine that waits and calls
 * back.
 */
#include "Platform/Ads/HouseAds.h"

#include "Platform/Scene/Routine.h"

#include <array>

namespace ads {
namespace {

// All invented.
constexpr std::array Catalogue{
    HouseAd{"tea", "Trà sen Sương Sớm", "Ướp từ sen đầu mùa, thơm trọn buổi sớm mai."},
    HouseAd{"lantern", "Phố đèn lồng Trăng Rằm", "Nghìn ngọn đèn thắp sáng bến sông mỗi đêm rằm."},
    HouseAd{"kite", "Hội diều Gió Nội", "Cuối tuần này, cả nhà cùng thả diều trên triền đê."},
};

// The banner asks again the moment a load fails; without a pause that would spin.
constexpr double FailureSeconds = 1;

// Both parameters are taken by value: the routine keeps them while it waits, after the caller's
// own have gone.
scene::Routine delayed(double seconds, std::function<void()> report)
{
    co_await scene::seconds(seconds);
    report();
}

} // namespace

void serve(const std::string& unitId, std::function<void(std::optional<ServedAd>, std::string error)> answer)
{
    if (faults().loads) {
        reportAfter(FailureSeconds, [answer = std::move(answer)] { answer({}, "no ad could be loaded"); });
        return;
    }
    static std::size_t served = 0;
    // The turn is shared by all unit ids and wraps round: the fourth request gets the tea ad
    // again. A failed load does not use up a turn.
    const HouseAd& content = Catalogue[served++ % Catalogue.size()];
    const ServedAd ad{content, "house ad \"" + std::string(content.picture) + "\" for " + unitId};
    reportAfter(0, [ad, answer = std::move(answer)] { answer(ad, ""); });
}

void reportAfter(double seconds, std::function<void()> report)
{
    scene::startRoutine(delayed(seconds, std::move(report)));
}

void reportImpression(const Events& events)
{
    events.impressionRecorded();
    events.paid(0, "VND");
}

} // namespace ads
