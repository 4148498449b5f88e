#pragma once

#include <cstdint>

namespace net {

/// The first byte of every message between a host and a joiner. A 32-bit object id follows, and then:
enum class MessageKind : std::uint8_t {
    Spawn = 1, ///< template (8 bits; 0 is the player's), "it is yours" (8 bits), every value in order
    Despawn,   ///< nothing
    Change,    ///< component (8 bits), value (8 bits), the new value
    Call       ///< component (8 bits), call id (32 bits), the arguments
};

} // namespace net
