#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Model/Records.h"
#include "Scripts/Screens/CloseButton.h"

#include <vector>

/// The pop-up that lists one side's bets as they were when it opened.
class ListPlayer : public scene::Component {
public:
    void DisplayData(const std::vector<Players>& list, std::string_view text);

private:
    void bind(scene::Fields& fields) override;

    scene::Template ListItemTemplate;
    scene::Object Content;
    scene::Label headertext;
};

/// One row of the list. It shows the values that it was given before it started.
class ListItemScript : public scene::Component {
public:
    std::string playername;
    std::string cuadat;
    float sotien = 0;

private:
    void bind(scene::Fields& fields) override;
    void start() override;

    scene::Label playernameText;
    scene::Label cuadatText;
    scene::Label sotienText;
};

/// The list closes like any other pop-up.
class CloseListButton : public CloseButton {};
