#pragma once
// The panel the card-bought scene shows over the drawn card: the lucky bonus, the lucky points
// bar and the buttons OK, close, open the next card and lucky time. The scene polls it to know
// when the player is done with the card.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "client/ui/framework/UIBase.h"
#include "config/economy/CurrencyPrice.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CardChestConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Meta::Managers {
class CardChestService;
class CurrencyAlias;
class LuckyChestService;
}  // namespace Meta::Managers
namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UIButtonCurrencyPrice;
class UILuckyPointsSlider;

class UICardBought : public UIBase, public IGachaManagerUICard {
public:
    static constexpr const char* AnalyticsSource = "lucky_chest";

    UICardBought();
    ~UICardBought() override;

    // A new card: not completed again.
    void SetContent(const Model::Configs::CardChestConfig* cardChestConfig,
                    const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier, int32_t luckyPoints);
    bool IsCompleted() const override { return isCompleted_; }
    // Publishes EventCardBuyPopupClosed on the change to completed only.
    void Complete();
    void OnOpenNextClicked();
    void OnLuckyTimeClicked();

    int32_t StarsCount() const { return starsCount_; }
    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    // The lucky bonus shown: the modifier truncated, only above 1.
    int32_t LuckyBonus() const { return luckyBonus_; }
    int32_t LuckyPointsAdded() const { return luckyPoints_; }
    // The next card's soft price, while open-next offers one.
    const std::optional<Model::Configs::CurrencyPrice>& NextPrice() const { return nextPrice_; }

    static const Platform::SerializedMembers<UICardBought>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetButtons(int32_t added);
    void SetLuckyBonus(float luckyModifier);
    void OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event);
    Meta::Managers::CardChestService* CardChests();
    Meta::Managers::LuckyChestService* LuckyChests();
    Meta::Managers::CurrencyAlias* Alias();

    Platform::NodeHandle luckyContainer_;
    std::weak_ptr<Platform::Label> luckyBonusNumberText_;
    std::weak_ptr<UILuckyPointsSlider> uiLuckyPointsSlider_;
    std::weak_ptr<UIButton> buttonOk_;
    std::weak_ptr<UIButton> buttonClose_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonOpenNext_;
    std::weak_ptr<UIButton> buttonLuckyTime_;
    std::shared_ptr<Meta::Managers::CardChestService> cardChestService_;
    std::shared_ptr<Meta::Managers::LuckyChestService> luckyChestService_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    int32_t starsCount_ = 0;
    std::optional<Model::Configs::CurrencyPrice> nextPrice_;
    const Model::Configs::TroopsConfig* troopsConfig_ = nullptr;
    int32_t luckyBonus_ = 0;
    int32_t luckyPoints_ = 0;
    bool isCompleted_ = false;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardBought, "Client.UICardBought")
