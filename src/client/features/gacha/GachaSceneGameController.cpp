/*
 * Builds the card-draw show as a list of small steps and runs them one after another. Each public
 * Add method records its request in contents_ and then, if there is a scene, appends steps through
 * the private helpers. No step runs until Play() puts current_ on the first one; Update() then
 * moves current_ on as steps finish, so steps appended meanwhile are still reached. Steps share
 * the scene, the resolvers and two maps, heroInstances_ and instanceRegistry_, through which a
 * loading step and the later steps work on the same models. Dispose() clears the maps and the
 * queue.
 */
#include "client/features/gacha/GachaSceneGameController.h"

#include "client/config/settings/GachaInfo.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/features/gacha/GachaSummarySteps.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/framework/NodeActivation.h"
#include "config/IConfigManager.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/anim/PlayableDirector.h"

namespace Client {

IGachaSceneNodeResolver::~IGachaSceneNodeResolver() = default;

DefaultSceneNodeResolver::DefaultSceneNodeResolver(std::shared_ptr<BundlesTemplateService> bundlesTemplateService)
    : bundlesTemplateService_(std::move(bundlesTemplateService)) {}
DefaultSceneNodeResolver::~DefaultSceneNodeResolver() = default;

// The coroutine keeps only pointers to this resolver and to the config, so both have to stay alive
// until the task is done.
Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> DefaultSceneNodeResolver::LoadObjectAsync(
    const Model::Configs::ResourceBundleTemplateConfig* templateConfig) {
    co_return co_await bundlesTemplateService_->LoadSceneNodeAsync(templateConfig);
}

// current_ starts at the end, which makes IsFinished() true until Play(). queue_ is declared
// before current_ in the class, so it already exists when its end is taken here.
GachaSceneGameController::GachaSceneGameController(GachaSceneDefinition* gachaSceneInstance,
                                                   std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                                                   std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                                                   std::shared_ptr<IGachaSceneNodeResolver> sceneNodeResolver)
    : scene_(gachaSceneInstance),
      troopsResolver_(std::move(troopsResolver)),
      heroResolver_(std::move(heroResolver)),
      sceneNodeResolver_(std::move(sceneNodeResolver)),
      current_(queue_.end()) {}

GachaSceneGameController::~GachaSceneGameController() {
    // Steps first: they borrow the maps.
    queue_.clear();
}

// Constructs the step right away and appends it without playing it. Appending to a std::list
// leaves current_ valid, so the queue can grow during a run. The template is private and used in
// this source file alone, so its definition can live here.
template <class Step, class... Args>
void GachaSceneGameController::Add(Args&&... args) {
    queue_.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
}

void GachaSceneGameController::Clear() { Add<GachaClearSceneController>(*scene_, instanceRegistry_); }
// Queues the hiding for its turn in the sequence, unlike the public Hide(), which acts at once.
void GachaSceneGameController::Hide(const Platform::NodeHandle& node) { Add<GachaActivatorController>(node, false); }
void GachaSceneGameController::Light(Platform::Color32 color) { Add<GachaAmbientLightController>(color); }
void GachaSceneGameController::Remaining(UIRemaining::Style style, int32_t count) {
    Add<GachaRemainingController>(scene_->Remaining, count, style);
}
void GachaSceneGameController::Fader() { Add<GachaTimelineCarelessController>(scene_->FaderTimeLine); }
void GachaSceneGameController::LoadHero(const Hero& hero) {
    Add<GachaLoadTemplateHero>(hero, *heroResolver_, scene_->HeroContainer, heroInstances_);
}
// A scene without the audio part still gets the step, with a null clip.
void GachaSceneGameController::Lights() {
    auto audio = FindPart<GachaAudioDefinition>(scene_->AudioDefinition.Get());
    Add<GachaAudioController>(*scene_, audio ? audio->LightsAudioClip : nullptr);
}
void GachaSceneGameController::Prespawn() { Add<GachaTimelineController>(scene_->HeroPrespawnTimeline); }
// Empties the hero container when the sequence gets here; the DestroyChildren calls in the Add
// methods do it while the queue is being built.
void GachaSceneGameController::Destroy() { Add<GachaDestroyChildrenController>(scene_->HeroContainer); }

// Both summary steps work on the same summary object, so the one that creates the content goes
// before the one that presents it.
void GachaSceneGameController::SummarySteps(const std::shared_ptr<IGachaSummaryContent>& summary) {
    Clear();
    Add<GachaCreateSummaryContent>(*scene_, summary, *heroResolver_, *troopsResolver_);
    Add<GachaSummaryController>(*scene_, summary);
}

// Tries three sources in order: the scene's own chest for the key, a replacement key that names a
// template row, and last TemplateChest, so an unknown key still gets a chest. The choice is made
// while queueing, not when the step plays. heroChest has no effect on a replaced chest.
void GachaSceneGameController::ChestSteps(const std::string& chestKey, bool heroChest) {
    const GachaChestDefinition* chest = nullptr;
    std::string replacement;
    if (scene_->GetChest(chestKey, chest)) {
        Add<GachaEntryChestSpawnController>(*scene_, *chest);
        Add<GachaEntryChestOpenController>(*scene_, heroChest);
    } else if (scene_->GetChestReplacement(chestKey, replacement)) {
        // Only a replaced chest needs the config tables; the other two branches work without a
        // config manager.
        auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
        if (!configs) throw Ember::InvalidOperationException("No config manager for the troop chest " + replacement);
        ChestTroopsSteps(*configs->ResourceBundleTemplateTable()->Item(replacement));
    } else {
        Add<GachaEntryChestSpawnController>(*scene_, scene_->TemplateChest);
        Add<GachaEntryChestOpenController>(*scene_, heroChest);
    }
}

// The spawn and open steps get just the registry and the row's key, so the load step, which is
// given the same registry, has to be queued before them.
void GachaSceneGameController::ChestTroopsSteps(const Model::Configs::ResourceBundleTemplateConfig& row) {
    Add<GachaChestTroopsLoadController>(*sceneNodeResolver_, row, scene_->ChestTroopsContainer, instanceRegistry_);
    Add<GachaEntryChestTroopsSpawnController>(*scene_, instanceRegistry_, row.Key());
    Add<GachaChestTroopsOpenController>(instanceRegistry_, row.Key());
}

// r is the number of items left after the one being shown and counts down through both loops. With
// 2 troops and 1 hero, N is 3 and the counter reads 2 and 1 on the troops and 0 on the hero. A
// single item has no counter and uses the claim variant of its spawn step.
void GachaSceneGameController::AddChest(const std::string& chestKey, const std::vector<Troop>& troops,
                                        const std::vector<Hero>& heroes,
                                        std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Chest, chestKey, troops, heroes, 0, summary});
    // The request is already in contents_, so Contents() reports it even when there is no scene.
    if (scene_ == nullptr) return;
    const auto T = static_cast<int32_t>(troops.size());
    const auto H = static_cast<int32_t>(heroes.size());
    const int32_t N = T + H;
    int32_t r = N - 1;
    // Runs during queueing, so models left from an earlier show are gone before the new steps
    // play.
    DestroyChildren(scene_->HeroContainer, false);

    Clear();
    // Every hero load is queued ahead of the chest; the hero loop below then only switches models
    // on and off through heroInstances_.
    for (const auto& hero : heroes) LoadHero(hero);
    Hide(scene_->ClaimButton);
    Hide(scene_->Remaining);
    Light(scene_->DefaultAmbientLight);
    ChestSteps(chestKey, T == 0);

    for (const auto* troop : troops) {
        if (N > 1) {
            // Hero style means that only heroes are left. With 2 troops and 1 hero, r = 2 is above
            // H = 1 and gives Troops, then r = 1 gives Hero.
            Remaining(r <= H && H >= 1 ? UIRemaining::Style::Hero : UIRemaining::Style::Troops, r);
            --r;
        }
        Fader();
        Add<GachaTroopsInfoController>(*scene_, troop, *troopsResolver_);
        if (N > 1) {
            Add<GachaSpawnTroopsController>(*scene_, troop, *troopsResolver_);
        } else {
            // -1 is not above 1, so the card shows no "x" count.
            Add<GachaSpawnTroopsClaimController>(*scene_, troop, -1, *troopsResolver_);
        }
    }
    // Without troops no clearing is queued between the opened chest and the first hero.
    if (T > 0) Clear();
    if (H > 0) Light(scene_->HeroAmbientLight);
    for (size_t k = 0; k < heroes.size(); ++k) {
        const auto& hero = heroes[k];
        Add<GachaActivatorHeroController>(hero.HeroConfig, heroInstances_, true);
        if (N > 1) {
            // Any item left at this point is a hero, so the style is Hero until r reaches 0. Three
            // heroes alone give Hero 2, Hero 1, Troops 0.
            Remaining(r >= 1 ? UIRemaining::Style::Hero : UIRemaining::Style::Troops, r);
            --r;
        }
        // The first hero of a chest without troops follows the chest opening directly, which was
        // queued with heroChest true, so it gets no lights or prespawn steps of its own.
        if (k > 0 || T > 0) {
            Lights();
            Prespawn();
        }
        Add<GachaHeroInfoController>(*scene_, hero, *heroResolver_);
        if (N > 1) {
            Add<GachaSpawnHeroController>(*scene_, hero, *heroResolver_);
        } else {
            Add<GachaSpawnHeroClaimController>(*scene_, hero, *heroResolver_);
        }
        // Switches this model off before the next hero's is switched on; the models themselves
        // stay until the Destroy() step.
        Add<GachaActivatorHeroController>(hero.HeroConfig, heroInstances_, false);
    }
    Light(scene_->DefaultAmbientLight);
    Destroy();
    if (summary) SummarySteps(summary);
}

