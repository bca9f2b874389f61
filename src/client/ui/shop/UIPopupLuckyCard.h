#pragma once
// The pick of a lucky or expedition chest: the offered cards side by side, one picked for free,
// the others bought one by one at their own prices; a tap outside closes once the free pick is
// made, and the popup closes by itself after the last card.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIWindowBase.h"
#include "config/economy/CurrencyPrice.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class TroopsLevelConfig;
}
namespace Platform {
class NodeTemplate;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Client {

class GachaSceneDefinitionBuyCard;
class ResourceObjectCameraFollower;
class UIButton;
class UIButtonCurrencyPrice;

class UICardShopSelectable final : public UIBase {
public:
    static constexpr float ScaleTime = 0.23f;
    static constexpr float Distance = 10.0f;
    static constexpr const char* AnalyticsSource = "lucky_chest";
    using ClickCallback = std::function<void(UICardShopSelectable&)>;

    UICardShopSelectable();
    ~UICardShopSelectable() override;

    void SetContent(int32_t index, int32_t option, const Model::Configs::TroopsLevelConfig* troopsLevelConfig,
                    const Model::Configs::CurrencyPrice& price, ClickCallback clickCallback);
    // Free: the claim button; else the buy button with the price.
    void SetPrice(const Model::Configs::CurrencyPrice& price);
    // Hides the buttons and shrinks the card away, then hides the view.
    void Pick();
    int32_t Option() const { return option_; }
    int32_t Index() const { return index_; }
    // The chest's drop list lost the entry at oldOption: a later entry moves one down.
    void FixOption(int32_t oldOption);
    const Model::Configs::TroopsLevelConfig* TroopsLevel() const { return troopsLevelConfig_; }
    const Model::Configs::CurrencyPrice& Price() const { return price_; }
    // The reveal's two steps, for the timing they follow.
    bool IsRevealStarted() const { return revealStarted_; }
    // The card's 3D stage, placed apart from the others in world space.
    Platform::SceneNode* Stage() const { return target_.Get(); }
    bool AreButtonsShown() const;
    static const Platform::SerializedMembers<UICardShopSelectable>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpCard3D();
    void StartReveal();
    void KillReveal();
    std::string TimerKey(const char* step) const;

    Platform::NodeHandle card_;
    std::weak_ptr<Platform::RawImage> rawImageCard_;
    std::weak_ptr<Platform::RawImage> rawImageStars_;
    std::weak_ptr<ResourceObjectCameraFollower> followerCard_;
    std::weak_ptr<ResourceObjectCameraFollower> followerStars_;
    Platform::NodeHandle target_;
    std::weak_ptr<GachaSceneDefinitionBuyCard> gacha_;
    std::optional<Tasks::Task<std::shared_ptr<const Platform::Sprite>>> iconTask_;
    float timeForButtons_ = 1.0f;
    float timeInterval_ = 0.5f;
    Platform::NodeHandle buttons_;
    std::weak_ptr<UIButton> claimButton_;
    std::weak_ptr<UIButtonCurrencyPrice> buyButton_;
    int32_t index_ = 0;
    int32_t option_ = 0;
    const Model::Configs::TroopsLevelConfig* troopsLevelConfig_ = nullptr;
    Model::Configs::CurrencyPrice price_;
    ClickCallback clickCallback_;
    bool revealStarted_ = false;
};

class UIPopupLuckyCard final : public UIPopupBase<UISetupPopupLuckyCard> {
public:
    static constexpr float Delay = 0.27f;
    static constexpr float MoveTime = 0.4f;
    static constexpr const char* TimerKey = "UIPopupLuckyCard";

    UIPopupLuckyCard();
    ~UIPopupLuckyCard() override;
    void Final() override;
    // The pick of a card on either of its buttons.
    void OnCardClick(UICardShopSelectable& card);
    const std::vector<std::shared_ptr<UICardShopSelectable>>& CardViews() const { return cardViews_; }
    static const Platform::SerializedMembers<UIPopupLuckyCard>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupLuckyCard& setup) override;

private:
    void UpdateHints();
    void PlaceCards(bool animate);
    // Sends the pick; false when the meta layer refused it.
    bool SendPick(int32_t option);

    Platform::NodeHandle selectCardText_;
    Platform::NodeHandle buyCardsText_;
    Platform::NodeHandle clickToCloseText_;
    std::shared_ptr<const Platform::NodeTemplate> cardTemplate_;
    Platform::NodeHandle cardsPositions_;
    Platform::NodeHandle cardsContainer_;
    std::weak_ptr<UIButton> overlayButton_;
    std::vector<Platform::NodeHandle> positions_;
    std::vector<std::shared_ptr<UICardShopSelectable>> cardViews_;
    Meta::Economy::IChestService* chestService_ = nullptr;
    Meta::Economy::LuckyCardMeta luckyCardMeta_;
};

// The pick popup and its card; apart from the shop's other types, which test layouts replace.
void RegisterLuckyCardTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardShopSelectable, "Client.UICardShopSelectable")
EMBER_TYPE_NAME(Client::UIPopupLuckyCard, "Client.UIPopupLuckyCard")
