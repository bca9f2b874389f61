/*
 * Plays the reward scenes for troops, heroes and chests one at a time, fed by events from the
 * service bus. Each event type has a buffer, and PlayNextQueued takes from them only while the
 * scene is hidden. A handler then prepares the scene, fills a fresh controller and starts it;
 * Update drives that controller until it finishes, restores the lobby's lighting and canvas, and
 * lets the next event in. CutsceneManager is shared with other code, so each start here needs its
 * matching release.
 */
#include "client/startup/managers/GachaManager.h"

#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/GachaBoxRewardProcessor.h"
#include "platform/Engine.h"
#include "platform/render/RenderSettings.h"

namespace Client {
namespace {

namespace M = Meta::Managers;

// The resolvers are process-wide singletons; the controllers only borrow them.
std::shared_ptr<IGachaTroopsInfoResolver> TroopsResolver() {
    // Shares ownership with an empty pointer, so the result points at the singleton but never
    // deletes it, however many copies are dropped.
    return {std::shared_ptr<void>(), &TroopsInfoResolver::Instance()};
}
std::shared_ptr<IGachaHeroInfoResolver> HeroResolver() { return {std::shared_ptr<void>(), &HeroInfoResolver::Instance()}; }

// Lets the back key handling ask about the scene without holding the manager; with no manager the
// answer is false.
class GachaVisibility final : public IGachaSceneVisibility {
public:
    bool IsVisible() const override { return GachaManager::HasInstance() && GachaManager::Instance()->IsVisible(); }
};

}  // namespace

GachaManager::GachaManager() : SceneSingleton<GachaManager>(Platform::ComponentUpdates::Update) {}
GachaManager::~GachaManager() = default;

const Platform::SerializedMembers<GachaManager>& GachaManager::Serialized() {
    using T = GachaManager;
    using Members = Platform::SerializedMembers<T>;
    static const Members members{Members::Member<&T::gachaSceneInstance_>("_gachaSceneInstance"),
                                 Members::Member<&T::summaryTroopCard_>("_summaryTroopCard"),
                                 Members::Member<&T::summaryHeroCard_>("_summaryHeroCard")};
    return members;
}

// Makes the buffer for one event type and routes its events to a member function. The lambda
// captures this, which is why OnDestroy has to drop the buffers.
template <class T>
void GachaManager::AddBuffer(void (GachaManager::*handler)(const T&)) {
    eventsBuffers_.push_back(std::make_unique<ServiceBusEventsBuffer<T>>([this, handler](const T& event) {
        (this->*handler)(event);
    }));
}

void GachaManager::OnCreate() {
    SceneSingleton<GachaManager>::OnCreate();
    // A duplicate instance stops here: it gets no buffers and leaves installed_ false, so its
    // destruction does not clear the target of the real one.
    if (GachaManager::Instance() != this) {
        return;
    }
    defaultSceneNodeResolver_ =
        std::make_shared<DefaultSceneNodeResolver>(ServiceLocator::Instance().GetInstance<BundlesTemplateService>());
    // Hidden before the buffers exist, since PlayNextQueued takes nothing while the scene is
    // visible.
    SetVisibility(false);
    // The order of these calls is also the priority order in PlayNextQueued.
    AddBuffer<M::GachaAddTroopsEvent>(&GachaManager::AddTroops);
    AddBuffer<M::GachaAddManyTroopsEvent>(&GachaManager::AddManyTroops);
    AddBuffer<M::GachaAddHeroEvent>(&GachaManager::AddHero);
    AddBuffer<M::GachaAddHeroesEvent>(&GachaManager::AddHeroes);
    AddBuffer<M::GachaAddHeroSkinEvent>(&GachaManager::AddHeroSkin);
    AddBuffer<M::GachaAddUnitsEvent>(&GachaManager::AddUnits);
    AddBuffer<M::GachaAddManyUnitsEvent>(&GachaManager::AddManyUnits);
    AddBuffer<M::GachaAddChestEvent>(&GachaManager::AddChest);
    AddBuffer<M::GachaAddChestTroopsEvent>(&GachaManager::AddChestTroops);
    AddBuffer<M::GachaAddManyChestsEvent>(&GachaManager::AddManyChests);
    // Copies the current targets, changes only the Gacha entry and installs the set again, so the
    // other entries survive.
    auto targets = BackKeyTargets::Current();
    targets.Gacha = std::make_shared<GachaVisibility>();
    BackKeyTargets::Install(std::move(targets));
    installed_ = true;
}

void GachaManager::OnDestroy() {
    // Goes first, so no event can reach a handler while the manager is being taken down.
    eventsBuffers_.clear();
    if (installed_) {
        installed_ = false;
        auto targets = BackKeyTargets::Current();
        targets.Gacha = nullptr;
        BackKeyTargets::Install(std::move(targets));
    }
    SceneSingleton<GachaManager>::OnDestroy();
}

// Follows the scene node's own active flag; a scene that is gone or has no node counts as hidden.
bool GachaManager::IsVisible() const {
    auto scene = gachaSceneInstance_.lock();
    return scene && scene->Node() != nullptr && scene->Node()->ActiveSelf();
}

void GachaManager::SetVisibility(bool visible) {
    if (auto scene = gachaSceneInstance_.lock(); scene && scene->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*scene->Node(), visible);
    }
}

