#pragma once
// The save and scene rows of the start-up list: auto-save off while loading, the journal left
// from the previous run, the save, the server clock and the player state; then the bundles,
// the lobby scene loaded in the background and activated once the tables are in, the battle
// services, and the loading screen removed.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/Task.h"
#include "client/startup/AuthLoaders.h"
#include "client/core/ILoader.h"
#include "client/startup/Loaders.h"
#include "platform/IEngine.h"

namespace Platform {
class SceneNode;
}
namespace Client {
class FramePrewarm;
}

namespace Client::Startup {

class UILoadingCanvas;

// A loader over a task it starts in Begin: a faulted task throws its failure, a cancelled one
// is logged and throws task-cancelled; otherwise it completes.
class OwnTaskLoader : public FlagLoader {
public:
    explicit OwnTaskLoader(std::string name) : FlagLoader(std::move(name)) {}
    ~OwnTaskLoader() override;

    void Begin() override;
    void Process() override;

protected:
    virtual Tasks::Task<void> StartTask() = 0;

private:
    std::optional<Tasks::Task<void>> task_;
};

class SaveServiceAutoDisable final : public SimpleLoader {
public:
    SaveServiceAutoDisable() : SimpleLoader("SaveServiceAutoDisable") {}
    ~SaveServiceAutoDisable() override;

protected:
    void Load() override;
};

class SaveServiceAutoEnable final : public SimpleLoader {
public:
    SaveServiceAutoEnable() : SimpleLoader("SaveServiceAutoEnable") {}
    ~SaveServiceAutoEnable() override;

protected:
    void Load() override;
};

// Sends the journal the previous run left, before the save is loaded.
class SaveServiceMigration final : public OwnTaskLoader {
public:
    SaveServiceMigration() : OwnTaskLoader("SaveServiceMigration") {}
    ~SaveServiceMigration() override;

protected:
    Tasks::Task<void> StartTask() override;
};

class SaveServiceLoadAll final : public OwnTaskLoader {
public:
    SaveServiceLoadAll() : OwnTaskLoader("SaveServiceLoadAll") {}
    ~SaveServiceLoadAll() override;

protected:
    Tasks::Task<void> StartTask() override;
};

class InitializeTime final : public SimpleLoader {
public:
    InitializeTime() : SimpleLoader("InitializeTime") {}
    ~InitializeTime() override;

protected:
    void Load() override;
};

// The player's state initialised through the client command path, so it enters the journal.
class InitializeEssentials final : public SimpleLoader {
public:
    InitializeEssentials() : SimpleLoader("InitializeEssentials") {}
    ~InitializeEssentials() override;

protected:
    void Load() override;
};

class PrewarmAssetBundles final : public OwnTaskLoader {
public:
    PrewarmAssetBundles() : OwnTaskLoader("PrewarmAssetBundles") {}
    ~PrewarmAssetBundles() override;

protected:
    Tasks::Task<void> StartTask() override;
};

// What the scene loader and the scene activation of one list share.
struct SceneLoadingContext {
    std::string TargetSceneName = "UISetup";
    std::shared_ptr<Platform::SceneLoadOperation> SceneLoadingAsyncOperation;
    // What the scene's managers read at its activation, read ahead while it loads.
    std::shared_ptr<FramePrewarm> ManagersPrewarm;
};

// Starts loading the target scene in the background with its activation held back.
class SceneLoader final : public SimpleLoader {
public:
    // The loading frames after the scene file's for the templates the managers pool.
    static constexpr size_t ManagersPrewarmStepsPerFrame = 48;

    explicit SceneLoader(std::shared_ptr<SceneLoadingContext> context)
        : SimpleLoader("SceneLoader"), context_(std::move(context)) {}
    ~SceneLoader() override;

protected:
    void Load() override;

private:
    std::shared_ptr<SceneLoadingContext> context_;
};

// Decodes the vertex-animation atlas from its bundle and binds it to the effects materials.
class AnimationsAtlasLoader final : public SimpleLoader {
public:
    AnimationsAtlasLoader() : SimpleLoader("AnimationsAtlasLoader") {}
    ~AnimationsAtlasLoader() override;

protected:
    void Load() override;
};

// Loads the selected campaign skin's location into the cache, then places its lobby scenery.
class LoadLocationSkins final : public SimpleLoader {
public:
    LoadLocationSkins() : SimpleLoader("Load Location Skins") {}
    ~LoadLocationSkins() override;

protected:
    void Load() override;
};

// Loads the rarity table, then the UI constants, so the first screens find them ready.
class PrewarmSettingsAssets final : public SimpleLoader {
public:
    PrewarmSettingsAssets() : SimpleLoader("PrewarmSettingsAssets") {}
    ~PrewarmSettingsAssets() override;

protected:
    void Load() override;
};

// Lets the held scene activate and completes once it has.
class SceneActivation final : public FlagLoader {
public:
    explicit SceneActivation(std::shared_ptr<SceneLoadingContext> context)
        : FlagLoader("Scene Activation"), context_(std::move(context)) {}
    ~SceneActivation() override;

    bool IsComplete() const override;
    float Progress() const override { return IsComplete() ? 1.0f : 0.0f; }
    void Begin() override;
    void Process() override {}
    void TearDown() override;

private:
    std::shared_ptr<SceneLoadingContext> context_;
};

// Not in the default list: loads a scene at once and completes when it has loaded.
class SceneLoaderDefault final : public FlagLoader {
public:
    explicit SceneLoaderDefault(std::string sceneName)
        : FlagLoader("Scene Loader Default"), sceneName_(std::move(sceneName)) {}
    ~SceneLoaderDefault() override;

    void Begin() override;
    void Process() override {}
    void TearDown() override { loaded_ = {}; }

private:
    std::string sceneName_;
    Platform::HookHandle loaded_;
};

// The battle's composition root and its client services, once per process.
class RegisterBattleServicesLoader final : public SimpleLoader {
public:
    RegisterBattleServicesLoader() : SimpleLoader("RegisterBattleServicesLoader") {}
    ~RegisterBattleServicesLoader() override;

    static bool IsRegistered();
    // Tests start a fresh process this way.
    static void ResetRegistered();

protected:
    void Load() override;
};

// From here on a server restart message shows the popup whose button quits.
class InitializeRestartClientManager final : public SimpleLoader {
public:
    InitializeRestartClientManager() : SimpleLoader("InitializeRestartClientManager") {}
    ~InitializeRestartClientManager() override;

protected:
    void Load() override;
};

// Destroys the given scene object.
class ClearLoader final : public SimpleLoader {
public:
    explicit ClearLoader(Platform::SceneNode* node) : SimpleLoader("ClearLoader"), node_(node) {}
    ~ClearLoader() override;

protected:
    void Load() override;

private:
    Platform::SceneNode* node_;
};

// The loading screen goes a second later.
class DisableLoadingCap final : public SimpleLoader {
public:
    explicit DisableLoadingCap(std::shared_ptr<UILoadingCanvas> canvas)
        : SimpleLoader("Disable Loading Cap Loader"), canvas_(std::move(canvas)) {}
    ~DisableLoadingCap() override;

protected:
    void Load() override;

private:
    std::shared_ptr<UILoadingCanvas> canvas_;
};

}  // namespace Client::Startup
