#pragma once

#include "Platform/Net/RemoteCall.h"
#include "Platform/Net/Replicated.h"
#include "Scripts/DungChung/Round.h"

/// The round of a room, on the object that all its devices share.
/// What the host does to run it is in Host/HostRound.cpp; how every device follows it, in
/// NetCountManager.cpp.
class NetCountManager : public net::SharedComponent {
public:
    static inline scene::Ref<NetCountManager> instance;

    /// Seconds left in the round: 59 down to 0.
    net::Replicated<std::int32_t> CountNet{net::WrittenBy::Host};
    // The crowd that the host makes up for the joiners: money and head count on each side.
    net::Replicated<std::int32_t> randomtientai{net::WrittenBy::Host};
    net::Replicated<std::int32_t> randomtienxiu{net::WrittenBy::Host};
    net::Replicated<std::int32_t> randomnguoitai{net::WrittenBy::Host};
    net::Replicated<std::int32_t> randomnguoixiu{net::WrittenBy::Host};
    /// Round ends, counted towards the room's interstitial.
    net::Replicated<std::int32_t> AdCount{net::WrittenBy::Host};

    /// Money for one joiner: its winnings, or the stake of a bet that came too late.
    net::ClientCall<float> CongTienClientRpc;
    /// The result: three rotations, then three pips.
    net::ClientCall<core::Vector3, core::Vector3, core::Vector3, std::int32_t, std::int32_t, std::int32_t>
        TraKetQuaChoClientClientRpc;
    net::ClientCall<bool> XoayXucXacClientRpc;
    net::ClientCall<bool> EnableClientControlClientRpc;
    net::ClientCall<> ResetClientDataClientRpc;

    /// On the host: the crowd grows while this is set.
    bool fake = true;

    // For the host.

    /// Ticks once a second for as long as the room lasts.
    scene::Routine CountdownByTime();
    void Countdown() { startRoutine(CountdownByTime()); }
    /// Draws, publishes and settles one result.
    void TaoKetQua();
    /// Pays the winning rows of the bet book out of the host's balance.
    void TinhTien(CUA_DAT ketqua);
    /// Clears the host's areas and the bet book.
    void ResetHost();
    void ResetFakeData();

private:
    std::string_view typeName() const override { return "NetCountManager"; }
    void registerValues() override;
    void registerCalls() override;
    void start() override;

    // On the host.
    void Tick();
    void GrowCrowd();
    void ResetRound();

    // On every device: the handlers of the values…
    void CountNetChange(std::int32_t previousValue, std::int32_t newValue);
    void RandomTienTaiChange(std::int32_t previousValue, std::int32_t newValue);
    void RandomTienXiuChange(std::int32_t previousValue, std::int32_t newValue);
    void RandomNguoiTaiChange(std::int32_t previousValue, std::int32_t newValue);
    void RandomNguoiXiuChange(std::int32_t previousValue, std::int32_t newValue);
    void AdCountChange(std::int32_t previousValue, std::int32_t newValue);

    // …and the bodies of the calls.
    void OnCongTien(float amount);
    void OnTraKetQua(core::Vector3 v1, core::Vector3 v2, core::Vector3 v3, int x1, int x2, int x3);
    void OnXoayXucXac(bool flag);
    void OnEnableClientControl(bool flag);
    void OnResetClientData();

    std::int32_t m_Count = Round::Length;
};
