/*
 * The owner shows and publishes its stored name; other devices show the replicated one, first at
 * start and then on each change.
 */
#include "Scripts/Multiplayer/PlayerNameManager.h"

#include "Scripts/DungChung/BienToanCuc.h"

void PlayerNameManager::start()
{
    if (isOwner()) {
        instance = this;
        text.setText(BienToanCuc::ConfigModels.PlayerName);
        netname.set(NetworkString(BienToanCuc::ConfigModels.PlayerName));
    } else {
        // The owner may have published before this object started here.
        text.setText(netname.get().ToString());
    }
    netname.onChange(std::bind_front(&PlayerNameManager::NetNameChange, this));
}

void PlayerNameManager::NetNameChange(const NetworkString&, const NetworkString& newValue) const
{
    text.setText(newValue.ToString());
}
