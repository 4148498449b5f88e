/*
 * Creates the icons under this object from one template and labels each through its IconHistory
 * component.
 */
#include "Scripts/SinglePlay/History.h"

void HistoryLoad::start()
{
    constexpr int Icons = 29;

    ItemTemplate = scene::Template::load("IconHistory");
    for (int number = 1; number <= Icons; ++number)
        scene::componentIn<IconHistory>(ItemTemplate.create(object())).SetText(std::to_string(number));
}
