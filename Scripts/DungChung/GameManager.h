#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Model/Records.h"

/// Keeps the settings file. It starts before everything else and lives for the whole run.
class GameManager : public scene::Component {
public:
    static inline scene::Ref<GameManager> instance;

    /// Loads the file, or creates it with the default name and balance.
    void WriteDefaultConfig();

    /// Loads the file, if it exists. Of a damaged one it uses what can be read, keeps a copy and writes anew.
    /// One that can't be read at all stops the launch.
    void ReadConfig();

    /// Rewrites the file, unless the player has deleted it. False if that failed: the failure is logged and
    /// the old file is whole.
    bool UpdateConfig(const ConfigModels& configModels);

    void DeleteConfig();

private:
    void start() override;

    // What launch could not do (a full disk, say) is tried again at every save.
    bool fileStillToCreate_ = false;
    bool damagedFileStillToKeep_ = false;
};
