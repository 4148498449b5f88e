#pragma once

#include "Scripts/Model/Records.h"

#include <string>
#include <string_view>

/// What the settings file holds: {"PlayerName":"…","Amount":1000000}
namespace SettingsText {

ConfigModels Defaults();

std::string Write(const ConfigModels& settings);

struct Reading {
    ConfigModels settings; ///< defaults fill in for what could not be read
    bool damaged = false;
};

Reading Read(std::string_view text);

} // namespace SettingsText
