#pragma once

#include "Platform/Core/Vector3.h"
#include "Scripts/Model/CuaDat.h"

#include <cstdint>
#include <string>

/// The saved settings.
struct ConfigModels {
    std::string PlayerName;
    float Amount = 0; ///< the balance: the one wallet of the game
};

/// This player's bet in the current round.
struct DatCuocModel {
    float SoTien = 0; ///< the sum of the round's stakes
    CUA_DAT CuaDat = CUA_DAT::KHONG;
};

/// One face of a die.
struct XucXacModels {
    std::int32_t Diem = 0; ///< its pips
    core::Vector3 ToaDo;   ///< the rotation, in degrees, that shows it
};

/// One ordered throw of the three dice.
struct KetQuaModels {
    XucXacModels x1;
    XucXacModels x2;
    XucXacModels x3;
};

/// One row of the host's bet book.
struct Players {
    std::uint64_t id = 0; ///< the joiner's client id
    std::string playername;
    CUA_DAT cuadat = CUA_DAT::KHONG;
    float sotien = 0;
};