// Like AddChest, but the chest model comes from resourceConfig and there are no heroes. A null
// resourceConfig leaves out the load, spawn and open steps, and the cards come without a chest.
// Three troops count down 2, 1, 0; a single one has no counter and ends on the claim step.
void GachaSceneGameController::AddChestTroops(const Model::Configs::ResourceBundleTemplateConfig* resourceConfig,
                                              const std::vector<Troop>& troops,
                                              std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::ChestTroops, {}, troops, {}, 0, summary});
    if (scene_ == nullptr) return;
    const auto T = static_cast<int32_t>(troops.size());
    int32_t r = T - 1;
    DestroyChildren(scene_->HeroContainer, false);
    DestroyChildren(scene_->ChestTroopsContainer, false);

    Clear();
    if (resourceConfig != nullptr) {
        Add<GachaChestTroopsLoadController>(*sceneNodeResolver_, *resourceConfig, scene_->ChestTroopsContainer,
                                            instanceRegistry_);
    }
    Hide(scene_->ClaimButton);
    Hide(scene_->Remaining);
    Light(scene_->DefaultAmbientLight);
    if (resourceConfig != nullptr) {
        Add<GachaEntryChestTroopsSpawnController>(*scene_, instanceRegistry_, resourceConfig->Key());
        Add<GachaChestTroopsOpenController>(instanceRegistry_, resourceConfig->Key());
    }
    for (const auto* troop : troops) {
        if (T >= 2) {
            Remaining(UIRemaining::Style::Troops, r);
            --r;
        }
        Fader();
        Add<GachaTroopsInfoController>(*scene_, troop, *troopsResolver_);
        if (T <= 1) {
            Add<GachaSpawnTroopsClaimController>(*scene_, troop, -1, *troopsResolver_);
        } else {
            Add<GachaSpawnTroopsController>(*scene_, troop, *troopsResolver_);
        }
    }
    if (T > 0) Clear();
    Light(scene_->DefaultAmbientLight);
    Destroy();
    if (summary) SummarySteps(summary);
}