// Publishes the change and, when the scene has closed, immediately tries the next queued event. A
// call with false can therefore start another cut-scene before it returns, so the caller's cleanup
// must be complete by then.
void GachaManager::NotifyGachaCutsceneVisibility(bool visible) {
    EventGachaVisibility event(visible);
    ServiceBus::Instance().Publish(event);
    if (!visible) {
        PlayNextQueued();
    }
}

void GachaManager::NotifyGachaCutscenePrepare() {
    EventGachaPrepare event;
    ServiceBus::Instance().Publish(event);
}

// Announces the coming scene, remembers the lobby's ambient light and mode for Update to restore,
// disposes of a leftover controller and shows the scene. The lighting has to be read before the
// new cut-scene can change it.
void GachaManager::Prepare() {
    NotifyGachaCutscenePrepare();
    auto& settings = Platform::RenderState::Current()->Settings();
    sceneAmbientLight_ = Platform::Color32::From(settings.AmbientLight());
    sceneAmbientMode_ = settings.GetAmbientMode();
    if (gachaSceneGameController_) {
        gachaSceneGameController_->Dispose();
        gachaSceneGameController_.reset();
    }
    SetVisibility(true);
}

void GachaManager::Update() {
    if (gachaSceneGameController_) {
        if (!gachaSceneGameController_->IsFinished()) {
            gachaSceneGameController_->Update();
        }
        // Asked again after the update, so a scene that finishes in this frame is also closed in
        // this frame.
        if (gachaSceneGameController_->IsFinished()) {
            gachaSceneGameController_->Dispose();
            // Everything down to the hiding of the scene must precede the final notification,
            // which may begin the next cut-scene. With the flag still set, CallCutscene would
            // ignore that start; with the lighting not yet restored, Prepare would save the reward
            // scene's ambient values as the lobby's.
            CutsceneManager::Instance().ReleaseCutscene();
            gachaSceneGameController_.reset();
            auto& settings = Platform::RenderState::Current()->Settings();
            settings.SetAmbientMode(sceneAmbientMode_);
            // The light was stored as bytes, so each channel is scaled back to the 0 to 1 range: a
            // stored 51 returns as 0.2.
            settings.SetAmbientLight({sceneAmbientLight_.r / 255.0f, sceneAmbientLight_.g / 255.0f,
                                      sceneAmbientLight_.b / 255.0f, sceneAmbientLight_.a / 255.0f});
            SetVisibility(false);
            NotifyGachaCutsceneVisibility(false);
        }
    }
    // Picks up events that arrived while nothing was playing; if the notification above has
    // already started a scene, the visibility check makes this a no-op.
    PlayNextQueued();
}

