/*
 * Takes a joiner from a typed code into the room: it joins the relay allocation, starts the
 * network client, records the new mode and code in BienToanCuc and leaves for the room's screen.
 * Standard exceptions on the way end in one handler, which logs them, lifts the loading overlay
 * and tells the player.
 */
#include "Scripts/Multiplayer/EnterRoomCode.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Net/Network.h"
#include "Platform/Services/Rooms.h"
#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/SnackBar.h"
#include "Scripts/Multiplayer/LoadingPanelScript.h"
#include "Scripts/Multiplayer/WelcomePanelScript.h"

void EnterRoomCode::bind(scene::Fields& fields)
{
    fields.bind("go", go);
    fields.bind("cancel", cancel);
    fields.bind("inputField", inputField);
}

void EnterRoomCode::start()
{
    instance = this;
    StartScreenPanel::start();
    go.onClick(this, [this] { startRoutine(JoinRelay(inputField.text())); });
    cancel.onClick(this, [this] { Cancel(); });
}

void EnterRoomCode::Cancel()
{
    object().setShown(false);
    WelcomePanelScript::instance->Show();
}

// The code is taken by value because it is needed again after the co_await, when the temporary
// string from the click handler is gone.
scene::Routine EnterRoomCode::JoinRelay(std::string code)
{
    try {
        InterstitialAdController::ShowAdIfStarted();
        LoadingPanelScript::instance->StartLoad();
        const services::JoinedAllocation allocation = co_await services::joinAllocation(code);
        // A refused start is turned into an exception, so that it gets the same clean-up and
        // message as a failed allocation.
        if (!net::startClient(services::joinerTransport(allocation)))
            throw std::runtime_error("the client start was refused");

        // Set only once the client has started, so a wrong code leaves the previous mode, role and
        // room code as they were.
        BienToanCuc::PlayMode = BienToanCuc::PLAY_MODE::JOIN;
        BienToanCuc::IsHost = false;
        BienToanCuc::RoomCode = core::upperCase(code);
        LeaveFor(MultiPlayTemplate);
        LoadingPanelScript::instance->EndLoad();
    } catch (const std::exception& error) {
        core::logError(std::string("Joining failed: ") + error.what());
        LoadingPanelScript::instance->EndLoad();
        SnackBar::instance->SetMessage(RoomFailed);
    }
}
