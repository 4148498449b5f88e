/*
 * Rewrites the number in its input field at each change, taking out the commas of the previous
 * grouping before it parses the text.
 */
#include "Scripts/DungChung/TachSo.h"

#include "Platform/Core/NumberText.h"
#include "Platform/Core/Text.h"

void TachSo::start()
{
    inputField.onValueChanged(this, [this] { ApplyCurrencyFormat(); });
}

void TachSo::ApplyCurrencyFormat()
{
    if (const auto amount = core::readNumber(core::without(inputField.text(), ',')))
        inputField.setTextKeepingCaret(core::wholeText(*amount));
}
