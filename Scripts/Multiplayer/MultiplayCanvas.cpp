/*
 * Builds the room screen under one content object, with the host's or the joiner's betting areas
 * on either side of a shared middle. On the host it also spawns the shared round object and, a
 * second later, starts that object's countdown. Joiners start no countdown of their own.
 */
#include "Scripts/Multiplayer/MultiplayCanvas.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Network.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/Multiplayer/NetCountManager.h"

void MultiplayCanvas::bind(scene::Fields& fields)
{
    fields.bind("content", content);
    fields.bind("ScriptManager", ScriptManager);
}

void MultiplayCanvas::start()
{
    instance = this;
    trungtam = scene::Template::load("TrungTam");
    taihost = scene::Template::load("TaiHost");
    taiclient = scene::Template::load("TaiClient");
    xiuhost = scene::Template::load("XiuHost");
    xiuclient = scene::Template::load("XiuClient");

    // HostRoom sets PlayMode before it creates this screen but IsHost only afterwards, so the
    // choice rests on PlayMode.
    if (BienToanCuc::PlayMode == BienToanCuc::PLAY_MODE::HOST) {
        CreateHostArea();
        net::spawn(ScriptManager);
    } else {
        CreateClientArea();
    }
}

void MultiplayCanvas::CreateHostArea()
{
    taihost.create(content);
    trungtam.create(content);
    xiuhost.create(content);
    startRoutine(DelayNetCount());
}

void MultiplayCanvas::CreateClientArea()
{
    taiclient.create(content);
    trungtam.create(content);
    xiuclient.create(content);
}

scene::Routine MultiplayCanvas::DelayNetCount()
{
    co_await scene::seconds(1);
    // Without a round object there is nothing to count down, so the failure is logged and the
    // areas stay as built.
    if (NetCountManager::instance)
        NetCountManager::instance->startRoutine(NetCountManager::instance->CountdownByTime());
    else
        core::logError("The round can't start: the room has no round object.");
}

void RoomCodeScript::start()
{
    object<scene::Label>().setText("Code: " + BienToanCuc::RoomCode);
}

void SetCamera::start()
{
    object().showThrough(scene::findByTag("MainCamera"));
}
