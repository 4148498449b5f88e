/*
 * Connects the betting steps of BetArea to the host: a bet is refused while there is no host panel
 * or connection, and a placed one is sent to the host's book. Each area reaches the other through
 * its static instance, so both must have started before a bet is placed.
 */
#include "Scripts/Multiplayer/Client/ClientAreas.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Network.h"
#include "Scripts/Multiplayer/Host/TaiXiuHostPanel.h"

void ClientArea::BeforeBet()
{
    if (!TaiXiuHostPanel::instance || !net::isConnected())
        throw std::runtime_error("there is no host to take it");
}

void ClientArea::AfterBet(float stake)
{
    // BetArea has already taken the stake from this device's balance. Only this stake is sent, not
    // the round's sum, because the host adds up each joiner's bets itself.
    TaiXiuHostPanel::instance->ClientDatCuocServerRpc(side().cuadat, stake);
    hasBet_ = true;
}

void ClientArea::OnFailedBet(const std::exception& error)
{
    core::log(std::string("The bet was not placed: ") + error.what());
}

void TaiClientArea::start()
{
    instance = this;
    ClientArea::start();
}

BetArea& TaiClientArea::OtherArea()
{
    return *XiuClientArea::instance;
}

void XiuClientArea::start()
{
    instance = this;
    ClientArea::start();
}

BetArea& XiuClientArea::OtherArea()
{
    return *TaiClientArea::instance;
}
