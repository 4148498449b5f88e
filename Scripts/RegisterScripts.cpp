/*
 * Registers the game's component classes with the scene system, each under the exact text of its
 * class name. The calls are independent of one another and grouped by area: shared parts, single
 * play, rooms, other screens and ads. A new component needs its header included above and one line
 * in its group.
 */
#include "Scripts/RegisterScripts.h"

#include "Scripts/Ads/BannerViewController.h"
#include "Scripts/Ads/ConfirmAd.h"
#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/Ads/RewardedAdController.h"
#include "Scripts/DungChung/GameManager.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/DungChung/SnackBar.h"
#include "Scripts/DungChung/TachSo.h"
#include "Scripts/Multiplayer/Client/ClientAreas.h"
#include "Scripts/Multiplayer/EnterRoomCode.h"
#include "Scripts/Multiplayer/Host/HostAreas.h"
#include "Scripts/Multiplayer/Host/KetQuaControl.h"
#include "Scripts/Multiplayer/Host/ListPlayer.h"
#include "Scripts/Multiplayer/Host/TaiXiuHostPanel.h"
#include "Scripts/Multiplayer/LoadingPanelScript.h"
#include "Scripts/Multiplayer/MultiplayCanvas.h"
#include "Scripts/Multiplayer/NetCountManager.h"
#include "Scripts/Multiplayer/NetCountdown.h"
#include "Scripts/Multiplayer/PlayerNameManager.h"
#include "Scripts/Multiplayer/WelcomePanelScript.h"
#include "Scripts/Screens/BottomScript.h"
#include "Scripts/Screens/ChupAnhScript.h"
#include "Scripts/Screens/CloseButton.h"
#include "Scripts/Screens/PlayerNameScript.h"
#include "Scripts/Screens/SetPlayerName.h"
#include "Scripts/Screens/ShopForms.h"
#include "Scripts/Screens/ShopWindow.h"
#include "Scripts/Screens/TopControlScript.h"
#include "Scripts/SinglePlay/CountDownScript.h"
#include "Scripts/SinglePlay/History.h"
#include "Scripts/SinglePlay/KetQuaScript.h"
#include "Scripts/SinglePlay/SinglePlayerCanvas.h"
#include "Scripts/SinglePlay/TableAreas.h"
#include "Scripts/SinglePlay/XucXacManager.h"

// A macro, so that the name in the templates can't differ from the class's.
#define REGISTER(Script) scene::registerScript<Script>(#Script)

// Renaming a class changes its registered name as well, so templates that use the old name have to
// change with it.
void RegisterScripts()
{
    REGISTER(GameManager);
    REGISTER(PlayerCreditScript);
    REGISTER(SnackBar);
    REGISTER(TachSo);

    // XucXacManager is listed here only, although the room uses it too: NetCountManager passes it
    // the results. A class needs one line, however many screens use it.
    REGISTER(CountDownScript);
    REGISTER(HistoryLoad);
    REGISTER(IconHistory);
    REGISTER(KetQuaScript);
    REGISTER(SinglePlayerCanvas);
    REGISTER(TaiAreaScript);
    REGISTER(XiuAreaScript);
    REGISTER(XucXacManager);

    // HostSetting, MultiplayCanvas, RoomCodeScript and SetCamera share the header
    // MultiplayCanvas.h. StartScreenPanel has no line because it serves as a base;
    // WelcomePanelScript, which derives from it, is the one registered.
    REGISTER(CloseListButton);
    REGISTER(EnterRoomCode);
    REGISTER(HostSetting);
    REGISTER(KetQuaControl);
    REGISTER(ListItemScript);
    REGISTER(ListPlayer);
    REGISTER(LoadingPanelScript);
    REGISTER(MultiplayCanvas);
    REGISTER(NetCountManager);
    REGISTER(NetCountdown);
    REGISTER(PlayerNameManager);
    REGISTER(RoomCodeScript);
    REGISTER(SetCamera);
    REGISTER(TaiClientArea);
    REGISTER(TaiHostArea);
    REGISTER(TaiXiuHostPanel);
    REGISTER(WelcomePanelScript);
    REGISTER(XiuClientArea);
    REGISTER(XiuHostArea);

    // PlayerNameScript is the label on a screen, while PlayerNameManager, in the group above,
    // shares the name across a room.
    REGISTER(BottomScript);
    REGISTER(ChupAnhScript);
    REGISTER(ChuyenKhoanConten);
    REGISTER(CloseButton);
    REGISTER(MuaThe);
    REGISTER(PlayerNameScript);
    REGISTER(SetPlayerName);
    REGISTER(ShopItem);
    REGISTER(ShopPanel);
    REGISTER(TabControls);
    REGISTER(TheContent);
    REGISTER(TopControlScript);
    REGISTER(VatPhamContent);

    // The start panel reaches ConfirmAd through its instance.
    REGISTER(BannerViewController);
    REGISTER(ConfirmAd);
    REGISTER(InterstitialAdController);
    REGISTER(RewardedAdController);
}