void GachaManager::PlayNextQueued() {
    if (IsVisible()) {
        return;
    }
    // Buffers are tried in the order they were added and the first that delivers ends the search.
    // With a troops event and a chest event both waiting, the troops play first, even if the chest
    // arrived earlier.
    for (auto& buffer : eventsBuffers_) {
        if (buffer->Next()) {
            return;
        }
    }
}

std::unique_ptr<GachaSceneGameController> GachaManager::NewController() const {
    // The scene is passed as a raw pointer, null once it is gone, so the controller does not keep
    // it alive through this call.
    return std::make_unique<GachaSceneGameController>(gachaSceneInstance_.lock().get(), TroopsResolver(),
                                                      HeroResolver(), defaultSceneNodeResolver_);
}

std::shared_ptr<GachaSummaryContent> GachaManager::Summary(std::vector<Troop> troops, std::vector<Hero> heroes) const {
    return std::make_shared<GachaSummaryContent>(summaryTroopCard_, summaryHeroCard_, TroopsResolver(), HeroResolver(),
                                                 std::move(troops), std::move(heroes));
}

void GachaManager::StartCutscene() { CutsceneManager::Instance().CallCutscene(); }

// First half of every handler: prepares the scene and installs a new controller. The returned
// reference is valid only until that controller is reset, so handlers fill it at once and finish
// with PlayCutscene.
GachaSceneGameController& GachaManager::BeginCutscene() {
    Prepare();
    gachaSceneGameController_ = NewController();
    return *gachaSceneGameController_;
}

// Second half: starts the controller, then turns off the lobby's canvas and camera, and announces
// last, so listeners find the scene already running. Pass false when the caller announces by
// itself.
void GachaManager::PlayCutscene(bool announce) {
    gachaSceneGameController_->Play();
    StartCutscene();
    if (announce) {
        NotifyGachaCutsceneVisibility(true);
    }
}

// Adds the shared troops environment once, then one entry for each pair. It returns the configs
// without their counts, in the same order, as the summary takes only configs.
std::vector<GachaManager::Troop> GachaManager::AddTroopEntries(
    GachaSceneGameController& controller, const std::vector<M::TroopsLevelConfigCountPair>& pairs) {
    controller.AddSingleTroopsEnvironment();
    std::vector<Troop> configs;
    for (const auto& pair : pairs) {
        controller.AddSingleTroopsEntry(pair.TroopsLevelConfig, pair.Count);
        configs.push_back(pair.TroopsLevelConfig);
    }
    return configs;
}

void GachaManager::AddTroops(const M::GachaAddTroopsEvent& event) {
    BeginCutscene().AddSingleTroops(event.TroopsLevelConfig, event.Count);
    PlayCutscene(true);
}

void GachaManager::AddManyTroops(const M::GachaAddManyTroopsEvent& event) {
    auto& controller = BeginCutscene();
    // The inner call is an argument, so all the troop entries are added before the summary that
    // follows them.
    controller.AddSummary(Summary(AddTroopEntries(controller, event.Troops), {}));
    PlayCutscene(true);
}

void GachaManager::AddHero(const M::GachaAddHeroEvent& event) {
    BeginCutscene().AddSingleHero(event.HeroEntry);
    PlayCutscene(true);
}

void GachaManager::AddHeroes(const M::GachaAddHeroesEvent& event) {
    BeginCutscene().AddHeroes(event.HeroesDrop, Summary({}, event.HeroesDrop));
    PlayCutscene(true);
}

// A skin event plays the same scene as a single hero, from the event's hero entry.
void GachaManager::AddHeroSkin(const M::GachaAddHeroSkinEvent& event) {
    BeginCutscene().AddSingleHero(event.HeroEntry);
    PlayCutscene(true);
}

