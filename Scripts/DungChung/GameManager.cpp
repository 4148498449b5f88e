/*
 * Moves the player's name and balance between Config.bin and BienToanCuc::ConfigModels. At launch
 * an existing file is read; otherwise the defaults are taken and written. Later balance changes
 * come back through UpdateConfig. Two flags carry unfinished launch work over to later saves:
 * creating a missing file, and copying a damaged one before it is replaced.
 */
#include "Scripts/DungChung/GameManager.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Guard.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/SettingsText.h"

namespace {

std::filesystem::path SettingsFile()
{
    return core::dataFolder() / "Config.bin";
}

} // namespace

void GameManager::start()
{
    BienToanCuc::ListKetQuaTaiXiu();
    instance = this;
    WriteDefaultConfig();
}

void GameManager::WriteDefaultConfig()
{
    if (core::fileExists(SettingsFile()))
        return ReadConfig();

    BienToanCuc::ConfigModels = SettingsText::Defaults();
    // Without this flag UpdateConfig would take the missing file for one that the player deleted,
    // and would write nothing.
    fileStillToCreate_ = true;
    UpdateConfig(BienToanCuc::ConfigModels);
    core::log(BienToanCuc::ConfigModels.PlayerName);
}

void GameManager::ReadConfig()
{
    if (!core::fileExists(SettingsFile()))
        return;

    std::string text;
    try {
        text = core::readFile(SettingsFile());
    } catch (const core::FileError& error) {
        // It may be whole, and playing on would write another balance over it.
        throw scene::LaunchFailure(std::string("The wallet is left as it is: ") + error.what());
    }
    const SettingsText::Reading reading = SettingsText::Read(text);
    BienToanCuc::ConfigModels = reading.settings;

    if (reading.damaged) {
        core::logError("The settings file is damaged. What could be read is used; defaults fill the rest.");
        // Set before the save, so that UpdateConfig puts a copy of the damaged file aside before
        // it writes over it.
        damagedFileStillToKeep_ = true;
        UpdateConfig(BienToanCuc::ConfigModels);
    }
    core::log(BienToanCuc::ConfigModels.PlayerName);
}

bool GameManager::UpdateConfig(const ConfigModels& configModels)
{
    // With no creation pending, a missing file means that it was deleted. That counts as success,
    // and the save does not bring it back.
    if (!fileStillToCreate_ && !core::fileExists(SettingsFile()))
        return true;

    try {
        // If keepCopy throws, the write below is skipped: the damaged original stays, and the flag
        // stays set for the next save.
        if (damagedFileStillToKeep_) {
            const std::filesystem::path copy = core::keepCopy(SettingsFile(), "damaged");
            core::log("The damaged settings file is kept as " + copy.string());
            damagedFileStillToKeep_ = false;
        }
        core::writeFile(SettingsFile(), SettingsText::Write(configModels));
        // Cleared only after the write has returned, so a failed creation is tried again at the
        // next save.
        fileStillToCreate_ = false;
        return true;
    } catch (const std::runtime_error& error) {
        core::logError(std::string("The settings were not saved: ") + error.what());
        return false;
    }
}

void GameManager::DeleteConfig()
{
    std::filesystem::remove(SettingsFile());
}
