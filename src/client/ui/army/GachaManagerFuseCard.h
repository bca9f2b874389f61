#pragma once
// The fused card's reveal layer: the 3D card scene drawn by its two cameras into screen-sized
// render targets behind the card panel. The targets are taken when a card is shown and given
// back on every way out of the reveal: the card dismissed, the back key, or the layer's end.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "client/ui/framework/UIBackBase.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class TroopsConfig;
}
namespace Platform {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
}  // namespace Platform

namespace Client {

// The panel over the fused card: OK and close dismiss it.
class UICardFused : public UIBase, public IGachaManagerUICard {
public:
    UICardFused();
    ~UICardFused() override;

    bool IsCompleted() const override { return isCompleted_; }
    // A new card: not completed, and no event.
    void ResetCompleted() { isCompleted_ = false; }
    // Publishes EventCardsFusedPopupClosed on the change to completed only.
    void Complete();

    static const Platform::SerializedMembers<UICardFused>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> buttonOk_;
    std::weak_ptr<UIButton> buttonClose_;
    bool isCompleted_ = false;
};

class GachaManagerFuseCard : public UIBackBaseSpecial {
public:
    // Bits of the render targets' depth buffer.
    static constexpr int32_t RenderTargetDepth = 32;

    GachaManagerFuseCard();
    ~GachaManagerFuseCard() override;

    bool IsVisible() const override { return isVisible_; }
    // Dismissing by the back key completes the card, so the window drops the fused squads,
    // and ends the reveal at once.
    void HandleBack() override;

    void ShowCardFused(const Model::Configs::TroopsConfig* troopsConfig, int32_t stars);

    GachaSceneGameControllerBuyCard* Controller() const { return controller_.get(); }
    Platform::ObjectHandle<Platform::RenderTexture> CardTarget() const { return cardTarget_; }
    Platform::ObjectHandle<Platform::RenderTexture> StarsTarget() const { return starsTarget_; }
    std::shared_ptr<UICardFused> CardUI() const { return uiCardFused_.lock(); }

    static const Platform::SerializedMembers<GachaManagerFuseCard>& Serialized();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Hides the layer, gives the targets back, drops the controller and reports the end.
    void Finish();
    void ReleaseTargets();

    std::weak_ptr<Platform::Camera> cardCamera_;
    std::weak_ptr<Platform::Camera> starsCamera_;
    std::weak_ptr<GachaSceneDefinitionBuyCard> gachaSceneInstance_;
    std::weak_ptr<Platform::Canvas> canvasMain_;
    std::weak_ptr<Platform::Canvas> canvasCard_;
    std::weak_ptr<UICardFused> uiCardFused_;
    std::weak_ptr<Platform::RawImage> rawImageCard_;
    std::weak_ptr<Platform::RawImage> rawImageStars_;
    float canvasActivationDelay_ = 1.0f;
    bool isVisible_ = false;
    std::unique_ptr<GachaSceneGameControllerBuyCard> controller_;
    Platform::ObjectHandle<Platform::RenderTexture> cardTarget_;
    Platform::ObjectHandle<Platform::RenderTexture> starsTarget_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardFused, "Client.UICardFused")
EMBER_TYPE_NAME(Client::GachaManagerFuseCard, "Client.GachaManagerFuseCard")
