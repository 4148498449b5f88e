/*
 * Shows the shared balance on its label and, after a change, also hands it to GameManager to be
 * saved.
 */
#include "Scripts/DungChung/PlayerCreditScript.h"

#include "Platform/Core/NumberText.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/GameManager.h"

void PlayerCreditScript::start()
{
    instance = this;
    startRoutine(GetCreditDelay());
}

bool PlayerCreditScript::UpdateCredit()
{
    // The label comes first, so it shows the new balance even if the save fails.
    SetPlayerCredit();
    return GameManager::instance->UpdateConfig(BienToanCuc::ConfigModels);
}

scene::Routine PlayerCreditScript::GetCreditDelay()
{
    co_await scene::seconds(1);
    SetPlayerCredit();
}

void PlayerCreditScript::SetPlayerCredit()
{
    object<scene::Label>().setText(core::groupedText(BienToanCuc::ConfigModels.Amount));
}
