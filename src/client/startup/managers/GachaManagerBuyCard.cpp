/*
 * Runs one card-bought scene at a time for each dropped card chest. The bus event leads to
 * ShowCardBought, which builds a controller, fills the card view, claims the cut-scene and points
 * a copy of the main camera at a temporary texture. Update then drives the controller until it
 * reports finished, and hides, releases the cut-scene and tears down in that order. The back key
 * takes no shortcut: it completes the card view and leaves the ending to Update. The subscription
 * and the back-key target last from OnCreate to OnDestroy, each guarded by its own flag.
 */
#include "client/startup/managers/GachaManagerBuyCard.h"

#include "client/battle/camera/MainCameraController.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/shop/UICardBought.h"
#include "config/economy/CardChestConfig.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/Audio.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Client {
namespace {

void SetCanvasActive(const std::weak_ptr<Platform::Canvas>& canvas, bool active) {
    NodeActivation::SetActive(canvas, active);
}

// Both methods ask HasInstance before Instance, so that a mere back-key query does not bring the
// manager into being.
class BoughtCardTarget final : public IBoughtCardView {
public:
    bool IsVisible() const override {
        return GachaManagerBuyCard::HasInstance() && GachaManagerBuyCard::Instance()->IsVisible();
    }
    void HandleBack() override {
        if (GachaManagerBuyCard::HasInstance()) {
            GachaManagerBuyCard::Instance()->HandleBack();
        }
    }
};

}  // namespace

GachaManagerBuyCard::GachaManagerBuyCard() : SceneSingleton<GachaManagerBuyCard>(Platform::ComponentUpdates::Update) {}
GachaManagerBuyCard::~GachaManagerBuyCard() = default;

const Platform::SerializedMembers<GachaManagerBuyCard>& GachaManagerBuyCard::Serialized() {
    using T = GachaManagerBuyCard;
    using M = Platform::SerializedMembers<T>;
    // The strings are the field names in the scene data; renaming a C++ member is harmless,
    // changing a string breaks the binding.
    static const M members{M::Member<&T::gachaSceneInstance_>("_gachaSceneInstance"),
                           M::Member<&T::canvasMain_>("_canvasMain"),
                           M::Member<&T::canvasBackground_>("_canvasBackground"),
                           M::Member<&T::uiCardBought_>("_uiCardBought"),
                           M::Member<&T::rawImageBackground_>("_rawImageBackground"),
                           M::Member<&T::canvasActivationDelay_>("_canvasActivationDelay")};
    return members;
}

void GachaManagerBuyCard::OnCreate() {
    SceneSingleton<GachaManagerBuyCard>::OnCreate();
    // A component that is not the singleton's instance stops here, with both flags still false, so
    // its OnDestroy undoes nothing that belongs to the real one.
    if (GachaManagerBuyCard::Instance() != this) {
        return;
    }
    Hide();
    ServiceBus::Instance().Subscribe<Meta::Managers::EventCardChestDrop>(this,
                                                                          &GachaManagerBuyCard::OnCardChestDropped);
    subscribed_ = true;
    // Install takes the whole set of targets, so the current set is copied and one entry changed;
    // the other screens' targets survive.
    auto targets = BackKeyTargets::Current();
    targets.BoughtCard = std::make_shared<BoughtCardTarget>();
    BackKeyTargets::Install(std::move(targets));
    installed_ = true;
}

void GachaManagerBuyCard::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventCardChestDrop>(
            this, &GachaManagerBuyCard::OnCardChestDropped);
    }
    if (installed_) {
        installed_ = false;
        auto targets = BackKeyTargets::Current();
        targets.BoughtCard = nullptr;
        BackKeyTargets::Install(std::move(targets));
    }
    SceneSingleton<GachaManagerBuyCard>::OnDestroy();
}

