#pragma once
// The choice among the card chests on sale: a carousel of closed cards, the rarity chances and
// soft price of the chosen one, the lucky points bar, and the buy button that opens it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CardChestSequenceConfig;
}
namespace Meta::Managers {
class CardChestService;
class CurrencyAlias;
class LuckyChestService;
}  // namespace Meta::Managers
namespace Platform {
class NodeTemplate;
}

namespace Client {

class UIButtonCurrencyPrice;
class UICardClosed;
class UICardSwipesController;
class UILuckyPointsSlider;
class UIRarityEntry;

class UIPopupBuyCards final : public UIPopupBase<UISetupPopupBuyCards> {
public:
    static constexpr const char* AnalyticsSource = "lucky_chest";

    UIPopupBuyCards();
    ~UIPopupBuyCards() override;

    void OnBuyClicked();
    // The carousel's current card became index.
    void OnCardChanged(int32_t index);
    // The bar from the balance less the points just added up to the balance.
    void SetLuckyPointsSlider(int32_t added);
    // The current card's step; null while no card is current.
    const Model::Configs::CardChestSequenceConfig* CurrentStep() const;
    std::shared_ptr<UICardSwipesController> SwipesController() const { return swipesController_.lock(); }
    std::vector<std::shared_ptr<UICardClosed>> Cards() const;
    static const Platform::SerializedMembers<UIPopupBuyCards>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    bool SetContent(UISetupPopupBuyCards& setup) override;

private:
    void AddHandlers();
    void ShowRarities(const Model::Configs::CardChestSequenceConfig& step);
    Meta::Managers::CurrencyAlias& Alias();
    ComponentObjectPoolSceneNodeUI<UICardClosed>& Pool();

    std::shared_ptr<const Platform::NodeTemplate> cardTemplate_;
    Platform::NodeHandle cardsContainer_;
    std::weak_ptr<UILuckyPointsSlider> uiLuckyPointsSlider_;
    std::weak_ptr<UIButtonCurrencyPrice> buyButton_;
    std::weak_ptr<UICardSwipesController> swipesController_;
    std::vector<std::weak_ptr<UIRarityEntry>> rarities_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UICardClosed>> pool_;
    std::vector<Model::Configs::CardChestSequenceConfig*> cardChestSequenceConfigs_;
    std::shared_ptr<Meta::Managers::LuckyChestService> luckyChestService_;
    std::shared_ptr<Meta::Managers::CardChestService> cardChestService_;
    std::optional<uint64_t> buyToken_;
    std::optional<uint64_t> changedToken_;
};

// The card purchase popup.
void RegisterBuyCardsTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupBuyCards, "Client.UIPopupBuyCards")
