/*
 * Lets the host choose the side on which the room's draws fall. A press stores the choice in
 * BienToanCuc::ControlResult, which NetCountManager hands to XucXacManager at the next draw.
 */
#include "Scripts/Multiplayer/Host/KetQuaControl.h"

#include "Scripts/DungChung/BienToanCuc.h"

namespace {

constexpr scene::Color Red{1, 0, 0, 1};
constexpr scene::Color White{1, 1, 1, 1};

} // namespace

void KetQuaControl::bind(scene::Fields& fields)
{
    fields.bind("tai", tai);
    fields.bind("random", random);
    fields.bind("xiu", xiu);
}

void KetQuaControl::start()
{
    Instance = this;
    // Only a host has the panel shown from here; for a joiner it stays as the scene has it.
    if (BienToanCuc::IsHost)
        ShowKetQuaControl();
    tai.onClick(this, [this] { Steer(CUA_DAT::TAI); });
    xiu.onClick(this, [this] { Steer(CUA_DAT::XIU); });
    random.onClick(this, [this] { Steer(CUA_DAT::KHONG); });
}

void KetQuaControl::Steer(CUA_DAT choice)
{
    BienToanCuc::ControlResult = choice;
    // All three colours are set at each press, so the button chosen before turns white again.
    tai.setImageColor(choice == CUA_DAT::TAI ? Red : White);
    xiu.setImageColor(choice == CUA_DAT::XIU ? Red : White);
    random.setImageColor(choice == CUA_DAT::KHONG ? Red : White);
}
