/*
 * Offers a rewarded ad: Yes asks the controller to show it, and either answer closes the dialog.
 */
#include "Scripts/Ads/ConfirmAd.h"

#include "Scripts/Ads/RewardedAdController.h"
#include "Scripts/SinglePlay/XucXacManager.h"

void ConfirmAd::bind(scene::Fields& fields)
{
    fields.bind("Yes", Yes);
    fields.bind("No", No);
}

void ConfirmAd::start()
{
    instance = this;
    Yes.onClick(this, [this] {
        // Without a controller, Yes closes the dialog just as No does.
        if (RewardedAdController::Instance)
            RewardedAdController::Instance->ShowAd();
        Close();
    });
    No.onClick(this, [this] { Close(); });
}

void ConfirmAd::Close()
{
    ShowPanel(false);
    XucXacManager::ShowXucXacIfPresent(true);
}
