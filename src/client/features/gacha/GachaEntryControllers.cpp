/*
 * The steps that play a card-draw scene: clearing it, loading models and chests, opening a chest,
 * and revealing a troop or hero until a tap or a claim. A step is set going by Play; those that
 * poll a load or a tap advance in Update, and Dispose undoes what must not leak into the next
 * step. Steps work on one shared scene definition and hand loaded objects on through
 * GachaHeroInstances and GachaInstanceRegistry. A load step therefore has to finish before the
 * steps that look up its object are played.
 */
#include "client/features/gacha/GachaEntryControllers.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "client/config/settings/GachaInfo.h"
#include "client/features/gacha/GachaSceneGameController.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Engine.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Client {
namespace {

// Seconds, except RevealSpeed, which multiplies time. TapWindow counts from the start of a chest
// step and not from the tap, so it is a shortest stay rather than a delay after the tap.
constexpr float TapWindow = 0.2f;
constexpr float TapHintDelay = 2.0f;
constexpr float RevealSpeed = 3.0f;
constexpr float StarsTail = 0.2f;

// The clock behind each start_ and finish_ below. They are compared with one another, so a new
// wait has to use it too.
float Now() { return Platform::Time::GameTime(); }

void SetActive(const Platform::NodeHandle& node, bool active) { NodeActivation::SetActive(node, active); }

template <class P>
void SetPartActive(const std::weak_ptr<P>& part, bool active) {
    NodeActivation::SetActive(part, active);
}

// Stopped before it is played, so a timeline still running from an earlier card starts again.
// GachaTimelineCarelessController plays without that stop.
void Replay(const std::weak_ptr<Platform::PlayableDirector>& timeline) {
    if (auto director = timeline.lock()) {
        director->Stop();
        director->Play();
    }
}

void Stop(const std::weak_ptr<Platform::PlayableDirector>& timeline) {
    if (auto director = timeline.lock()) director->Stop();
}

template <class P>
std::shared_ptr<P> Part(const Platform::NodeHandle& node) {
    return FindPart<P>(node.Get());
}

void PlayOnce(GachaSceneDefinition& definition, const std::shared_ptr<const Platform::Clip>& clip) {
    if (auto audio = Part<GachaAudioDefinition>(definition.AudioDefinition)) audio->PlayOnce(clip);
}

// Gives null without an audio part, but PlayOnce then finds no part either and does nothing.
std::shared_ptr<const Platform::Clip> ClaimClip(GachaSceneDefinition& definition) {
    auto audio = Part<GachaAudioDefinition>(definition.AudioDefinition);
    return audio ? audio->ClaimAppearAudioClip : nullptr;
}

void SetCardAnimationEnabled(GachaSceneDefinition& definition, bool enabled) {
    if (auto animation = Part<Platform::AnimatedComponent>(definition.CardTransform)) animation->SetEnabled(enabled);
}

std::weak_ptr<Platform::PlayableDirector> StarTimeline(const GachaSceneDefinition& definition,
                                                       GachaDropBuilder::Troop troop) {
    if (troop == nullptr) return {};
    // Levels count from 1 and the list from 0: level 3 plays StarsTimelines[2]. A level of 0 or
    // one past the list gives an empty pointer, which Replay and Stop ignore.
    const int32_t index = troop->Level() - 1;
    if (index < 0 || index >= static_cast<int32_t>(definition.StarsTimelines.size())) return {};
    return definition.StarsTimelines[static_cast<size_t>(index)];
}

const Rarity* TroopRarity(IGachaTroopsInfoResolver& resolver, GachaDropBuilder::Troop troop) {
    const auto* row = troop != nullptr ? troop->TroopIdRef() : nullptr;
    return row != nullptr ? resolver.GetRarity(*row) : nullptr;
}

std::shared_ptr<const Platform::Clip> HeroRarityClip(GachaSceneDefinition& definition, IGachaHeroInfoResolver& resolver,
                                                     const GachaDropBuilder::Hero& entry) {
    auto audio = Part<GachaAudioDefinition>(definition.AudioDefinition);
    if (!audio || entry.HeroConfig == nullptr) return nullptr;
    const auto* rarity = resolver.GetRarity(*entry.HeroConfig);
    if (rarity == nullptr) return nullptr;
    // The rarity type's number is the index into the clips. As a size_t a negative number would be
    // huge, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(rarity->RarityType);
    return index < audio->HeroesRarityAudioClips.size() ? audio->HeroesRarityAudioClips[index] : nullptr;
}

void LogLoadFailure(const std::string& what, const std::string& key, const std::exception_ptr& failure) {
    Platform::Engine::Current()->LogError("Card-draw scene: " + what + " " + key +
                                          " failed to load: " + Ember::ExceptionText(failure));
}

std::string HeroKey(const GachaDropBuilder::Hero& entry) {
    return entry.HeroConfig != nullptr ? entry.HeroConfig->Key() : std::string("(no hero)");
}

}  // namespace

