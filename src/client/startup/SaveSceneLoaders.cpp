/*
 * Runs the save, clock, asset, scene and battle-service steps of the start-up. Most steps put
 * their whole work into Load, acting on a service taken from the service locator. Those built on
 * OwnTaskLoader start a task in Begin and look at it again in Process until it has ended. The
 * scene load is split in two over a shared SceneLoadingContext: SceneLoader starts it with the
 * activation held back and leaves the operation in the context, and SceneActivation lifts the
 * hold, so SceneLoader has to run first.
 */
#include "client/startup/SaveSceneLoaders.h"

#include <atomic>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/views/AnimationsAtlas.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/UIAssets.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FramePrewarm.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/RestartClientManager.h"
#include "client/features/skins/LobbySkinService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/persistence/saveservice/SaveServiceMigration.h"
#include "client/startup/Dependencies.h"
#include "client/startup/LobbyPrewarm.h"
#include "client/startup/UILoadingCanvas.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinService.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace Client::Startup {
namespace {

constexpr const char* PriorityHigh = "high";
constexpr const char* PriorityNormal = "normal";

// A function-local static is built on first use, so Load, IsRegistered and ResetRegistered share
// one flag without depending on the order in which other static objects are initialised.
std::atomic<bool>& BattleServicesRegistered() {
    static std::atomic<bool> registered{false};
    return registered;
}

}  // namespace

OwnTaskLoader::~OwnTaskLoader() = default;

void OwnTaskLoader::Begin() { task_ = StartTask(); }

void OwnTaskLoader::Process() {
    // Never waits: it returns while the task is still running, and also once the loader is
    // complete, before Begin, or after a cancellation has dropped the task.
    if (IsComplete() || !task_ || !task_->IsCompleted()) return;
    // Complete below is reached only when neither the fault nor the cancellation branch has
    // thrown.
    if (task_->IsFaulted()) std::rethrow_exception(task_->Exception());
    if (task_->IsCanceled()) {
        Platform::Engine::Current()->LogError(
            Ember::Format("{0} failed, exception: {1}", Name(), Ember::ExceptionText(task_->Exception())));
        // With the task gone, a further Process call returns at the first check instead of logging
        // and throwing the same cancellation again.
        task_.reset();
        throw Ember::TaskCanceledException();
    }
    Complete();
}

SaveServiceAutoDisable::~SaveServiceAutoDisable() = default;
// The switch belongs to the shared SaveService and so outlasts this loader; SaveServiceAutoEnable
// sets it back.
void SaveServiceAutoDisable::Load() { ServiceLocator::Instance().GetInstance<SaveService>()->SetAutoSave(false); }

SaveServiceAutoEnable::~SaveServiceAutoEnable() = default;
void SaveServiceAutoEnable::Load() { ServiceLocator::Instance().GetInstance<SaveService>()->SetAutoSave(true); }

SaveServiceMigration::~SaveServiceMigration() = default;
Tasks::Task<void> SaveServiceMigration::StartTask() {
    // The Client:: qualifier is needed: inside this class the bare name means the loader itself.
    return Client::SaveServiceMigration::RunAsync(ServiceLocator::Instance());
}

SaveServiceLoadAll::~SaveServiceLoadAll() = default;
Tasks::Task<void> SaveServiceLoadAll::StartTask() {
    return ServiceLocator::Instance().GetInstance<SaveService>()->LoadAllAsync();
}

InitializeTime::~InitializeTime() = default;
void InitializeTime::Load() { ServiceLocator::Instance().GetInstance<CloudTimeManager>()->InitializeTime(); }

InitializeEssentials::~InitializeEssentials() = default;
void InitializeEssentials::Load() {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());
}

PrewarmAssetBundles::~PrewarmAssetBundles() = default;
Tasks::Task<void> PrewarmAssetBundles::StartTask() {
    auto& locator = ServiceLocator::Instance();
    auto templates = locator.GetInstance<BundlesTemplateService>();
    // The result is dropped; the call is there to have the sprite service resolved before the
    // template prewarm starts.
    locator.GetInstance<BundlesSpriteService>();
    // The heroes manager is resolved once the hero preload that uses it is built.
    return templates->Prewarm();
}

AnimationsAtlasLoader::~AnimationsAtlasLoader() = default;
void AnimationsAtlasLoader::Load() {
    RegisterBattleViewAssetTypes();
    const auto atlas = AnimationsAtlas::Instance();
    if (!atlas) throw Ember::NullReferenceException("The animations atlas was not loaded from its bundle.");
    atlas->Load();
}

