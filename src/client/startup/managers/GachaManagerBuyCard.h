#pragma once
// Plays the card-bought cut-scene when a card chest drops: its own canvases over a copy of the
// main camera that renders the lobby into a screen-sized texture behind them.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "platform/SceneNode.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"
#include "records/economy/ChestEvents.h"

namespace Model::Configs {
class CardChestConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Platform {
class Canvas;
class RawImage;
class RenderTexture;
}  // namespace Platform

namespace Client {

class UICardBought;

class GachaManagerBuyCard final : public SceneSingleton<GachaManagerBuyCard> {
public:
    static constexpr SceneSingletonResourcePath ResourcePathMarker{"Gacha/GachaManagerBuyCard"};
    // The canvas comes back under this timer id.
    static constexpr const char* CanvasTimerId = "GachaManagerBuyCard.CanvasActivation";

    GachaManagerBuyCard();
    ~GachaManagerBuyCard() override;

    bool IsVisible() const { return isVisible_; }

    void ShowCardBought(const Model::Configs::CardChestConfig* cardChestConfig,
                        const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier, int32_t luckyPoints);
    void Hide();
    void TearDown();
    // The back key completes the card view.
    void HandleBack();
    void OnCardChestDropped(Meta::Managers::EventCardChestDrop& event);

    GachaSceneGameControllerBuyCard* Controller() const { return controller_.get(); }
    Platform::SceneNode* DuplicatedCamera() const { return duplicatedCamera_.Get(); }
    Platform::ObjectHandle<Platform::RenderTexture> RenderTexture() const { return renderTexture_; }

    // Set in the scene.
    std::weak_ptr<GachaSceneDefinitionBuyCard> gachaSceneInstance_;
    std::weak_ptr<Platform::Canvas> canvasMain_;
    std::weak_ptr<Platform::Canvas> canvasBackground_;
    std::weak_ptr<UICardBought> uiCardBought_;
    std::weak_ptr<Platform::RawImage> rawImageBackground_;
    float canvasActivationDelay_ = 1.0f;
    static const Platform::SerializedMembers<GachaManagerBuyCard>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool isVisible_ = false;
    std::unique_ptr<GachaSceneGameControllerBuyCard> controller_;
    Platform::NodeHandle duplicatedCamera_;
    Platform::ObjectHandle<Platform::RenderTexture> renderTexture_;
    bool subscribed_ = false;
    bool installed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GachaManagerBuyCard, "Client.GachaManagerBuyCard")
