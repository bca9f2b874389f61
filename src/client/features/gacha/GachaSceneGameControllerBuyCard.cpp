/*
 * Presents a bought card with two objects: a scene component that refers to the widgets and
 * timelines and runs a tween sequence, and a controller step that drives it. The controller's
 * Play() starts the icon load, Update() polls it, and Start() fills the card, activates the scene
 * and starts the sequence. At its end the sequence raises the scene's event, which is passed on to
 * the controller's own event. The scene can outlive the controller, so that link holds the
 * controller's event weakly.
 */
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"

#include <algorithm>
#include <string>

#include "base/ExceptionText.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// Stops first so that a timeline still running from the last card starts over; one that no longer
// exists is skipped.
void Replay(const std::weak_ptr<Platform::PlayableDirector>& timeline) {
    if (auto director = timeline.lock()) {
        director->Stop();
        director->Play();
    }
}

}  // namespace

IGachaManagerUICard::~IGachaManagerUICard() = default;

// Ids start at 1 and are not reused, so 0 is free to mean "no handler", as handler_ in the
// controller does, and removing an old id cannot hit a newer handler.
int32_t GachaCardEvent::Add(std::function<void()> handler) {
    const int32_t id = next_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void GachaCardEvent::Remove(int32_t id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void GachaCardEvent::Raise() const {
    // A handler may remove itself while the event runs.
    const auto handlers = handlers_;
    // Works on the copy, so a handler added during the event waits for the next Raise(), and one
    // removed by an earlier handler still runs this time.
    for (const auto& [id, handler] : handlers) handler();
}

GachaSceneDefinitionBuyCard::GachaSceneDefinitionBuyCard() = default;
// The sequence's callbacks hold a bare this, so it has to be killed before the members go away.
GachaSceneDefinitionBuyCard::~GachaSceneDefinitionBuyCard() { sequence_.Kill(); }

// Gathers what Clear() stops. The timeline fields must be filled before this runs; later changes
// to them do not reach timelines_. Emptying the list first avoids duplicates if it runs again.
void GachaSceneDefinitionBuyCard::OnCreate() {
    timelines_.clear();
    timelines_.push_back(OpenCardTimeline);
    timelines_.insert(timelines_.end(), StarsTimelines.begin(), StarsTimelines.end());
}

void GachaSceneDefinitionBuyCard::OnDestroy() { sequence_.Kill(); }

// Widgets that are missing are skipped one by one. Call this before PlayCardTimeline, which takes
// the card sound from the rarity kept here; only the pointer is kept, so the rarity has to outlive
// its use.
void GachaSceneDefinitionBuyCard::SetCardContent(std::shared_ptr<const Platform::Sprite> icon, const std::string& title,
                                                 const std::shared_ptr<const Platform::MaterialAsset>& cardBack,
                                                 const GradientSettings& gradient, const Rarity* rarity,
                                                 int32_t stars) {
    if (auto face = CardFaceImage.lock()) face->SetSprite(std::move(icon));
    if (auto label = CardTitle.lock()) label->SetText(title);
    if (auto mesh = FindPart<Platform::Renderer>(CardMesh.Get()); mesh && cardBack) {
        mesh->SetSharedMaterial(cardBack->GetMaterial());
    }
    if (auto background = CardRarityBackground.lock()) SimpleGradient::SetGradientToImage(background.get(), gradient);
    if (auto level = CardLevelLabel.lock()) level->SetText(std::to_string(stars));
    rarity_ = rarity;
}

// Leaves the tween sequence alone; PlayCardTimeline kills the old one itself.
void GachaSceneDefinitionBuyCard::Clear() {
    for (const auto& timeline : timelines_) {
        if (auto director = timeline.lock()) director->Stop();
    }
    for (const auto& node : ObjectsToHide) NodeActivation::SetActive(node, false);
}

void GachaSceneDefinitionBuyCard::PlayCardTimeline(int32_t stars) {
    std::weak_ptr<Platform::PlayableDirector> star;
    int32_t starIndex = -1;
    // std::clamp needs its lower bound not to exceed the upper one, so an empty list has to be
    // kept out.
    if (!StarsTimelines.empty()) {
        const auto count = static_cast<int32_t>(StarsTimelines.size());
        // Turns a star count into an index within the list. With 5 timelines, 3 stars give index
        // 2, 7 stars give 4, and 0 stars give 0.
        starIndex = std::clamp(std::min(stars, count), 1, count) - 1;
        star = StarsTimelines[static_cast<size_t>(starIndex)];
    }
    const auto director = star.lock();
    const float starLength = director ? static_cast<float>(director->Duration()) : 0.0f;
    // Without this, callbacks left from the previous card could still replay timelines and raise
    // the event during the new one.
    sequence_.Kill();
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendCallback([this] { Replay(OpenCardTimeline); });
    sequence_.AppendInterval(StarsDelay);
    sequence_.AppendCallback([star, starIndex] {
        if (starIndex >= 0) Platform::Trace::Write("gacha", "star timeline " + std::to_string(starIndex + 1) + " plays");
        Replay(star);
    });
    sequence_.AppendInterval(starLength);
    sequence_.AppendCallback([this] { OnTimelineCompleted.Raise(); });
    if (rarity_ != nullptr && rarity_->CardSound) ISfxClipPlayer::Current()->PlaySFX(rarity_->CardSound, 0.0f);
}

void GachaSceneDefinitionBuyCard::SetCardVisible() { NodeActivation::SetActive(CardGeometry, true); }

// The table is built on the first call and shared afterwards. timelines_ is not listed because
// OnCreate derives it from the listed timeline fields.
const Platform::SerializedMembers<GachaSceneDefinitionBuyCard>& GachaSceneDefinitionBuyCard::Serialized() {
    using T = GachaSceneDefinitionBuyCard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::OpenCardTimeline>("OpenCardTimeline"),
                           M::Member<&T::StarsTimelines>("StarsTimelines"),
                           M::Member<&T::StarsDelay>("StarsDelay"),
                           M::Member<&T::CardGeometry>("CardGeometry"),
                           M::Member<&T::CardFaceImage>("CardFaceImage"),
                           M::Member<&T::CardTitle>("CardTitle"),
                           M::Member<&T::CardMesh>("CardMesh"),
                           M::Member<&T::CardRarityBackground>("CardRarityBackground"),
                           M::Member<&T::CardLevelLabel>("CardLevelLabel"),
                           M::Member<&T::ObjectsToHide>("ObjectsToHide")};
    return members;
}

GachaSceneGameControllerBuyCard::GachaSceneGameControllerBuyCard(GachaSceneDefinitionBuyCard* gachaSceneInstance,
                                                                 std::shared_ptr<IGachaManagerUICard> uiCard,
                                                                 std::shared_ptr<IGachaTroopsInfoResolver> resolver,
                                                                 const Model::Configs::TroopsConfig* troopsConfig,
                                                                 int32_t starsCount)
    : scene_(gachaSceneInstance),
      uiCard_(std::move(uiCard)),
      resolver_(std::move(resolver)),
      troopsConfig_(troopsConfig),
      starsCount_(starsCount) {}

GachaSceneGameControllerBuyCard::~GachaSceneGameControllerBuyCard() = default;

// Resetting completed_ lets the same controller present again. Without a resolver the task is
// already complete with a null icon, so the next Update() starts the card.
void GachaSceneGameControllerBuyCard::Play() {
    completed_ = false;
    iconTask_ = resolver_ ? resolver_->GetIconAsync(troopsConfig_)
                          : Tasks::FromResult(std::shared_ptr<const Platform::Sprite>());
}

// Polls the task so that the frame is not held up by the load. The guards cover a call before
// Play() and any call after the card has started.
void GachaSceneGameControllerBuyCard::Update() {
    if (completed_ || !iconTask_ || !iconTask_->IsCompleted()) return;
    if (iconTask_->IsCompletedSuccessfully()) {
        Start(iconTask_->Result());
        return;
    }
    // The card still comes, without its face, so the presentation can end.
    Platform::Engine::Current()->LogError("Bought card: icon of " +
                                          (troopsConfig_ != nullptr ? troopsConfig_->Key() : std::string("(no troop)")) +
                                          " failed to load: " + Ember::ExceptionText(iconTask_->Exception()));
    Start(nullptr);
}

// completed_ is set before anything else, so Update() does not start the card twice, and a missing
// scene still counts as started. The content goes in before the node is activated, so an inactive
// scene comes on with this card already filled in. Clear() has to precede PlayCardTimeline, or it
// could stop the timelines just started.
void GachaSceneGameControllerBuyCard::Start(std::shared_ptr<const Platform::Sprite> icon) {
    completed_ = true;
    if (scene_ == nullptr) return;
    const Rarity* rarity = resolver_ && troopsConfig_ != nullptr ? resolver_->GetRarity(*troopsConfig_) : nullptr;
    const std::string name = resolver_ && troopsConfig_ != nullptr ? resolver_->GetLocalizedName(*troopsConfig_) : "";
    static const GradientSettings noGradient{};
    scene_->SetCardContent(std::move(icon), name, rarity != nullptr ? rarity->GachaCardBackMaterial : nullptr,
                           rarity != nullptr ? rarity->GradientBackgroundColor : noGradient, rarity, starsCount_);
    NodeActivation::SetActive(scene_->Node(), true);
    scene_->Clear();
    scene_->PlayCardTimeline(starsCount_);
    // Subscribes once per controller; a second presentation without Dispose() in between would
    // otherwise pass each event on twice.
    if (handler_ == 0) {
        // The scene outlives presentations: a handler left behind by a controller that is gone
        // does nothing.
        handler_ = scene_->OnTimelineCompleted.Add([alive = std::weak_ptr<GachaCardEvent>(events_)] {
            if (auto events = alive.lock()) events->Raise();
        });
    }
}

// completed_ means that the card has started, not that its timelines have ended; the rest of the
// wait is up to the UI panel. Without a panel this stays false.
bool GachaSceneGameControllerBuyCard::IsFinished() const { return completed_ && uiCard_ && uiCard_->IsCompleted(); }

// Setting handler_ to 0 makes a repeated call harmless and lets a later Start() subscribe again.
// The scene's sequence is not stopped and may run to its end.
void GachaSceneGameControllerBuyCard::Dispose() {
    if (handler_ != 0 && scene_ != nullptr) scene_->OnTimelineCompleted.Remove(handler_);
    handler_ = 0;
}

// Has to run before a template with these components is read, since the reader knows them through
// this registration.
void RegisterGachaTypes() {
    Platform::ResourceTypes::Register<GachaSceneDefinitionBuyCard>();
    Platform::ResourceTypes::Register<GachaAudioDefinition>();
    Platform::ResourceTypes::Register<GachaUIHeroDefinition>();
    Platform::ResourceTypes::Register<GachaUITroopsDefinition>();
    Platform::ResourceTypes::Register<GachaUISummaryDefenition>();
    Platform::ResourceTypes::Register<GachaChestTroopsSceneDefinition>();
}

}  // namespace Client
