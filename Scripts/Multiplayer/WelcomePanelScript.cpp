/*
 * Runs the start panel: it signs the player in, then leads to the single-player table, a hosted
 * room or the code panel. start wires the buttons and launches StartUp, which keeps Host and Join
 * disabled until a sign-in has succeeded. HostRoom requests a relay allocation and its join code,
 * starts the host on it, and only then replaces the start screen with the room. A failure on that
 * path returns the player to this panel with a message.
 */
#include "Scripts/Multiplayer/WelcomePanelScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Network.h"
#include "Platform/Services/Rooms.h"
#include "Platform/Services/SignIn.h"
#include "Scripts/Ads/ConfirmAd.h"
#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/SnackBar.h"
#include "Scripts/Multiplayer/EnterRoomCode.h"
#include "Scripts/Multiplayer/LoadingPanelScript.h"

namespace {

constexpr int MaxJoiners = 3;
constexpr std::string_view NoNetwork = "Không có kết nối mạng";

} // namespace

void WelcomePanelScript::bind(scene::Fields& fields)
{
    fields.bind("SinglePlay", SinglePlay);
    fields.bind("Host", Host);
    fields.bind("Join", Join);
    fields.bind("WatchAd", WatchAd);
    fields.bind("SinglePlayerTemplate", SinglePlayerTemplate);
    fields.bindOptional("EnterRoomCodeTemplate", EnterRoomCodeTemplate);
}

void WelcomePanelScript::start()
{
    instance = this;
    // The base loads the room template and finds the camera, and LeaveFor needs both.
    StartScreenPanel::start();
    SinglePlay.onClick(this, [this] { PlayAlone(); });
    Host.onClick(this, [this] { startRoutine(HostRoom()); });
    Join.onClick(this, [this] { OpenCodePanel(); });
    WatchAd.onClick(this, [] { ConfirmAd::instance->ShowPanel(true); });

    // A sign-in counts even if the player has gone to the table meanwhile.
    startLastingRoutine(StartUp());
}

scene::Routine WelcomePanelScript::StartUp()
{
    try {
        co_await SetUpLoginAsync();
    } catch (const std::exception& error) {
        // The routine ends here, so a failed sign-in leaves the rooms disabled while single play
        // still works.
        core::logError(std::string("Sign-in failed: ") + error.what());
    }
}

scene::Routine WelcomePanelScript::SetUpLoginAsync()
{
    // IsLogin outlasts the panel. After an earlier sign-in the buttons open at once and no second
    // request is made.
    EnableRooms(BienToanCuc::IsLogin);
    if (BienToanCuc::IsLogin)
        co_return;
    co_await services::initialize();
    co_await SignInAnonymouslyAsync();
}

scene::Routine WelcomePanelScript::SignInAnonymouslyAsync()
{
    try {
        co_await services::signInAnonymously();
    } catch (const services::AuthenticationFailed&) {
        SnackBar::instance->SetMessage(NoNetwork);
        // The message is for the player; the rethrow skips the success steps below and lets
        // StartUp log the cause.
        throw;
    } catch (const services::RequestFailed&) {
        SnackBar::instance->SetMessage(NoNetwork);
        throw;
    }
    core::log("Sign in anonymously succeeded!");
    core::log("PlayerID: " + services::playerId());
    // The panel may have been destroyed during the wait, so its buttons are touched only while it
    // lives. IsLogin is set either way, for the next start panel.
    if (isAlive())
        EnableRooms(true);
    BienToanCuc::IsLogin = true;
}

void WelcomePanelScript::EnableRooms(bool enabled)
{
    Host.setInteractable(enabled);
    Join.setInteractable(enabled);
}

void WelcomePanelScript::PlayAlone()
{
    InterstitialAdController::ShowAdIfStarted();
    LeaveFor(SinglePlayerTemplate);
    BienToanCuc::PlayMode = BienToanCuc::PLAY_MODE::SINGLE;
}

scene::Routine WelcomePanelScript::HostRoom()
{
    InterstitialAdController::ShowAdIfStarted();
    BienToanCuc::PlayMode = BienToanCuc::PLAY_MODE::HOST;
    object().setShown(false);
    Host.setInteractable(false);
    LoadingPanelScript::instance->StartLoad();

    std::string joinCode;
    try {
        const services::Allocation allocation = co_await services::createAllocation(MaxJoiners);
        joinCode = co_await services::getJoinCode(allocation.id);
        core::log(joinCode);
        // A refused start is turned into an exception, so that it takes the same way out as a
        // failed relay request.
        if (!net::startHost(services::hostTransport(allocation)))
            throw std::runtime_error("the host start was refused");
    } catch (const std::exception& error) {
        core::logError(std::string("Hosting failed: ") + error.what());
        SnackBar::instance->SetMessage(RoomFailed);
        Show();
        LoadingPanelScript::instance->EndLoad();
        co_return;
    }

    // Stored before the room screen is created, because RoomCodeScript reads it once, at its
    // start.
    BienToanCuc::RoomCode = joinCode;
    LoadingPanelScript::instance->EndLoad();
    LeaveFor(MultiPlayTemplate);
    BienToanCuc::IsHost = true;
}

void WelcomePanelScript::OpenCodePanel()
{
    EnterRoomCode::instance->object().setShown(true);
    object().setShown(false);
}
