/*
 * Lists the six faces of a die with their rotations, and sorts every ordered throw of three dice
 * by the side that wins on it.
 */
#include "Scripts/DungChung/BienToanCuc.h"

std::vector<XucXacModels> BienToanCuc::ListXucXac()
{
    return {
        {1, {0, 270, 0}}, {2, {0, 0, 0}},  {3, {270, 0, 0}},
        {4, {180, 0, 0}}, {5, {90, 0, 0}}, {6, {0, -270, 0}},
    };
}

void BienToanCuc::ListKetQuaTaiXiu()
{
    // Clearing first lets the method run again without doubling the lists.
    KetQuaTai.clear();
    KetQuaXiu.clear();
    const std::vector<XucXacModels> faces = ListXucXac();
    for (const XucXacModels& x1 : faces) {
        for (const XucXacModels& x2 : faces) {
            for (const XucXacModels& x3 : faces) {
                // For example, 4+4+2 makes 10 and goes to KetQuaXiu, while 4+4+3 makes 11 and goes
                // to KetQuaTai.
                const bool tai = WinningSide(x1.Diem + x2.Diem + x3.Diem) == CUA_DAT::TAI;
                (tai ? KetQuaTai : KetQuaXiu).push_back({x1, x2, x3});
            }
        }
    }
}
