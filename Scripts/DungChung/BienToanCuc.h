#pragma once

#include "Scripts/Model/Records.h"

#include <string>
#include <vector>

/// The state that outlives every screen. Only ConfigModels outlives the run.
class BienToanCuc {
public:
    enum class PLAY_MODE : std::int32_t { SINGLE = 0, HOST = 1, JOIN = 2 };

    BienToanCuc() = delete;

    /// A bet that no draw has settled. It follows the player to the next table.
    static inline DatCuocModel DatCuoc;
    /// The single-player crowds grow while this is set.
    static inline bool FakeData = false;
    static inline ::ConfigModels ConfigModels;
    static inline std::vector<KetQuaModels> KetQuaTai;
    static inline std::vector<KetQuaModels> KetQuaXiu;
    /// Single-player round ends since the last interstitial.
    static inline std::int32_t PlayCount = 0;
    static inline std::string RoomCode;
    /// From a successful host start until this device next joins a room.
    static inline bool IsHost = false;
    /// The side to which the host steers its rooms' results.
    static inline CUA_DAT ControlResult = CUA_DAT::KHONG;
    static inline bool IsLogin = false;
    static inline PLAY_MODE PlayMode = PLAY_MODE::SINGLE;

    /// The six faces, in the order of their pips.
    static std::vector<XucXacModels> ListXucXac();

    /// Sorts the 216 throws into KetQuaTai and KetQuaXiu.
    static void ListKetQuaTaiXiu();
};
