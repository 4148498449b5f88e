/*
 * Wires its own button to remove the whole pop-up around it.
 */
#include "Scripts/Screens/CloseButton.h"

#include "Scripts/SinglePlay/XucXacManager.h"

void CloseButton::start()
{
    button = object<scene::Button>();
    button.onClick(this, [this] {
        button.parent().destroy();
        XucXacManager::ShowXucXacIfPresent(true);
    });
}