IGachaEntryController::~IGachaEntryController() = default;

void DestroyChildren(const Platform::NodeHandle& root, bool lastFirst) {
    const auto* node = root.Get();
    if (node == nullptr) return;
    std::vector<Platform::NodeHandle> children;
    // Handles are gathered first, so that the node's own child list isn't walked while its
    // children are being destroyed.
    for (const auto& child : node->Children()) children.push_back(child->Handle());
    if (lastFirst) std::reverse(children.begin(), children.end());
    auto engine = Platform::Engine::Current();
    for (const auto& child : children) {
        // Resolved again just before use, because destroying one child may already have taken
        // another with it.
        if (auto* target = child.Get()) engine->Destroy(*target);
    }
}

// ---- shared state ----

Platform::SceneNode* GachaHeroInstances::Find(const Model::Configs::HeroConfig* hero) const {
    for (const auto& [row, model] : models_) {
        // Null can mean an unknown hero or a model whose node is gone; Contains tells the two
        // apart.
        if (row == hero) return model.Get();
    }
    return nullptr;
}

// Looks at the hero alone, so a hero still counts as loaded after its model's node is gone.
bool GachaHeroInstances::Contains(const Model::Configs::HeroConfig* hero) const {
    return std::any_of(models_.begin(), models_.end(), [hero](const auto& entry) { return entry.first == hero; });
}

void GachaHeroInstances::Add(const Model::Configs::HeroConfig* hero, Platform::NodeHandle model) {
    // The first model wins. A second one would not be kept and so would be missed by DestroyAll,
    // which is why the load step asks Contains before it instantiates.
    if (!Contains(hero)) models_.emplace_back(hero, std::move(model));
}

void GachaHeroInstances::DestroyAll() {
    auto engine = Platform::Engine::Current();
    for (const auto& [row, model] : models_) {
        if (auto* node = model.Get()) engine->Destroy(*node);
    }
    // With the list empty, the same heroes can be loaded anew.
    models_.clear();
}

