/*
 * Edits the player's name in a panel that hides the dice while it is open. Saving passes the name
 * to the configuration, the label and the room.
 */
#include "Scripts/Screens/SetPlayerName.h"

#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/Multiplayer/PlayerNameManager.h"
#include "Scripts/Screens/PlayerNameScript.h"
#include "Scripts/SinglePlay/XucXacManager.h"

void SetPlayerName::bind(scene::Fields& fields)
{
    fields.bind("inputField", inputField);
    fields.bind("save", save);
    fields.bind("cance", cance);
}

void SetPlayerName::start()
{
    instance = this;
    save.onClick(this, [this] { Save(); });
    cance.onClick(this, [this] { Cancel(); });
}

void SetPlayerName::ShowPanel()
{
    object().setShown(true);
    // Refilled on each opening, so text from a cancelled edit is gone.
    inputField.setText(BienToanCuc::ConfigModels.PlayerName);
    XucXacManager::ShowXucXacIfPresent(false);
}

void SetPlayerName::Save()
{
    object().setShown(false);
    // Must precede UpdatePlayerName, which shows and saves what ConfigModels holds.
    BienToanCuc::ConfigModels.PlayerName = inputField.text();
    PlayerNameScript::instance->UpdatePlayerName();
    XucXacManager::ShowXucXacIfPresent(true);
    // Only a player object owned by this device sets the instance; otherwise nothing is published.
    if (PlayerNameManager::instance)
        PlayerNameManager::instance->netname.set(NetworkString(inputField.text()));
}

void SetPlayerName::Cancel()
{
    object().setShown(false);
    XucXacManager::ShowXucXacIfPresent(true);
}
