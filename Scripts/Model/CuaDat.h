#pragma once

#include <cstdint>
#include <string>

/// A betting side. The numbers go over the network and the names into the host's bet lists.
enum class CUA_DAT : std::int32_t {
    KHONG = 0, ///< none; as the host's steering choice, either side
    TAI = 1,   ///< big: 11 to 18 pips
    XIU = 2    ///< small: 3 to 10 pips
};

/// Triples are not special.
constexpr CUA_DAT WinningSide(std::int64_t pips)
{
    constexpr int LowestTai = 11;
    return pips >= LowestTai ? CUA_DAT::TAI : CUA_DAT::XIU;
}

inline std::string NameOf(CUA_DAT side)
{
    switch (side) {
    case CUA_DAT::KHONG:
        return "KHONG";
    case CUA_DAT::TAI:
        return "TAI";
    case CUA_DAT::XIU:
        return "XIU";
    }
    return std::to_string(static_cast<std::int32_t>(side));
}