const GachaInstanceRegistry::Entry* GachaInstanceRegistry::Find(const std::string& key) const {
    for (const auto& entry : entries_) {
        // The pointer leads into entries_, so use it before the next registration or DestroyAll.
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

void GachaInstanceRegistry::Register(const std::string& key, Platform::NodeHandle object) {
    for (auto& entry : entries_) {
        if (entry.Key == key) {
            // A key registered again takes the new object and loses its failed mark. The object it
            // held before is not destroyed here.
            entry.Object = std::move(object);
            entry.Failed = false;
            return;
        }
    }
    entries_.push_back({key, std::move(object), false});
}

void GachaInstanceRegistry::RegisterFailed(const std::string& key) {
    // A failed key is stored with an empty handle, so Contains is true for it and the load step
    // can finish. A key already present stays as it is, so a failure never replaces a loaded
    // object.
    if (!Contains(key)) entries_.push_back({key, {}, true});
}

void GachaInstanceRegistry::DestroyAll() {
    auto engine = Platform::Engine::Current();
    for (const auto& entry : entries_) {
        if (auto* node = entry.Object.Get()) engine->Destroy(*node);
    }
    entries_.clear();
}

// Called when a step starts, so a press still held from the step before is not taken for a new
// tap.
void GachaTapWatch::Sample() { wasDown_ = Platform::Input::Current()->AnyKeyDown(); }

bool GachaTapWatch::Tapped() {
    const bool down = Platform::Input::Current()->AnyKeyDown();
    // Only the change from up to down counts: a key that reads as down in three calls running
    // gives true, false, false. The state is stored on each call, so call this on every update,
    // even when the answer isn't needed.
    const bool tapped = down && !wasDown_;
    wasDown_ = down;
    return tapped;
}

void GachaClaimWatch::Subscribe(const Platform::NodeHandle& button) {
    // Must come before clicked_ is cleared, because it folds the old token's click into that flag;
    // the other way round, an earlier click would count for the new subscription.
    Unsubscribe();
    clicked_ = false;
    token_ = std::make_shared<bool>(false);
    if (auto target = Part<Platform::Button>(button)) {
        // The handler holds its token only weakly. Once the token is dropped, an old handler left
        // on the button finds nothing and does nothing, so this watch can be gone by the time of
        // the click.
        target->AddOnClick([weak = std::weak_ptr<bool>(token_)] {
            if (auto token = weak.lock()) *token = true;
        });
    }
}

void GachaClaimWatch::Unsubscribe() {
    if (token_) {
        // Saves the click before the token goes, so a claim stays known after the watch has been
        // unsubscribed.
        clicked_ = clicked_ || *token_;
        token_.reset();
    }
}

// ---- at-once steps ----

GachaClearSceneController::GachaClearSceneController(GachaSceneDefinition& definition, GachaInstanceRegistry& registry)
    : definition_(definition), registry_(registry) {}

void GachaClearSceneController::Play() {
    for (const auto& node : definition_.HideObjects) SetActive(node, false);
    for (const auto& timeline : definition_.StopTimelines()) Stop(timeline);
    for (const auto& chest : definition_.Chests) {
        SetActive(chest.Chest, false);
        SetActive(chest.AudioSource, false);
    }
    // Registered objects are only hidden. They stay in the registry, and a later step can show
    // them again without another load.
    for (const auto& entry : registry_.Entries()) SetActive(entry.Object, false);
}

GachaActivatorController::GachaActivatorController(Platform::NodeHandle target, bool active)
    : target_(std::move(target)), active_(active) {}

void GachaActivatorController::Play() { SetActive(target_, active_); }

GachaActivatorHeroController::GachaActivatorHeroController(const Model::Configs::HeroConfig* hero,
                                                           GachaHeroInstances& instances, bool active)
    : hero_(hero), instances_(instances), active_(active) {}

void GachaActivatorHeroController::Play() {
    // Looked up now and not in the constructor, since the model may be loaded in between. A hero
    // whose model failed to load is passed over.
    if (auto* model = instances_.Find(hero_)) NodeActivation::SetActive(model, active_);
}

GachaAmbientLightController::GachaAmbientLightController(Platform::Color32 color) : color_(color) {}

void GachaAmbientLightController::Play() {
    auto& settings = Platform::RenderState::Current()->Settings();
    settings.SetAmbientMode(Platform::AmbientMode::Flat);
    // Brings channels of 0 to 255 into the range 0 to 1: 51 becomes 0.2.
    settings.SetAmbientLight({color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, color_.a / 255.0f});
}

GachaAudioController::GachaAudioController(GachaSceneDefinition& definition, std::shared_ptr<const Platform::Clip> clip)
    : definition_(definition), clip_(std::move(clip)) {}

void GachaAudioController::Play() { PlayOnce(definition_, clip_); }

GachaRemainingController::GachaRemainingController(Platform::NodeHandle badge, int32_t count, UIRemaining::Style style)
    : badge_(std::move(badge)), count_(count), style_(style) {}

void GachaRemainingController::Play() {
    SetActive(badge_, true);
    if (auto remaining = Part<UIRemaining>(badge_)) {
        remaining->SetCount(count_);
        remaining->SetStyle(style_, false);
    }
}

GachaTimelineCarelessController::GachaTimelineCarelessController(std::weak_ptr<Platform::PlayableDirector> timeline)
    : timeline_(std::move(timeline)) {}

void GachaTimelineCarelessController::Play() {
    if (auto director = timeline_.lock()) director->Play();
}

GachaTimelineController::GachaTimelineController(std::weak_ptr<Platform::PlayableDirector> timeline)
    : timeline_(std::move(timeline)) {}

void GachaTimelineController::Play() {
    Replay(timeline_);
    const auto director = timeline_.lock();
    // A timeline that is gone counts as 0 seconds long, so the step ends as soon as the clock has
    // moved past its start instead of waiting for good.
    duration_ = director ? static_cast<float>(director->Duration()) : 0.0f;
    start_ = Now();
}

bool GachaTimelineController::IsFinished() const { return start_ + duration_ < Now(); }

void GachaTimelineController::Dispose() { Stop(timeline_); }

GachaDestroyChildrenController::GachaDestroyChildrenController(Platform::NodeHandle root) : root_(std::move(root)) {}

void GachaDestroyChildrenController::Play() { DestroyChildren(root_, false); }

// ---- loading steps ----

GachaLoadTemplateHero::GachaLoadTemplateHero(GachaDropBuilder::Hero entry, IGachaHeroInfoResolver& resolver,
                                             Platform::NodeHandle container, GachaHeroInstances& instances)
    : entry_(std::move(entry)), resolver_(resolver), container_(std::move(container)), instances_(instances) {}

void GachaLoadTemplateHero::Play() {
    // A hero drawn twice is loaded once: the second step starts no task, and IsFinished is true
    // from the outset.
    if (instances_.Contains(entry_.HeroConfig)) return;
    task_ = resolver_.GetHeroTemplateAsync(entry_.HeroConfig, entry_.HeroSkinConfig);
}

// A failure ends the step as well; waiting for the model alone would hold up the scene for good.
bool GachaLoadTemplateHero::IsFinished() const { return failed_ || instances_.Contains(entry_.HeroConfig); }

void GachaLoadTemplateHero::Update() {
    // The task is polled from here. Once the model is added or the load has failed, later calls
    // return at this line, so the template is instantiated once.
    if (!task_ || !task_->IsCompleted() || IsFinished()) return;
    if (!task_->IsCompletedSuccessfully() || !task_->Result()) {
        // Without the model the hero's activations find nothing and the scene goes on.
        failed_ = true;
        // A faulted task reports its own exception. A cancelled one, or one that yields no
        // template, has none to show and is logged as "no template".
        LogLoadFailure("hero model", HeroKey(entry_),
                       task_->IsFaulted() ? task_->Exception()
                                          : std::make_exception_ptr(Ember::InvalidOperationException("no template")));
        return;
    }
    auto& model = Platform::Engine::Current()->Instantiate(*task_->Result(), container_.Get());
    // Hidden until a GachaActivatorHeroController shows it.
    NodeActivation::SetActive(&model, false);
    instances_.Add(entry_.HeroConfig, model.Handle());
}

GachaTroopsInfoController::GachaTroopsInfoController(GachaSceneDefinition& definition, GachaDropBuilder::Troop troop,
                                                     IGachaTroopsInfoResolver& resolver)
    : definition_(definition), troop_(troop), resolver_(resolver) {}

void GachaTroopsInfoController::Play() {
    // Lets the step be played again with a new request, as Update does nothing once the card is
    // filled.
    filled_ = false;
    task_ = resolver_.GetIconAsync(troop_ != nullptr ? troop_->TroopIdRef() : nullptr);
}

void GachaTroopsInfoController::Update() {
    if (filled_ || !task_ || !task_->IsCompleted()) return;
    // Both outcomes end in Fill. With a failed icon the face gets a null sprite, while the title,
    // the rarity and the card's pose are still set.
    if (task_->IsCompletedSuccessfully()) {
        Fill(task_->Result());
        return;
    }
    const auto* row = troop_ != nullptr ? troop_->TroopIdRef() : nullptr;
    LogLoadFailure("troop icon", row != nullptr ? row->Key() : std::string("(no troop)"), task_->Exception());
    Fill(nullptr);
}

// Dresses the one shared card for this troop and puts it in the pose from which the reveal starts,
// with its stars and title hidden.
void GachaTroopsInfoController::Fill(std::shared_ptr<const Platform::Sprite> icon) {
    const auto* row = troop_ != nullptr ? troop_->TroopIdRef() : nullptr;
    const Rarity* rarity = TroopRarity(resolver_, troop_);
    if (auto face = definition_.CardFaceImage.lock()) face->SetSprite(std::move(icon));
    if (auto title = definition_.CardTitle.lock(); title && row != nullptr) title->SetText(resolver_.GetLocalizedName(*row));
    // Without a rarity, the card's back and background keep what they had before.
    if (rarity != nullptr) {
        if (auto mesh = Part<Platform::Renderer>(definition_.CardMesh); mesh && rarity->GachaCardBackMaterial) {
            mesh->SetSharedMaterial(rarity->GachaCardBackMaterial->GetMaterial());
        }
        if (auto background = Part<Platform::Image>(definition_.CardRarityBackground)) {
            SimpleGradient::SetGradientToImage(background.get(), rarity->GradientBackgroundColor);
        }
    }
    for (const auto& star : definition_.StarsObjects) SetActive(star, false);
    SetPartActive(definition_.CardTitle, false);
    // Switched off before the angles are set, since a running animation could overwrite them. The
    // spawn step turns it on again when the card opens.
    SetCardAnimationEnabled(definition_, false);
    if (auto* card = definition_.CardTransform.Get()) {
        card->GetTransform().SetLocalEulerAngles({285.0f, 0.0f, 270.0f});
    }
    filled_ = true;
}

GachaChestTroopsLoadController::GachaChestTroopsLoadController(
    IGachaSceneNodeResolver& resolver, const Model::Configs::ResourceBundleTemplateConfig& templateRow,
    Platform::NodeHandle parent, GachaInstanceRegistry& registry)
    : resolver_(resolver), templateRow_(templateRow), parent_(std::move(parent)), registry_(registry) {}

void GachaChestTroopsLoadController::Play() {
    // Chests are keyed by their template row, so a chest already loaded, or one that has failed,
    // is not requested again.
    if (registry_.Contains(templateRow_.Key())) return;
    task_ = resolver_.LoadObjectAsync(&templateRow_);
}

// Also true for a failed key, since the registry holds that as an entry.
bool GachaChestTroopsLoadController::IsFinished() const { return registry_.Contains(templateRow_.Key()); }

void GachaChestTroopsLoadController::Update() {
    if (!task_ || !task_->IsCompleted() || IsFinished()) return;
    if (!task_->IsCompletedSuccessfully() || !task_->Result()) {
        // The chest's own steps see the failed key and pass.
        registry_.RegisterFailed(templateRow_.Key());
        LogLoadFailure("troop chest", templateRow_.Key(),
                       task_->IsFaulted() ? task_->Exception()
                                          : std::make_exception_ptr(Ember::InvalidOperationException("no template")));
        return;
    }
    auto& object = Platform::Engine::Current()->Instantiate(*task_->Result(), parent_.Get());
    // The chest waits hidden until GachaEntryChestTroopsSpawnController activates it.
    NodeActivation::SetActive(&object, false);
    registry_.Register(templateRow_.Key(), object.Handle());
}

// ---- troop cards ----

GachaSpawnTroopsController::GachaSpawnTroopsController(GachaSceneDefinition& definition, GachaDropBuilder::Troop troop,
                                                       IGachaTroopsInfoResolver& resolver)
    : definition_(definition), troop_(troop), resolver_(resolver) {}

// The sequence's callbacks hold a bare `this`, so none may run once the step is gone.
GachaSpawnTroopsController::~GachaSpawnTroopsController() { sequence_.Kill(); }

void GachaSpawnTroopsController::Play() {
    starTimeline_ = StarTimeline(definition_, troop_);
    sequence_.Kill();
    // With a TroopsStarsDelay of 1 second the card opens at 0, the stars play at 1.0, and
    // animationDone_ is set at 1.2, after StarsTail. Until then a tap can't end the step.
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendCallback([this] {
        SetCardAnimationEnabled(definition_, true);
        Replay(definition_.OpenCardTimeline);
    });
    sequence_.AppendInterval(definition_.TroopsStarsDelay);
    sequence_.AppendCallback([this] { Replay(starTimeline_); });
    sequence_.AppendInterval(StarsTail);
    sequence_.AppendCallback([this] { animationDone_ = true; });
    taps_.Sample();
    if (const auto* rarity = TroopRarity(resolver_, troop_)) PlayOnce(definition_, rarity->CardSound);
}

void GachaSpawnTroopsController::Update() {
    if (taps_.Tapped()) {
        // One tap during the reveal speeds it up, and a tap after it ends the step. A player who
        // taps early therefore needs at least two.
        if (animationDone_) {
            finished_ = true;
        } else {
            Platform::Time::SetTimeScale(RevealSpeed);
        }
    }
}

void GachaSpawnTroopsController::Dispose() {
    Stop(starTimeline_);
    sequence_.Kill();
    // The time scale is global. Left at RevealSpeed, the steps that follow would run three times
    // as fast, so it is put back whether or not a tap raised it.
    Platform::Time::SetTimeScale(1.0f);
}

GachaSpawnTroopsClaimController::GachaSpawnTroopsClaimController(GachaSceneDefinition& definition,
                                                                 GachaDropBuilder::Troop troop, int32_t count,
                                                                 IGachaTroopsInfoResolver& resolver)
    : definition_(definition), troop_(troop), count_(count), resolver_(resolver) {}

// As in GachaSpawnTroopsController, the callbacks capture `this` and must not outlive it.
GachaSpawnTroopsClaimController::~GachaSpawnTroopsClaimController() { sequence_.Kill(); }

void GachaSpawnTroopsClaimController::ShowCount() {
    auto troops = Part<GachaUITroopsDefinition>(definition_.UITroopsDefinition);
    if (!troops) return;
    // A single card needs no number: a count of 1 hides the label, 3 shows "x3".
    const bool shown = count_ > 1;
    SetPartActive(troops->CountText, shown);
    if (auto label = troops->CountText.lock(); label && shown) label->SetText("x" + std::to_string(count_));
}

void GachaSpawnTroopsClaimController::Play() {
    starTimeline_ = StarTimeline(definition_, troop_);
    // Hidden until the stars have played, so the card can't be claimed before it was seen.
    SetActive(definition_.ClaimButton, false);
    // Listens while the button is still hidden, so a click made as soon as it appears is caught.
    claim_.Subscribe(definition_.ClaimButton);
    sequence_.Kill();
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendCallback([this] {
        SetCardAnimationEnabled(definition_, true);
        Replay(definition_.OpenCardTimeline);
    });
    sequence_.AppendInterval(definition_.TroopsStarsDelay);
    sequence_.AppendCallback([this] {
        Replay(starTimeline_);
        // The number comes in together with the stars rather than with the opening card.
        ShowCount();
    });
    sequence_.AppendInterval(StarsTail);
    sequence_.AppendCallback([this] {
        SetActive(definition_.ClaimButton, true);
        PlayOnce(definition_, ClaimClip(definition_));
    });
    if (const auto* rarity = TroopRarity(resolver_, troop_)) PlayOnce(definition_, rarity->CardSound);
}

void GachaSpawnTroopsClaimController::Dispose() {
    Stop(starTimeline_);
    // A claim button shown after the step was left would end nothing.
    sequence_.Kill();
    // Whether the button was clicked stays known after this, as the watch keeps it.
    claim_.Unsubscribe();
    SetActive(definition_.ClaimButton, false);
    if (auto troops = Part<GachaUITroopsDefinition>(definition_.UITroopsDefinition)) {
        // The label is shared by the scene, so a count left on would stand beside the next card.
        SetPartActive(troops->CountText, false);
    }
}

// ---- heroes ----

GachaHeroInfoController::GachaHeroInfoController(GachaSceneDefinition& definition, GachaDropBuilder::Hero entry,
                                                 IGachaHeroInfoResolver& resolver)
    : definition_(definition), entry_(std::move(entry)), resolver_(resolver) {}

// The progress bar keeps a bare pointer to this step as its data source, and that has to be taken
// back before the step goes.
GachaHeroInfoController::~GachaHeroInfoController() { ReleaseProgress(); }

void GachaHeroInfoController::Play() {
    auto hero = Part<GachaUIHeroDefinition>(definition_.UIHeroDefinition);
    // Without the hero part there is nothing to fill, and the progress bar is never attached.
    if (!hero) return;
    SetPartActive(hero->UpgradeAvailableText, false);
    if (entry_.HeroConfig != nullptr) {
        if (auto header = hero->RarityHeader.lock()) header->SetContent(entry_.HeroConfig->RarityIdRef());
        if (auto name = FindPart<IGachaHeroName>(hero->HeroName.Get())) {
            name->SetName(resolver_.GetLocalizedName(*entry_.HeroConfig));
        }
    }
    SetPartActive(hero->NewHeroText, entry_.IsNew);
    // Like the troop count: 10 added shards show "x10", a single one shows nothing.
    const bool showCount = entry_.AddShards > 1;
    SetPartActive(hero->CountText, showCount);
    if (auto label = hero->CountText.lock(); label && showCount) label->SetText("x" + std::to_string(entry_.AddShards));
    if (auto progress = hero->HeroProgressLevel.lock()) {
        progress_ = progress;
        // Set before the values, so a bar that asks for level and bounds on receiving them gets
        // those of this hero.
        progress->SetDataSource(this);
        progress->SetExperience(entry_.InitialShards);
        // With 5 shards held and 10 added the bar is set to 5 and then animated to 15.
        progress->SetExperienceAnimated(static_cast<float>(entry_.InitialShards + entry_.AddShards));
    }
}

void GachaHeroInfoController::ReleaseProgress() {
    // The bar must not read a step that is gone.
    if (auto progress = progress_.lock(); progress && progress->DataSource() == this) progress->SetDataSource(nullptr);
    progress_.reset();
}

// Leaves the bar attached: it goes on reading this step until the destructor, so the step has to
// be kept alive while the bar may still animate.
void GachaHeroInfoController::Dispose() {}

// Whatever experience is passed, the level stays the one from before the draw; filling the bar
// doesn't raise it.
int32_t GachaHeroInfoController::Level(int32_t) { return entry_.InitialLevel; }

std::pair<int32_t, int32_t> GachaHeroInfoController::Bounds(int32_t level) {
    if (entry_.HeroConfig == nullptr) return {0, 0};
    // Each level runs from 0 to its own bound. Without a hero the range is empty.
    return {0, resolver_.BoundsForLevel(*entry_.HeroConfig, level)};
}

bool GachaHeroInfoController::IsUpgradeAvailable(int32_t experience) {
    if (entry_.HeroConfig == nullptr) return false;
    const int32_t bound = resolver_.BoundsForLevel(*entry_.HeroConfig, entry_.InitialLevel);
    // Reaching the bound is enough: with a bound of 20, 20 shards allow an upgrade and 19 don't.
    const bool available = experience >= bound;
    if (available) {
        // More than a query: it also shows the upgrade text. Nothing here hides that text again;
        // Play does so for the next hero.
        if (auto hero = Part<GachaUIHeroDefinition>(definition_.UIHeroDefinition)) {
            const auto newText = hero->NewHeroText.lock();
            const bool newShown = newText && newText->Node() != nullptr && newText->Node()->ActiveSelf();
            // The text for a new hero takes precedence, so the upgrade text is left hidden while
            // that one is on.
            if (!newShown) SetPartActive(hero->UpgradeAvailableText, true);
        }
    }
    return available;
}

bool GachaHeroInfoController::IsMaxLevel() {
    return entry_.HeroConfig != nullptr && entry_.InitialLevel >= entry_.MaxLevel();
}

GachaSpawnHeroController::GachaSpawnHeroController(GachaSceneDefinition& definition, GachaDropBuilder::Hero entry,
                                                   IGachaHeroInfoResolver& resolver)
    : definition_(definition), entry_(std::move(entry)), resolver_(resolver) {}

void GachaSpawnHeroController::Play() {
    Replay(definition_.HeroSpawnTimeline);
    start_ = Now();
    taps_.Sample();
    PlayOnce(definition_, HeroRarityClip(definition_, resolver_, entry_));
}

void GachaSpawnHeroController::Update() {
    // Tapped is asked first so that the key state is stored on each update, even after the tap
    // that counted.
    if (taps_.Tapped() && !tapped_) {
        tapped_ = true;
        // With a SpawnHeroCd of 1.5, a tap at 0.4 seconds ends the step once 1.5 have passed,
        // while a tap at 4 sets a time already gone and ends it at the next check.
        finish_ = start_ + definition_.SpawnHeroCd;
    }
}

// finish_ means nothing before the first tap, so without one the step goes on waiting.
bool GachaSpawnHeroController::IsFinished() const { return tapped_ && finish_ < Now(); }

void GachaSpawnHeroController::Dispose() { Stop(definition_.HeroSpawnTimeline); }

GachaSpawnHeroClaimController::GachaSpawnHeroClaimController(GachaSceneDefinition& definition,
                                                             GachaDropBuilder::Hero entry,
                                                             IGachaHeroInfoResolver& resolver)
    : definition_(definition), entry_(std::move(entry)), resolver_(resolver) {}

GachaSpawnHeroClaimController::~GachaSpawnHeroClaimController() { sequence_.Kill(); }

void GachaSpawnHeroClaimController::Play() {
    Replay(definition_.HeroSpawnTimeline);
    SetActive(definition_.ClaimButton, false);
    claim_.Subscribe(definition_.ClaimButton);
    sequence_.Kill();
    sequence_ = Platform::Tween::Sequence();
    // The claim button appears once this interval is over; GachaSpawnHeroController uses the same
    // value as its shortest stay.
    sequence_.AppendInterval(definition_.SpawnHeroCd);
    sequence_.AppendCallback([this] {
        SetActive(definition_.ClaimButton, true);
        PlayOnce(definition_, ClaimClip(definition_));
    });
    PlayOnce(definition_, HeroRarityClip(definition_, resolver_, entry_));
}

void GachaSpawnHeroClaimController::Dispose() {
    Stop(definition_.HeroSpawnTimeline);
    // Without this, the pending callback could still show the button and play its sound after the
    // step was left.
    sequence_.Kill();
    claim_.Unsubscribe();
}

// ---- chests ----

GachaEntryChestSpawnController::GachaEntryChestSpawnController(GachaSceneDefinition& definition,
                                                               const GachaChestDefinition& chest)
    : definition_(definition), chest_(chest) {}

void GachaEntryChestSpawnController::Play() {
    SetActive(definition_.TapTap, false);
    SetActive(chest_.Chest, true);
    SetActive(chest_.AudioSource, true);
    Replay(definition_.SpawnChestTimeline);
    start_ = Now();
    // Later than any real time, so the step can't finish until a tap sets a nearer one.
    finish_ = std::numeric_limits<float>::max();
    taps_.Sample();
}

void GachaEntryChestSpawnController::Update() {
    // A tap at 0.05 seconds ends the step once 0.2 have passed since its start; a tap at 5 seconds
    // gives a time already gone, and the step ends at once.
    if (taps_.Tapped()) finish_ = start_ + TapWindow;
    // The hint appears only for a player who hasn't moved on after two seconds.
    if (Now() > start_ + TapHintDelay) SetActive(definition_.TapTap, true);
}

bool GachaEntryChestSpawnController::IsFinished() const { return finish_ < Now(); }

void GachaEntryChestSpawnController::Dispose() { SetActive(definition_.TapTap, false); }

GachaEntryChestOpenController::GachaEntryChestOpenController(GachaSceneDefinition& definition, bool heroChest)
    : definition_(definition),
      heroChest_(heroChest),
      cooldown_(heroChest ? definition.OpenHeroChestCd : definition.OpenTroopsChestCd) {}

void GachaEntryChestOpenController::Play() {
    Replay(heroChest_ ? definition_.OpenHeroChestTimeline : definition_.OpenTroopsChestTimeline);
    finish_ = Now() + cooldown_;
}

bool GachaEntryChestOpenController::IsFinished() const { return finish_ < Now(); }

// Has three outcomes: a key nobody registered throws, as the steps are then in the wrong order; a
// failed load gives null, and the caller skips the chest; otherwise the chest is returned and
// `object` is its root node.
std::shared_ptr<GachaChestTroopsSceneDefinition> FindRegisteredChest(const GachaInstanceRegistry& registry,
                                                                     const std::string& key,
                                                                     Platform::SceneNode*& object) {
    object = nullptr;
    const auto* entry = registry.Find(key);
    if (entry == nullptr) {
        throw Ember::ArgumentException(
            key + " is not found in registry, you should call GachaChestTroopsLoadController step before");
    }
    if (entry->Failed) return nullptr;
    object = entry->Object.Get();
    // A registered object whose node is gone gives no chest either and ends in the exception
    // below.
    auto chest = object != nullptr ? object->GetComponent<GachaChestTroopsSceneDefinition>() : nullptr;
    if (!chest) throw Ember::ArgumentException(key + " is not a GachaChestTroopsSceneDefinition");
    return chest;
}

GachaEntryChestTroopsSpawnController::GachaEntryChestTroopsSpawnController(GachaSceneDefinition& definition,
                                                                           GachaInstanceRegistry& registry,
                                                                           std::string key)
    : definition_(definition), registry_(registry), key_(std::move(key)) {}

void GachaEntryChestTroopsSpawnController::Play() {
    Platform::SceneNode* object = nullptr;
    auto chest = FindRegisteredChest(registry_, key_, object);
    if (!chest) {
        Platform::Engine::Current()->LogError("Card-draw scene: troop chest " + key_ + " was not loaded, skipped");
        // Earlier than any real time, so IsFinished is true at the first check and the scene moves
        // on without the chest.
        finish_ = std::numeric_limits<float>::lowest();
        return;
    }
    SetActive(definition_.TapTap, false);
    NodeActivation::SetActive(object, true);
    SetActive(chest->Chest, true);
    // The idle and open timelines go off before the appear timeline starts, so that only one of
    // the three drives the chest, even if it was opened before.
    SetPartActive(chest->TimelineIdle, false);
    SetPartActive(chest->TimelineOpen, false);
    SetPartActive(chest->TimelineAppear, true);
    Replay(chest->TimelineAppear);
    start_ = Now();
    finish_ = std::numeric_limits<float>::max();
    taps_.Sample();
}

void GachaEntryChestTroopsSpawnController::Update() {
    // The same tap rule as in GachaEntryChestSpawnController, but for a chest loaded at run time.
    if (taps_.Tapped()) finish_ = start_ + TapWindow;
    if (Now() > start_ + TapHintDelay) SetActive(definition_.TapTap, true);
}

bool GachaEntryChestTroopsSpawnController::IsFinished() const { return finish_ < Now(); }

void GachaEntryChestTroopsSpawnController::Dispose() { SetActive(definition_.TapTap, false); }

GachaChestTroopsOpenController::GachaChestTroopsOpenController(GachaInstanceRegistry& registry, std::string key)
    : registry_(registry), key_(std::move(key)) {}

void GachaChestTroopsOpenController::Play() {
    Platform::SceneNode* object = nullptr;
    auto chest = FindRegisteredChest(registry_, key_, object);
    if (!chest) {
        Platform::Engine::Current()->LogError("Card-draw scene: troop chest " + key_ + " was not loaded, skipped");
        finish_ = std::numeric_limits<float>::lowest();
        return;
    }
    // Only the inner chest is switched on here, not the root object, so the spawn step must
    // already have activated that.
    SetActive(chest->Chest, true);
    SetPartActive(chest->TimelineAppear, false);
    SetPartActive(chest->TimelineIdle, false);
    SetPartActive(chest->TimelineOpen, true);
    Replay(chest->TimelineOpen);
    // The wait comes from the loaded chest itself, whereas GachaEntryChestOpenController takes its
    // wait from the scene definition.
    finish_ = Now() + chest->Cooldown;
}

bool GachaChestTroopsOpenController::IsFinished() const { return finish_ < Now(); }

}  // namespace Client
