/*
 * Fills a pop-up with one created row for each bet. DisplayData writes the values into the row's
 * public fields, and the row copies them to its labels when its own start runs.
 */
#include "Scripts/Multiplayer/Host/ListPlayer.h"

#include "Platform/Core/NumberText.h"
#include "Platform/Core/Text.h"

void ListPlayer::bind(scene::Fields& fields)
{
    fields.bind("Content", Content);
    fields.bind("headertext", headertext);
}

void ListPlayer::DisplayData(const std::vector<Players>& list, std::string_view text)
{
    ListItemTemplate = scene::Template::load("ListItems");
    headertext.setText(core::upperCase(text));
    // An empty list leaves just the header.
    for (const Players& row : list) {
        auto& it = scene::componentIn<ListItemScript>(ListItemTemplate.create(Content));
        // These are plain fields, which only ListItemScript::start reads, so they must be set
        // before the row starts; a later change would not reach the labels.
        it.playername = row.playername;
        it.cuadat = NameOf(row.cuadat);
        it.sotien = row.sotien;
    }
}

void ListItemScript::bind(scene::Fields& fields)
{
    fields.bind("playernameText", playernameText);
    fields.bind("cuadatText", cuadatText);
    fields.bind("sotienText", sotienText);
}

void ListItemScript::start()
{
    playernameText.setText(playername);
    cuadatText.setText(cuadat);
    sotienText.setText(core::groupedText(sotien));
}
