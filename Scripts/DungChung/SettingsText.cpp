/*
 * Converts the settings to and from a JSON record, with defaults for what cannot be read.
 */
#include "Scripts/DungChung/SettingsText.h"

#include "Platform/Core/Json.h"

namespace SettingsText {

ConfigModels Defaults()
{
    return {.PlayerName = "Đánh tài về xỉu", .Amount = 1'000'000};
}

std::string Write(const ConfigModels& settings)
{
    return core::JsonRecord::write({{"PlayerName", settings.PlayerName}, {"Amount", settings.Amount}});
}

Reading Read(std::string_view text)
{
    const core::JsonRecord record(text);
    const auto name = record.get<std::string>("PlayerName");
    const auto amount = record.get<float>("Amount");
    // Each field falls back on its own: a record with a good PlayerName but no Amount keeps the
    // name, gets 1,000,000 and counts as damaged.
    return {.settings = {name.value_or(Defaults().PlayerName), amount.value_or(Defaults().Amount)},
            .damaged = !record.isWellFormed() || !name || !amount};
}

} // namespace SettingsText
