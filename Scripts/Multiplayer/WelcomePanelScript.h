#pragma once

#include "Scripts/Multiplayer/StartScreenPanel.h"

/// The start panel: single play, hosting, joining and watching an ad. Rooms need a sign-in, once a run.
class WelcomePanelScript : public StartScreenPanel {
public:
    static inline scene::Ref<WelcomePanelScript> instance;

    void Show() { object().setShown(true); }

    scene::Routine SetUpLoginAsync();

    /// Tells the player if the service refuses or can't be reached, and passes every failure on.
    scene::Routine SignInAnonymouslyAsync();

private:
    void bind(scene::Fields& fields) override;
    void start() override;

    scene::Routine StartUp();
    void EnableRooms(bool enabled);
    void PlayAlone();
    scene::Routine HostRoom();
    void OpenCodePanel();

    scene::Button SinglePlay;
    scene::Button Host;
    scene::Button Join;
    scene::Button WatchAd;
    scene::Template SinglePlayerTemplate;
    scene::Template EnterRoomCodeTemplate; // held only: the start screen carries the code panel itself
};