LoadLocationSkins::~LoadLocationSkins() = default;
void LoadLocationSkins::Load() {
    auto& locator = ServiceLocator::Instance();
    const auto* skin = locator.GetInstance<Meta::Managers::LocationSkinService>()->GetSelectedCampaignSkin();
    // A missing selection and a selection without a location template both end as a null location,
    // so one check covers the two.
    const auto* location = skin != nullptr ? skin->LocationTemplateIdRef() : nullptr;
    if (location == nullptr) {
        throw Ember::NullReferenceException("The selected campaign skin has no location template");
    }
    locator.GetInstance<LocationManager>()->LoadToCache(Meta::Modes::BattleMode::Campaign, *location);
    locator.GetInstance<LobbySkinService>()->UpdateCurrentSkin();
}

PrewarmSettingsAssets::~PrewarmSettingsAssets() = default;
void PrewarmSettingsAssets::Load() {
    RegisterSettingsAssetTypes();
    RarityInfo::Instance();
    UIConstants::Instance();
}

SceneLoader::~SceneLoader() = default;
void SceneLoader::Load() {
    // The high priority stays on after this loader is done; SceneActivation's TearDown puts it
    // back to normal.
    Platform::Application::SetBackgroundLoadingPriority(PriorityHigh);
    auto engine = Platform::Engine::Current();
    context_->SceneLoadingAsyncOperation = engine->LoadSceneAsync(context_->TargetSceneName);
    // Set right after the load starts, so the scene waits for SceneActivation however early its
    // data is ready.
    context_->SceneLoadingAsyncOperation->SetAllowSceneActivation(false);
    // Spread over the frames before the activation, which would read it all in one; the first
    // loading frame reads the scene's own file.
    context_->ManagersPrewarm = std::make_shared<FramePrewarm>(*engine, ManagersPrewarmStepsPerFrame, 1);
    AddLobbyManagersPrewarm(*context_->ManagersPrewarm, ServiceLocator::Instance());
}

SceneActivation::~SceneActivation() = default;

// Asks the scene operation itself, as this class never calls Complete. Without an operation the
// answer is false.
bool SceneActivation::IsComplete() const {
    return context_->SceneLoadingAsyncOperation != nullptr && context_->SceneLoadingAsyncOperation->IsDone();
}

void SceneActivation::Begin() {
    Platform::Application::SetBackgroundLoadingPriority(PriorityHigh);
    // The operation exists only once SceneLoader has run on the same context. Without this check
    // IsComplete would stay false and the missing step would show up as an endless wait.
    if (!context_->SceneLoadingAsyncOperation) {
        throw Ember::InvalidOperationException("The scene loader has not started the scene");
    }
    context_->SceneLoadingAsyncOperation->SetAllowSceneActivation(true);
}

void SceneActivation::TearDown() { Platform::Application::SetBackgroundLoadingPriority(PriorityNormal); }

SceneLoaderDefault::~SceneLoaderDefault() = default;
void SceneLoaderDefault::Begin() {
    auto engine = Platform::Engine::Current();
    // Added before LoadScene, so a load that ends during that call is heard too. Other scenes may
    // load meanwhile, hence the name check. The handler captures this; its handle is kept in
    // loaded_, which TearDown clears.
    loaded_ = engine->AddSceneLoadedHandler([this](const std::string& name) {
        if (name == sceneName_) Complete();
    });
    engine->LoadScene(sceneName_);
}

RegisterBattleServicesLoader::~RegisterBattleServicesLoader() = default;
bool RegisterBattleServicesLoader::IsRegistered() { return BattleServicesRegistered().load(); }
// Clears the flag alone and removes no service; the next Load registers again.
void RegisterBattleServicesLoader::ResetRegistered() { BattleServicesRegistered().store(false); }
void RegisterBattleServicesLoader::Load() {
    // Once per process: a retried list does not register again.
    if (BattleServicesRegistered().exchange(true)) return;
    // The exchange sets the flag and returns its old value in one step: the first caller gets
    // false and arrives here, a second gets true and has already returned, even if both run at
    // once.
    Entry::Dependencies::RegisterGameplayServices();
}

ClearLoader::~ClearLoader() = default;
void ClearLoader::Load() {
    if (node_ != nullptr) Platform::Engine::Current()->Destroy(*node_);
    // Forgetting the node keeps a repeated Load from destroying it twice.
    node_ = nullptr;
}

InitializeRestartClientManager::~InitializeRestartClientManager() = default;
void InitializeRestartClientManager::Load() { RestartClientManager::Instance().Subscribe(); }

DisableLoadingCap::~DisableLoadingCap() = default;
void DisableLoadingCap::Load() {
    if (canvas_) canvas_->DestroyLoadingCap();
}

}  // namespace Client::Startup
