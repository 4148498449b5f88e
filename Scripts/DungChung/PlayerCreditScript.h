#pragma once

#include "Platform/Scene/Component.h"

/// The balance label of a table or a room.
class PlayerCreditScript : public scene::Component {
public:
    static inline scene::Ref<PlayerCreditScript> instance;

    /// Shows and saves the balance; call it after every change. False if the save failed.
    bool UpdateCredit();

    scene::Routine GetCreditDelay();

    /// Shows the balance without saving it.
    void SetPlayerCredit();

private:
    void start() override;
};
