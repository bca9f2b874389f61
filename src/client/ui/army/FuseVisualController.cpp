/*
 * Drives the fuse effect from two bus events. EventSquadsFused stores the result, binds the
 * timeline, turns the effect on and starts a timer that ends in ShowFinalCard;
 * EventCardsFusedPopupClosed puts the parts back for the next fuse. The subscriptions follow
 * enable and disable, while the alive_ token and the reveal layer last until OnDestroy. Scene
 * parts are held weakly, and missing ones are skipped.
 */
#include "client/ui/army/FuseVisualController.h"

#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/ui/army/GachaManagerFuseCard.h"
#include "client/ui/army/UITempleFuseViews.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/ui/Graphic.h"

namespace Client {
namespace {

// Reads the colour back first so that only the alpha changes and the image keeps its tint.
void SetAlpha(const std::weak_ptr<Platform::Image>& weakImage, float alpha) {
    if (auto image = weakImage.lock()) {
        auto color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace

FuseVisualController::FuseVisualController() = default;
FuseVisualController::~FuseVisualController() = default;

const Platform::SerializedMembers<FuseVisualController>& FuseVisualController::Serialized() {
    using T = FuseVisualController;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared by all instances, since it holds member pointers and no
    // object.
    static const M members{M::Member<&T::mainEffect_>("_mainEffect"),
                           M::Member<&T::delayBeforeFinalCard_>("_delayBeforeFinalCard"),
                           M::Member<&T::fuseGlow_>("_fuseGlow"),
                           M::Member<&T::slotChooser_>("_slotChooser"),
                           M::Member<&T::lightning1_>("_lightning1"),
                           M::Member<&T::lightning2_>("_lightning2"),
                           M::Member<&T::electricDeath_>("_electricDeath"),
                           M::Member<&T::tweenObjects_>("_tweenObjects"),
                           M::Member<&T::bigCardTween_>("_bigCardTween"),
                           M::Member<&T::cardGlow1_>("_cardGlow1"),
                           M::Member<&T::cardGlow2_>("_cardGlow2"),
                           M::Member<&T::cardGlowEffect_>("_cardGlowEffect"),
                           M::Member<&T::miniGlows_>("_miniGlows"),
                           M::Member<&T::backgroundGlow_>("_backgroundGlow"),
                           M::Member<&T::swipesController_>("_swipesController"),
                           M::Member<&T::mainTimeline_>("_mainTimeline"),
                           M::Member<&T::revealParent_>("_revealParent")};
    return members;
}

void FuseVisualController::OnEnable() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventSquadsFused>(this, &FuseVisualController::OnSquadsFused);
    bus.Subscribe<EventCardsFusedPopupClosed>(this, &FuseVisualController::OnCardsFusedPopupClosed);
    subscribed_ = true;
    // Cleared first, so a missing timeline or track leaves the key empty, which OnSquadsFused
    // takes as nothing to bind.
    cardTimelineKey_.clear();
    cardTweenKey_.clear();
    auto timeline = mainTimeline_.lock();
    const auto asset = timeline ? timeline->PlayableAsset() : nullptr;
    if (!asset)
        return;
    for (const auto& track : asset->Tracks) {
        if (track == BindingKeyCardTimelineName)
            cardTimelineKey_ = track;
        if (track == BindingKeyCardTweenName)
            cardTweenKey_ = track;
    }
}

void FuseVisualController::OnDisable() {
    // Guards against a disable with no enable before it, and against a repeated one.
    if (!subscribed_)
        return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventSquadsFused>(this, &FuseVisualController::OnSquadsFused);
    bus.Unsubscribe<EventCardsFusedPopupClosed>(this, &FuseVisualController::OnCardsFusedPopupClosed);
}

void FuseVisualController::OnDestroy() {
    // Disarms a timer still pending: its callback holds a weak copy of this token and does nothing
    // once the token has expired.
    alive_.reset();
    // The layer may sit under revealParent_ rather than this node and is held only weakly, so it
    // is destroyed explicitly.
    if (auto layer = gachaManagerFuseCard_.lock(); layer && layer->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*layer->Node());
    }
}

void FuseVisualController::OnSquadsFused(const EventSquadsFused& event) {
    // Kept in members because the card is shown only after the delay. A second fuse within the
    // delay overwrites them, and both timers then show the later result. The config is not owned
    // and has to stay valid until then.
    troopsConfig_ = event.TroopsConfig();
    stars_ = event.Stars();
    auto swipes = swipesController_.lock();
    // Null when the current element is not a closed rarity card; the bindings are then left as
    // they were and the effect still plays.
    auto card = swipes ? std::dynamic_pointer_cast<UIRarityCardClosed>(swipes->GetCurrentElement()) : nullptr;
    if (auto timeline = mainTimeline_.lock(); timeline && card) {
        if (!cardTimelineKey_.empty())
            timeline->SetGenericBinding(cardTimelineKey_, card->GlowTimeline);
        if (!cardTweenKey_.empty())
            timeline->SetGenericBinding(cardTweenKey_, card->ShakeTween);
    }
    // Activated after the bindings are set, so the effect starts with the current card's glow and
    // shake.
    NodeActivation::SetActive(mainEffect_, true);
    std::weak_ptr<bool> alive = alive_;
    // Without a timer service the effect plays but no final card follows.
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterDelayed(
            delayBeforeFinalCard_,
            [this, alive] {
                if (!alive.expired())
                    ShowFinalCard();
            },
            "", false);
    }
}

void FuseVisualController::ShowFinalCard() {
    // Empty on the first fuse, and again if the layer has been destroyed meanwhile; in both cases
    // a new one is created.
    auto layer = gachaManagerFuseCard_.lock();
    if (!layer) {
        auto* parent = revealParent_.Get() != nullptr ? revealParent_.Get() : Node();
        layer = UIManager::Instance()->CreateView<GachaManagerFuseCard>(RevealResourcesPath, parent);
        gachaManagerFuseCard_ = layer;
    }
    if (layer)
        layer->ShowCardFused(troopsConfig_, stars_);
}

void FuseVisualController::OnCardsFusedPopupClosed(const EventCardsFusedPopupClosed& event) {
    (void)event;
    ResetEffect();
}

// Undoes what a run of the effect may have left on. slotChooser_ is the one part switched on here,
// and the glow images stay active but turn fully transparent.
void FuseVisualController::ResetEffect() {
    for (const auto* handle :
         {&mainEffect_, &fuseGlow_, &lightning1_, &lightning2_, &bigCardTween_, &cardGlowEffect_}) {
        NodeActivation::SetActive(*handle, false);
    }
    for (const auto& handle : electricDeath_)
        NodeActivation::SetActive(handle, false);
    for (const auto& handle : tweenObjects_)
        NodeActivation::SetActive(handle, false);
    NodeActivation::SetActive(slotChooser_, true);
    SetAlpha(cardGlow1_, 0.0f);
    SetAlpha(cardGlow2_, 0.0f);
    for (const auto& glow : miniGlows_)
        SetAlpha(glow, 0.0f);
    SetAlpha(backgroundGlow_, 0.0f);
}

}  // namespace Client
