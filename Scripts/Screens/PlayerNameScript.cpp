/*
 * Keeps the name label in step with the stored configuration: a second after start, and again
 * whenever the name panel saves.
 */
#include "Scripts/Screens/PlayerNameScript.h"

#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/GameManager.h"
#include "Scripts/Screens/SetPlayerName.h"

void PlayerNameScript::start()
{
    instance = this;
    button = scene::as<scene::Button>(object().parent());
    button.onClick(this, [] { SetPlayerName::instance->ShowPanel(); });
    startRoutine(GetPlayerNameDelay());
}

scene::Routine PlayerNameScript::GetPlayerNameDelay()
{
    co_await scene::seconds(1);
    ShowName();
}

// SetPlayerName stores the new name in ConfigModels first; this only reads it there.
void PlayerNameScript::UpdatePlayerName()
{
    ShowName();
    GameManager::instance->UpdateConfig(BienToanCuc::ConfigModels);
}

void PlayerNameScript::ShowName()
{
    object<scene::Label>().setText(BienToanCuc::ConfigModels.PlayerName);
}