void GachaManager::AddUnits(const M::GachaAddUnitsEvent& event) {
    auto& controller = BeginCutscene();
    controller.AddSingleTroops(event.TroopsLevelConfig, event.TroopsAmount);
    controller.AddSingleHero(event.HeroEntry);
    PlayCutscene(true);
}

// Troops are added first, then each hero, and the summary over both comes last.
void GachaManager::AddManyUnits(const M::GachaAddManyUnitsEvent& event) {
    auto& controller = BeginCutscene();
    auto configs = AddTroopEntries(controller, event.Troops);
    for (const auto& hero : event.Heroes) {
        controller.AddSingleHero(hero);
    }
    controller.AddSummary(Summary(std::move(configs), event.Heroes));
    PlayCutscene(true);
}

void GachaManager::AddChest(const M::GachaAddChestEvent& event) {
    static const std::vector<Troop> noTroops;
    static const std::vector<Hero> noHeroes;
    const auto& resourceId = event.RewardChestConfig != nullptr ? event.RewardChestConfig->ResourceId()
                                                                  : std::optional<std::string>();
    // A missing chest config and a config without a resource id both end up as an empty key.
    PlayChestUI(resourceId.value_or(std::string()), event.Processor ? event.Processor->Troops : noTroops,
                event.Processor ? event.Processor->Heroes : noHeroes);
    // PlayChestUI plays without announcing, so the visibility event goes out here, exactly once.
    NotifyGachaCutsceneVisibility(true);
}

void GachaManager::AddChestTroops(const M::GachaAddChestTroopsEvent& event) {
    static const std::vector<Troop> noTroops;
    PlayerChestTroopsUI(event.Owner != nullptr ? event.Owner->GachaTemplateRef() : nullptr,
                        event.Processor ? event.Processor->Troops : noTroops);
    NotifyGachaCutsceneVisibility(true);
}

// The sorted drop feeds only the summary; the chest itself receives the event's lists in their own
// order. The summary is made for any number of rewards.
void GachaManager::AddManyChests(const M::GachaAddManyChestsEvent& event) {
    auto& controller = BeginCutscene();
    GachaDropBuilder drop(event.TotalTroops, event.TotalHeroes);
    drop.SortDrop();
    controller.AddChest(event.ChestKey, event.TotalTroops, event.TotalHeroes, Summary(drop.Troops(), drop.Heroes()));
    PlayCutscene(true);
}

void GachaManager::PlayChestUI(const std::string& chestKey, const std::vector<Troop>& troops,
                               const std::vector<Hero>& heroes) {
    auto& controller = BeginCutscene();
    GachaDropBuilder drop(troops, heroes);
    drop.SortDrop();
    std::shared_ptr<GachaSummaryContent> summary;
    // A summary needs more than one reward in total: one troop and one hero make 2 and get it, a
    // lone hero makes 1 and leaves the pointer null.
    if (drop.Troops().size() + drop.Heroes().size() > 1) {
        summary = Summary(drop.Troops(), drop.Heroes());
    }
    controller.AddChest(chestKey, drop.Troops(), drop.Heroes(), summary);
    PlayCutscene(false);
}

// The troops-only form of PlayChestUI: it takes a template config in place of a key and applies
// the same rule, with a summary from two troops up.
void GachaManager::PlayerChestTroopsUI(const Model::Configs::ResourceBundleTemplateConfig* resourceConfig,
                                       const std::vector<Troop>& troops) {
    auto& controller = BeginCutscene();
    GachaDropBuilder drop(troops, {});
    drop.SortDrop();
    std::shared_ptr<GachaSummaryContent> summary;
    if (drop.Troops().size() > 1) {
        summary = Summary(drop.Troops(), {});
    }
    controller.AddChestTroops(resourceConfig, drop.Troops(), summary);
    PlayCutscene(false);
}

}  // namespace Client
