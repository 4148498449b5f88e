/*
 * Serves key and capture requests from the world's window; a capture is encoded in memory first,
 * so a failed encoding never reaches the file.
 */
#include "Platform/Scene/Screen.h"

#include "Platform/Core/Files.h"
#include "Platform/Scene/Internal/World.h"

#include <QBuffer>

namespace scene {

bool keyWentDown(Key key)
{
    return key == Key::Space && World::get().window().keyWentDown(Qt::Key_Space);
}

void captureScreen(const std::filesystem::path& file)
{
    QBuffer png;
    if (!World::get().window().grabWindow().save(&png, "PNG"))
        throw core::FileError("cannot capture the window for " + file.string());
    core::writeFile(file, png.data().toStdString());
}

} // namespace scene
