/*
 * Shows a message bar in place of the banner ad, and swaps the two back when its time is up.
 */
#include "Scripts/DungChung/SnackBar.h"

#include "Scripts/Ads/BannerViewController.h"

namespace {

constexpr int MessageSeconds = 3;
constexpr int InFrontOfItsSiblings = 100;

} // namespace

void SnackBar::SetMessage(std::string_view message)
{
    object().setShown(true);
    messageText.setText(message);
    if (BannerViewController::Instance)
        BannerViewController::Instance->HideAd();
    object().setSiblingIndex(InFrontOfItsSiblings);
    // No earlier timer is stopped, so a message set 2 seconds after another is hidden after 1
    // second.
    startRoutine(HideSnackBar());
}

scene::Routine SnackBar::HideSnackBar()
{
    co_await scene::seconds(MessageSeconds);
    object().setShown(false);
    if (BannerViewController::Instance)
        BannerViewController::Instance->ShowAd();
}
