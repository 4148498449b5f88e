/*
 * Starts a routine that waits, then creates the template's content under the bound object.
 */
#include "Scripts/SinglePlay/SinglePlayerCanvas.h"

void SinglePlayerCanvas::bind(scene::Fields& fields)
{
    fields.bind("xx", xx);
    fields.bind("xxTemplate", xxTemplate);
}

scene::Routine SinglePlayerCanvas::ShowXucXacDelay()
{
    co_await scene::seconds(1);
    xxTemplate.create(xx);
}
