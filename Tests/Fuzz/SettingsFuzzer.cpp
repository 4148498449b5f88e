#include "Scripts/DungChung/SettingsText.h"

#include <cstdlib>

// Whatever a file holds, the settings taken from it can be saved, and come back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const ConfigModels taken = SettingsText::Read({data, size}).settings;
    const SettingsText::Reading again = SettingsText::Read(SettingsText::Write(taken));
    if (again.damaged || again.settings.PlayerName != taken.PlayerName ||
        again.settings.Amount != taken.Amount)
        std::abort();
    return 0;
}
