/*
 * Shows a fused card as a 3D scene and reports when it is over. ShowCardFused builds a controller
 * and render targets, Update runs the controller until it finishes, and HandleBack cuts the reveal
 * short; both ways end in Finish. The panel's buttons only mark the card completed and publish its
 * closing event, while the layer publishes its own event from Finish. A set controller_ means that
 * a reveal is running.
 */
#include "client/ui/army/GachaManagerFuseCard.h"

#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Client {

// ---- card panel

UICardFused::UICardFused() = default;
UICardFused::~UICardFused() = default;

const Platform::SerializedMembers<UICardFused>& UICardFused::Serialized() {
    using T = UICardFused;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonOk_>("_buttonOk"),
                           M::Member<&T::buttonClose_>("_buttonClose")};
    return members;
}

void UICardFused::Initialize() {
    // Both buttons lead to Complete, whose flag keeps a press on each of them down to one event.
    if (auto ok = buttonOk_.lock())
        ok->OnClick.Subscribe([this] { Complete(); });
    if (auto close = buttonClose_.lock())
        close->OnClick.Subscribe([this] { Complete(); });
}

void UICardFused::Complete() {
    if (isCompleted_)
        return;
    // Set before publishing, so a listener that leads back here does not publish a second time.
    isCompleted_ = true;
    EventCardsFusedPopupClosed event;
    ServiceBus::Instance().Publish(event);
}

// ---- reveal layer

GachaManagerFuseCard::GachaManagerFuseCard() : UIBackBaseSpecial(Platform::ComponentUpdates::Update) {}
GachaManagerFuseCard::~GachaManagerFuseCard() = default;

const Platform::SerializedMembers<GachaManagerFuseCard>& GachaManagerFuseCard::Serialized() {
    using T = GachaManagerFuseCard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::cardCamera_>("_cardCamera"),
                           M::Member<&T::starsCamera_>("_starsCamera"),
                           M::Member<&T::gachaSceneInstance_>("_gachaSceneInstance"),
                           M::Member<&T::canvasMain_>("_canvasMain"),
                           M::Member<&T::canvasCard_>("_canvasCard"),
                           M::Member<&T::uiCardFused_>("_uiCardFused"),
                           M::Member<&T::rawImageCard_>("_rawImageCard"),
                           M::Member<&T::rawImageStars_>("_rawImageStars"),
                           M::Member<&T::canvasActivationDelay_>("_canvasActivationDelay")};
    return members;
}

// Can be called again on the same layer, even during a reveal: the panel's flag is cleared, the
// old targets go back and the controller is replaced.
void GachaManagerFuseCard::ShowCardFused(const Model::Configs::TroopsConfig* troopsConfig, int32_t stars) {
    // Shown again: the back key reaches this layer first.
    if (auto* node = Node())
        Platform::Engine::Current()->SetActive(*node, true);
    NodeActivation::SetActive(canvasCard_, true);
    auto card = uiCardFused_.lock();
    if (card)
        card->ResetCompleted();
    // Has to come before the new targets are taken, since overwriting the handles would lose the
    // old ones without releasing them.
    ReleaseTargets();
    // The resolver is a singleton, so it is passed as a shared_ptr with an empty owner: it points
    // at the instance but never deletes it.
    controller_ = std::make_unique<GachaSceneGameControllerBuyCard>(
        gachaSceneInstance_.lock().get(), card,
        std::shared_ptr<IGachaTroopsInfoResolver>(std::shared_ptr<void>(), &TroopsInfoResolver::Instance()),
        troopsConfig, stars);
    controller_->Play();

    // The main canvas stays hidden until the delay has passed. The callback captures weak copies
    // and not this, so it does nothing after the layer's end.
    NodeActivation::SetActive(canvasMain_, false);
    std::weak_ptr<Platform::Canvas> canvasMain = canvasMain_;
    std::weak_ptr<bool> alive = alive_;
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterDelayed(
            canvasActivationDelay_,
            [canvasMain, alive] {
                if (!alive.expired())
                    NodeActivation::SetActive(canvasMain, true);
            },
            "", false);
    }

    // Sized to the screen at the moment of showing; a later change of resolution takes effect with
    // the next card.
    cardTarget_ = Platform::RenderTexture::GetTemporary(Platform::Screen::Width(), Platform::Screen::Height(),
                                                        RenderTargetDepth);
    starsTarget_ = Platform::RenderTexture::GetTemporary(Platform::Screen::Width(),
                                                         Platform::Screen::Height(), RenderTargetDepth);
    if (auto camera = cardCamera_.lock())
        camera->SetTargetTexture(cardTarget_);
    if (auto camera = starsCamera_.lock())
        camera->SetTargetTexture(starsTarget_);
    if (auto image = rawImageCard_.lock())
        image->SetRenderTexture(cardTarget_);
    if (auto image = rawImageStars_.lock())
        image->SetRenderTexture(starsTarget_);
    isVisible_ = true;
}

