/*
 * Checks the text of the settings in both directions. What Write() makes must come back from
 * Read() exactly and undamaged. From a broken text, each value that can still be read is kept, the
 * others take their defaults, and the damage is reported.
 */
#include "Scripts/DungChung/SettingsText.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(SettingsText, WhatIsWrittenReadsBackUnchanged)
{
    // 16'777'218 has eight digits: rounded to seven, it would read back as the float 16,777,220.
    for (const float amount : {0.0F, -2500.0F, 12.345F, 16'777'218.0F, FLT_MAX, FLT_TRUE_MIN}) {
        // The quotes, the backslash and the newline must be escaped to survive inside a JSON
        // string.
        const ConfigModels settings{"Lê \"Út\" \\ 🎲\n", amount};
        const auto reading = SettingsText::Read(SettingsText::Write(settings));
        EXPECT_FALSE(reading.damaged);
        EXPECT_EQ(reading.settings.PlayerName, settings.PlayerName);
        EXPECT_EQ(reading.settings.Amount, amount);
    }
}

TEST(SettingsText, WhatCanBeReadOfADamagedTextIsUsed)
{
    const auto [name, amount] = SettingsText::Defaults();
    // 1e39 fits a double but not a float, and 1e999 neither. In the last case the object is
    // complete before the junk, so its 5 counts.
    const std::vector<std::pair<const char*, ConfigModels>> cases{
        {"", {name, amount}},
        {"[1,2]", {name, amount}},
        {R"({"Amount":5})", {name, 5}},
        {R"({"PlayerName":7,"Amount":5})", {name, 5}},
        {R"({"PlayerName":"An","Amount":"5"})", {"An", amount}},
        {R"({"PlayerName":"An","Amount":1e39})", {"An", amount}},
        {R"({"PlayerName":"An","Amount":1e999})", {"An", amount}},
        {R"({"PlayerName":"An","Amount":12)", {"An", amount}}, // the number may have been cut short
        {R"({"PlayerName":"An","Amount":5}junk)", {"An", 5}},
    };
    for (const auto& [text, expected] : cases) {
        const auto reading = SettingsText::Read(text);
        EXPECT_TRUE(reading.damaged) << text;
        EXPECT_EQ(reading.settings.PlayerName, expected.PlayerName) << text;
        EXPECT_EQ(reading.settings.Amount, expected.Amount) << text;
    }
}

} // namespace