void GachaManagerBuyCard::OnCardChestDropped(Meta::Managers::EventCardChestDrop& event) {
    ShowCardBought(event.CardChestConfig, event.TroopsConfig, event.LuckyModifier, event.LuckyPoints);
}

void GachaManagerBuyCard::ShowCardBought(const Model::Configs::CardChestConfig* cardChestConfig,
                                         const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier,
                                         int32_t luckyPoints) {
    const int32_t stars = cardChestConfig != nullptr ? cardChestConfig->Stars() : 0;
    auto card = uiCardBought_.lock();
    controller_ = std::make_unique<GachaSceneGameControllerBuyCard>(
        gachaSceneInstance_.lock().get(), card,
        std::shared_ptr<IGachaTroopsInfoResolver>(std::shared_ptr<void>(), &TroopsInfoResolver::Instance()),
        troopsConfig, stars);
    controller_->Play();

    SetCanvasActive(canvasMain_, false);
    // The timer holds a weak pointer and not the manager: if the canvas is gone when the delay
    // runs out, there is no dangling reference to follow.
    std::weak_ptr<Platform::Canvas> canvasMain = canvasMain_;
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterDelayed(
            canvasActivationDelay_, [canvasMain] { SetCanvasActive(canvasMain, true); }, CanvasTimerId, true);
    }

    SetCanvasActive(canvasBackground_, true);
    if (card) {
        card->SetContent(cardChestConfig, troopsConfig, luckyModifier, luckyPoints);
    }
    CutsceneManager::Instance().CallCutscene();

    // A copy that is still alive from an earlier call is kept along with its texture; TearDown
    // clears the handle and so allows a new one.
    if (!duplicatedCamera_.IsAlive()) {
        if (auto* mainCamera = MainCameraController::Instance()) {
            auto& copy = mainCamera->Duplicate();
            duplicatedCamera_ = copy.Handle();
            auto engine = Platform::Engine::Current();
            engine->SetActive(copy, true);
            // The duplicate brings the main camera's audio listener with it, and the scene should
            // hear through one only.
            if (auto listener = copy.GetComponent<Platform::AudioListener>()) {
                engine->Destroy(*listener);
            }
            renderTexture_ = Platform::RenderTexture::GetTemporary(Platform::Screen::Width(), Platform::Screen::Height(), 32);
            if (auto camera = copy.GetComponent<Platform::Camera>()) {
                camera->SetEnabled(true);
                camera->SetTargetTexture(renderTexture_);
            }
            if (auto image = rawImageBackground_.lock()) {
                image->SetRenderTexture(renderTexture_);
            }
        }
    }
    isVisible_ = true;
}

void GachaManagerBuyCard::Update() {
    if (!controller_) {
        return;
    }
    controller_->Update();
    // Checked after the controller's own Update has returned, because TearDown destroys the
    // controller.
    if (controller_->IsFinished()) {
        Hide();
        CutsceneManager::Instance().ReleaseCutscene();
        TearDown();
    }
}

void GachaManagerBuyCard::Hide() {
    SetCanvasActive(canvasMain_, false);
    SetCanvasActive(canvasBackground_, false);
    NodeActivation::SetActive(gachaSceneInstance_, false);
    isVisible_ = false;
}

void GachaManagerBuyCard::TearDown() {
    // The camera copy goes before the texture it renders into.
    if (auto* copy = duplicatedCamera_.Get()) {
        Platform::Engine::Current()->Destroy(*copy);
    }
    duplicatedCamera_ = {};
    Platform::RenderTexture::ReleaseTemporary(renderTexture_);
    renderTexture_ = {};
    controller_.reset();
    // Published last, so a handler that asks this manager finds no controller, camera copy or
    // texture left.
    EventGachaManagerFinished event;
    ServiceBus::Instance().Publish(event);
}

void GachaManagerBuyCard::HandleBack() {
    if (auto card = uiCardBought_.lock()) {
        card->Complete();
    }
}

}  // namespace Client