void GachaManagerFuseCard::Update() {
    // Finish drops the controller, so later updates stop here and the end is reported once per
    // reveal.
    if (!controller_)
        return;
    controller_->Update();
    if (controller_->IsFinished())
        Finish();
}

void GachaManagerFuseCard::HandleBack() {
    if (!controller_) {
        // Left on the back stack by a reveal that ended with its OK button: the press goes on
        // to the top popup or window as if this layer were not there.
        auto manager = UIManager::Instance();
        // Other back elements get the press first, then the active popup, and the window only when
        // there is no popup.
        if (manager->TryHandleBackElement())
            return;
        if (auto popup = manager->GetActivePopup()) {
            popup->HandleBack();
        } else if (auto window = manager->GetActiveWindow()) {
            window->HandleBack();
        }
        return;
    }
    // Completing comes first, so the closing event goes out before the finished event. If OK was
    // already pressed, Complete does nothing and only the reveal ends.
    if (auto card = uiCardFused_.lock())
        card->Complete();
    Finish();
}

void GachaManagerFuseCard::Finish() {
    NodeActivation::SetActive(canvasMain_, false);
    NodeActivation::SetActive(canvasCard_, false);
    NodeActivation::SetActive(gachaSceneInstance_, false);
    isVisible_ = false;
    ReleaseTargets();
    if (controller_)
        controller_->Dispose();
    controller_.reset();
    if (auto* node = Node())
        Platform::Engine::Current()->SetActive(*node, false);
    // Published last, so listeners find the layer hidden, the targets released and no controller,
    // and may show another card.
    EventGachaManagerFinished event;
    ServiceBus::Instance().Publish(event);
}

// Detaches the cameras and images before the release, so none of them still refers to a target
// that was given back. The handles are emptied afterwards, which makes repeated calls harmless to
// the targets; the first show also comes through here with empty handles.
void GachaManagerFuseCard::ReleaseTargets() {
    if (auto camera = cardCamera_.lock())
        camera->SetTargetTexture({});
    if (auto camera = starsCamera_.lock())
        camera->SetTargetTexture({});
    if (auto image = rawImageCard_.lock())
        image->SetRenderTexture({});
    if (auto image = rawImageStars_.lock())
        image->SetRenderTexture({});
    Platform::RenderTexture::ReleaseTemporary(cardTarget_);
    Platform::RenderTexture::ReleaseTemporary(starsTarget_);
    cardTarget_ = {};
    starsTarget_ = {};
}

void GachaManagerFuseCard::OnDestroy() {
    // The window closed during a reveal.
    alive_.reset();
    // Gives the targets back without going through Finish, so no finished event is published when
    // the layer is destroyed.
    ReleaseTargets();
    controller_.reset();
    UIBackBaseSpecial::OnDestroy();
}

}  // namespace Client
