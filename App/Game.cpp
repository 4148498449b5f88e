/*
 * Joins the platform services, the window stage and the networking into one running game. Each
 * frame begins with receive(), which polls the services and then takes in network messages, and
 * ends by sending out the changes.
 */
#include "App/Game.h"

#include "Platform/Ads/Ads.h"
#include "Platform/Core/Files.h"
#include "Platform/Net/Network.h"
#include "Scripts/RegisterScripts.h"
#include "Scripts/Screens/ChupAnhScript.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Platform_ScenePlugin)
Q_IMPORT_QML_PLUGIN(TaiXiuPlugin)

Game::Game(const Options& options)
    : services_(options.relay),
      stage_({
          .title = "Tài Xỉu",
          .icon = ":/TaiXiu/Art/icon.svg",
          .templateFolder = ":/TaiXiu",
          .size = {960, 540},
          .minimumSize = {640, 360},
          .beginFrame = [this] { receive(); },
          .endFrame = net::sendChanges,
      })
{
    core::setDataFolder(options.dataFolder);
    ChupAnhScript::ScreenshotFolder = options.screenshotFolder;
    net::configure(
        {.playerTemplate = "Player", .playerHolderTag = "Players", .sharedTemplates = {"RoundObject"}});
    ads::registerScripts();
    RegisterScripts();
    // Opened last, once the folders, the network settings and the script types are in place.
    stage_.open("FirstScene");
}

Game::~Game()
{
    // Runs while stage_ and services_ still exist; members are destroyed only after this body,
    // stage_ first.
    net::shutdown();
}

void Game::receive()
{
    services_.poll();
    net::receiveMessages();
}
