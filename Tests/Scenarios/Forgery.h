#pragma once

#include "Platform/Net/Codec.h"
#include "Platform/Net/Message.h"
#include "Scripts/Model/CuaDat.h"

/// The room's messages written by hand, as a peer that ignores the rules would.
namespace forgery {

// The objects of a room, in the order in which a host creates them.
constexpr std::uint32_t HostPlayer = 1;
constexpr std::uint32_t RoundObject = 2;
constexpr std::uint32_t FirstJoinerPlayer = 3;

constexpr std::uint32_t PayoutCall = 2022425513;
constexpr std::uint32_t ResultCall = 2454180344;
constexpr std::uint32_t SpinCall = 478513190;
constexpr std::uint32_t BettingCall = 1625574585;
constexpr std::uint32_t ResetCall = 170442057;
constexpr std::uint32_t BetCall = 1169814452;

inline core::ByteWriter about(std::uint32_t object, net::MessageKind kind)
{
    return core::ByteWriter().number(static_cast<std::uint8_t>(kind)).number(object);
}

/// An object's first value is a player's name, or the round's clock.
inline core::Bytes change(std::uint32_t object, const core::Bytes& value, std::uint8_t index = 0)
{
    return about(object, net::MessageKind::Change).number<std::uint8_t>(0).number(index).raw(value).bytes();
}

inline core::Bytes call(std::uint32_t id, const core::Bytes& arguments)
{
    const std::uint8_t component = id == BetCall ? 1 : 0;
    return about(RoundObject, net::MessageKind::Call).number(component).number(id).raw(arguments).bytes();
}

inline core::Bytes bet(int side, float stake)
{
    return call(BetCall, net::encoded(static_cast<CUA_DAT>(side), stake));
}

inline core::Bytes spawnRoundObject()
{
    const core::Bytes values = net::encoded(0, 0, 0, 0, 0, 0);
    return about(RoundObject, net::MessageKind::Spawn).number<std::uint16_t>(1).raw(values).bytes();
}

} // namespace forgery
