#pragma once

#include "Platform/Net/RemoteCall.h"
#include "Scripts/Model/Records.h"

#include <vector>

/// The host's book of the round's bets. On a joiner it stays empty and only carries the bet call.
class TaiXiuHostPanel : public net::SharedComponent {
public:
    static inline scene::Ref<TaiXiuHostPanel> instance;

    /// A joiner's bet: the side and the stake.
    net::ServerCall<CUA_DAT, float> ClientDatCuocServerRpc;

    /// In the order of the joiners' first bets.
    std::vector<Players> RowsOf(CUA_DAT cuadat) const;

    /// What the host has to pay for these rows if that side wins.
    static float PayoutOf(const std::vector<Players>& rows, CUA_DAT winner);

    /// Starts the next round's book.
    void Clear();

    /// Both have the room screen build its areas, a second later and behind the loading overlay.
    void CreateHostArea();
    void CreateClient();

private:
    std::string_view typeName() const override { return "TaiXiuHostPanel"; }
    void registerCalls() override;
    void start() override { instance = this; }

    void OnDatCuoc(CUA_DAT cuadat, float sotien, net::ClientId sender);

    /// False, with nothing changed, if the bet would take a total, a payout or the balance beyond a float.
    bool Book(const Players& bet);

    float TongDatTai = 0;
    float TongDatXiu = 0;
    std::int32_t nguoitai = 0;
    std::int32_t nguoixiu = 0;
    std::vector<Players> list;
};
