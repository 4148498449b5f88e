/*
 * Checks the key on each update and names the picture after the local time; a file error is logged
 * and play goes on.
 */
#include "Scripts/Screens/ChupAnhScript.h"

#include "Platform/Core/Files.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Scene/Screen.h"

void ChupAnhScript::update()
{
    if (!scene::keyWentDown(scene::Key::Space))
        return;
    try {
        // 14:07:09 ends the name with 02_07_09.
        const std::string time = core::localTimeText("%d_%m_%Y_%I_%M_%S"); // on the 12-hour clock
        scene::captureScreen(ScreenshotFolder / ("anh" + time + ".png"));
    } catch (const core::FileError& error) {
        core::logError(std::string("The screenshot was not saved: ") + error.what());
    }
}