// No chest opens here, so the lights and prespawn steps are always queued to bring the hero in.
// There is no counter and no summary, and the closing Destroy() removes the model without
// switching it off first.
void GachaSceneGameController::AddSingleHero(const Hero& entry) {
    contents_.push_back({Content::Kind::SingleHero, {}, {}, {entry}, 0, nullptr});
    if (scene_ == nullptr) return;
    DestroyChildren(scene_->HeroContainer, false);
    Clear();
    LoadHero(entry);
    Add<GachaActivatorHeroController>(entry.HeroConfig, heroInstances_, true);
    Hide(scene_->ClaimButton);
    Hide(scene_->Remaining);
    Light(scene_->HeroAmbientLight);
    Lights();
    Prespawn();
    Add<GachaHeroInfoController>(*scene_, entry, *heroResolver_);
    Add<GachaSpawnHeroClaimController>(*scene_, entry, *heroResolver_);
    Light(scene_->DefaultAmbientLight);
    Destroy();
}

// The setup half of a single troop card. It is separate from TroopsEntrySteps so that one
// environment can be followed by several entries.
void GachaSceneGameController::TroopsEnvironmentSteps() {
    Clear();
    Hide(scene_->ClaimButton);
    Hide(scene_->Remaining);
    Light(scene_->DefaultAmbientLight);
}

void GachaSceneGameController::TroopsEntrySteps(Troop levelConfig, int32_t count) {
    Fader();
    Add<GachaTroopsInfoController>(*scene_, levelConfig, *troopsResolver_);
    Add<GachaSpawnTroopsClaimController>(*scene_, levelConfig, count, *troopsResolver_);
}

