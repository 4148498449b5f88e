/*
 * Connects the top bar's buttons. Three of them create a pop-up from a template on the canvas, one
 * shows the ad dialog, and one leaves for the start screen. Opening a pop-up or the dialog also
 * hides the dice, if there are any. Leaving shuts the network down first, unless this is single
 * play, then destroys the table or room and creates the welcome canvas under the main camera.
 */
#include "Scripts/Screens/TopControlScript.h"

#include "Platform/Net/Network.h"
#include "Scripts/Ads/ConfirmAd.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/SinglePlay/XucXacManager.h"

void TopControlScript::bind(scene::Fields& fields)
{
    fields.bind("ShopPanel", ShopPanel);
    fields.bindOptional("setting", setting);
    fields.bind("LuatChoi", LuatChoi);
    fields.bind("GioiThieu", GioiThieu);
    fields.bind("VideoAd", VideoAd);
    fields.bind("Shop", Shop);
    fields.bind("Swich", Swich);
    fields.bind("LuatChoiTemplate", LuatChoiTemplate);
    fields.bind("GioiThieuTemplate", GioiThieuTemplate);
    fields.bind("canvas", canvas);
}

void TopControlScript::start()
{
    Instance = this;
    MainCamera = scene::findByTag("MainCamera");
    WelcomeCanvas = scene::Template::load("WelcomeCanvas");
    LuatChoi.onClick(this, [this] { OpenPopUp(LuatChoiTemplate); });
    GioiThieu.onClick(this, [this] { OpenPopUp(GioiThieuTemplate); });
    VideoAd.onClick(this, [this] { OpenAdDialog(); });
    Shop.onClick(this, [this] { OpenPopUp(ShopPanel); });
    Swich.onClick(this, [this] { Leave(); });
}

void TopControlScript::ShowSetting()
{
    if (setting)
        setting.setActive(true);
}

void TopControlScript::OpenPopUp(const scene::Template& popUp)
{
    popUp.create(canvas);
    XucXacManager::ShowXucXacIfPresent(false);
}

void TopControlScript::OpenAdDialog()
{
    ConfirmAd::instance->ShowPanel(true);
    XucXacManager::ShowXucXacIfPresent(false);
}

void TopControlScript::Leave()
{
    // First, so that a payout which has already arrived still finds the balance label.
    if (BienToanCuc::PlayMode != BienToanCuc::PLAY_MODE::SINGLE)
        net::shutdown();
    // The object to remove is two levels above the bar, so moving the bar within its template
    // changes what is destroyed.
    object().parent().parent().destroy();
    WelcomeCanvas.create(MainCamera);
}