// Queues the same steps as AddSingleTroopsEnvironment followed by AddSingleTroopsEntry, but
// records one request in contents_ instead of two.
void GachaSceneGameController::AddSingleTroops(Troop levelConfig, int32_t count) {
    contents_.push_back({Content::Kind::SingleTroops, {}, {levelConfig}, {}, count, nullptr});
    if (scene_ == nullptr) return;
    TroopsEnvironmentSteps();
    TroopsEntrySteps(levelConfig, count);
}

void GachaSceneGameController::AddSingleTroopsEnvironment() {
    contents_.push_back({Content::Kind::TroopsEnvironment, {}, {}, {}, 0, nullptr});
    if (scene_ != nullptr) TroopsEnvironmentSteps();
}

void GachaSceneGameController::AddSingleTroopsEntry(Troop levelConfig, int32_t count) {
    contents_.push_back({Content::Kind::TroopsEntry, {}, {levelConfig}, {}, count, nullptr});
    if (scene_ != nullptr) TroopsEntrySteps(levelConfig, count);
}

// Unlike in AddChest, each hero is loaded just before its own turn, and each ends on the claim
// step, so no counter is needed.
void GachaSceneGameController::AddHeroes(const std::vector<Hero>& heroes,
                                         std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Heroes, {}, {}, heroes, 0, summary});
    if (scene_ == nullptr) return;
    DestroyChildren(scene_->HeroContainer, false);
    Clear();
    Hide(scene_->ClaimButton);
    Hide(scene_->Remaining);
    Light(scene_->HeroAmbientLight);
    for (const auto& hero : heroes) {
        LoadHero(hero);
        Add<GachaActivatorHeroController>(hero.HeroConfig, heroInstances_, true);
        Lights();
        Prespawn();
        Add<GachaHeroInfoController>(*scene_, hero, *heroResolver_);
        Add<GachaSpawnHeroClaimController>(*scene_, hero, *heroResolver_);
        Add<GachaActivatorHeroController>(hero.HeroConfig, heroInstances_, false);
    }
    Light(scene_->DefaultAmbientLight);
    Destroy();
    SummarySteps(summary);
}

void GachaSceneGameController::AddSummary(std::shared_ptr<IGachaSummaryContent> summary) {
    contents_.push_back({Content::Kind::Summary, {}, {}, {}, 0, summary});
    if (scene_ == nullptr) return;
    SummarySteps(summary);
}

IGachaEntryController* GachaSceneGameController::Current() const {
    return current_ != queue_.end() ? current_->get() : nullptr;
}

// Starts from the first step in the queue, even after an earlier run. The Update() call lets steps
// that finish at once pass within this same call; an empty queue is finished immediately.
void GachaSceneGameController::Play() {
    current_ = queue_.begin();
    if (current_ != queue_.end()) (*current_)->Play();
    Update();
}

// Also true before Play(), so it tells that a run has ended only once Play() has been called.
bool GachaSceneGameController::IsFinished() const { return current_ == queue_.end(); }

// Checks a step before updating it, since it may have finished in its own Play(), and again
// afterwards, so that the next step can start in the same frame. It returns at the first step that
// still needs time.
void GachaSceneGameController::Update() {
    while (current_ != queue_.end()) {
        auto& step = **current_;
        if (!step.IsFinished()) {
            step.Update();
            if (!step.IsFinished()) return;
        }
        // The finished step stays in queue_, so QueuedCount() does not shrink, and Dispose() will
        // dispose it again: a step has to accept a second Dispose().
        step.Dispose();
        ++current_;
        if (current_ != queue_.end()) (*current_)->Play();
    }
}

// The steps are still alive while the hero models are destroyed, and the registry is emptied only
// after the steps are gone. contents_ is kept.
void GachaSceneGameController::Dispose() {
    heroInstances_.DestroyAll();
    for (auto& step : queue_) step->Dispose();
    queue_.clear();
    // Clearing the list invalidates an iterator to any step, so current_ has to be set again.
    current_ = queue_.end();
    instanceRegistry_.DestroyAll();
}

// Acts on the scene directly and leaves the queue and current_ as they are. Timelines that no
// longer exist are skipped.
void GachaSceneGameController::Hide() {
    if (scene_ == nullptr) return;
    for (const auto& node : scene_->HideObjects) NodeActivation::SetActive(node, false);
    for (const auto& weak : scene_->StopTimelines()) {
        if (auto timeline = weak.lock()) timeline->Stop();
    }
}

}  // namespace Client
