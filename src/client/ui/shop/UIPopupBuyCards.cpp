/*
 * Offers a carousel of chest cards and opens the chest of the card that is current when the buy
 * button is pressed. SetContent fills the carousel and a parallel list of steps in the same order,
 * so one index addresses both. A change of card arrives at OnCardChanged, which updates the price
 * and rarity chances and sends the index on as a command. OnBuyClicked finds the step again
 * through CurrentStep, checks the wallet, then sends the open command and closes. Handlers are
 * attached on initialization or activation and removed on teardown.
 */
#include "client/ui/shop/UIPopupBuyCards.h"

#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UICardPurchaseViews.h"
#include "client/ui/shop/UICardViews.h"
#include "client/util/Localization.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/LuckyChestService.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

UIPopupBuyCards::UIPopupBuyCards() = default;
UIPopupBuyCards::~UIPopupBuyCards() = default;

void UIPopupBuyCards::Initialize() {
    UIPopupBase::Initialize();
    AddHandlers();
    auto& locator = ServiceLocator::Instance();
    // Neither lookup is checked here. SetContent refuses to run without the card chest service,
    // while a null lucky chest service only gives the points bar a maximum of 0.
    luckyChestService_ = FindService<Meta::Managers::LuckyChestService>(locator);
    cardChestService_ = FindService<Meta::Managers::CardChestService>(locator);
}

// Shown again after a teardown: the handlers come back.
void UIPopupBuyCards::Activate() {
    UIPopupBase::Activate();
    AddHandlers();
}

// Can be called repeatedly: a token that is already set blocks a second subscription, so
// Initialize followed by Activate leaves one handler and one click buys once. If a widget is not
// there yet, its token stays empty and the next call tries again. The lambdas capture this, so
// they must be removed before the popup goes away.
void UIPopupBuyCards::AddHandlers() {
    if (auto button = buyButton_.lock(); button && !buyToken_) {
        buyToken_ = button->OnClick.Subscribe([this] { OnBuyClicked(); });
    }
    if (auto swipes = swipesController_.lock(); swipes && !changedToken_) {
        changedToken_ = swipes->OnElementChangedEvent.Subscribe([this](int32_t index) { OnCardChanged(index); });
    }
}

void UIPopupBuyCards::TearDown() {
    if (auto button = buyButton_.lock(); button && buyToken_) button->OnClick.Unsubscribe(*buyToken_);
    if (auto swipes = swipesController_.lock(); swipes && changedToken_) {
        swipes->OnElementChangedEvent.Unsubscribe(*changedToken_);
    }
    // Cleared even when the widget has already gone, since a leftover token would stop AddHandlers
    // from subscribing on the next activation.
    buyToken_.reset();
    changedToken_.reset();
    UIPopupBase::TearDown();
}

// Looks the alias up on first use and caches it. A missing alias throws, so callers get a
// reference and need no null check, though the currencies it returns are still checked where they
// are used.
Meta::Managers::CurrencyAlias& UIPopupBuyCards::Alias() {
    if (currencyAlias_ == nullptr) {
        currencyAlias_ = FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
        if (currencyAlias_ == nullptr) throw Ember::InvalidOperationException("UIPopupBuyCards needs the currency alias");
    }
    return *currencyAlias_;
}

// Built on first use because the constructor sets neither the template nor the container. Both are
// read just once, so changing them later does not affect an existing pool.
ComponentObjectPoolSceneNodeUI<UICardClosed>& UIPopupBuyCards::Pool() {
    if (pool_ == nullptr) {
        if (cardTemplate_ == nullptr) throw Ember::InvalidOperationException("UIPopupBuyCards has no card template");
        pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UICardClosed>>(cardTemplate_, cardsContainer_.Get());
    }
    return *pool_;
}

bool UIPopupBuyCards::SetContent(UISetupPopupBuyCards& setup) {
    if (cardChestService_ == nullptr) throw Ember::InvalidOperationException("UIPopupBuyCards needs the card chests");
    Pool().ReleaseAll();
    cardChestSequenceConfigs_.clear();
    // The carousel keeps the offer's order, which the pool's set of active cards does not.
    std::vector<std::shared_ptr<Platform::Component>> cards;
    for (Model::Configs::CardChestConfig* config : setup.CardChestConfigs) {
        // Skipped before either list grows, which keeps them aligned: an offer of A, null, B gives
        // cards A, B and steps A, B, with B at index 1 in both.
        if (config == nullptr) continue;
        auto card = Pool().Get();
        card->SetContent(config->ResourceIdRef(), config->Stars());
        cards.push_back(card);
        // A null step is stored, not dropped, because dropping it would shift the steps after it
        // against their cards. OnCardChanged and CurrentStep both allow for null entries.
        cardChestSequenceConfigs_.push_back(cardChestService_->GetCurrentChest(*config));
    }
    if (auto swipes = swipesController_.lock()) {
        // The step list must be complete by now, as selecting a card can run OnCardChanged, which
        // reads it.
        swipes->SetElements(std::move(cards));
        // From -1 any card in the list raises the card handler.
        swipes->SetCurrentElement(cardChestService_->UICardIndex(), false);
    }
    // With nothing added, the bar starts and ends at the current balance.
    SetLuckyPointsSlider(0);
    return true;
}

// Reads the carousel, not the pool, so the cards come in offer order. Elements of another type are
// left out, and the result is empty when the carousel is gone.
std::vector<std::shared_ptr<UICardClosed>> UIPopupBuyCards::Cards() const {
    std::vector<std::shared_ptr<UICardClosed>> cards;
    if (auto swipes = swipesController_.lock()) {
        for (const auto& element : swipes->Elements()) {
            if (auto card = std::dynamic_pointer_cast<UICardClosed>(element)) cards.push_back(card);
        }
    }
    return cards;
}

const Model::Configs::CardChestSequenceConfig* UIPopupBuyCards::CurrentStep() const {
    const auto swipes = swipesController_.lock();
    const int32_t index = swipes != nullptr ? swipes->CurrentIndex() : -1;
    if (index < 0 || static_cast<size_t>(index) >= cardChestSequenceConfigs_.size()) return nullptr;
    return cardChestSequenceConfigs_[static_cast<size_t>(index)];
}

// An index outside the step list is ignored entirely. A null step skips the display update, but
// the index is still sent.
void UIPopupBuyCards::OnCardChanged(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= cardChestSequenceConfigs_.size()) return;
    const auto* step = cardChestSequenceConfigs_[static_cast<size_t>(index)];
    if (step != nullptr) {
        if (auto button = buyButton_.lock()) button->SetContent(Alias().Soft(), step->PriceSoft(), AnalyticsSource);
        ShowRarities(*step);
    }
    // The index counts positions after null offers were dropped, the same numbering SetContent
    // uses to select a card.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(), Meta::CommandProcessor::Commands::CardChest::CardChestServiceSetCurrentCardCommand(index));
}

void UIPopupBuyCards::ShowRarities(const Model::Configs::CardChestSequenceConfig& step) {
    const auto* troopChest = step.TroopChestIdRef();
    const auto boxes = FindService<Meta::Managers::BoxesRewardController>(ServiceLocator::Instance());
    if (troopChest == nullptr || boxes == nullptr) return;
    const auto analysis = boxes->Analyze(*troopChest);
    const size_t count = analysis.Probabilities.size();
    // Dividing as floats keeps the fraction: weights 70, 25 and 5 with a total of 100 give 0.7,
    // 0.25 and 0.05, where whole numbers would give 0.
    const auto total = static_cast<float>(analysis.TotalWeight);
    for (size_t j = 0; j < rarities_.size(); ++j) {
        auto view = rarities_[j].lock();
        if (view == nullptr) continue;
        // Views and probabilities are paired by position. With four views and two probabilities,
        // views 2 and 3 are hidden; probabilities beyond the last view are not shown.
        const auto* rarity = j < count ? analysis.Probabilities[j].RarityConfig() : nullptr;
        if (rarity == nullptr) {
            view->SetVisibility(false);
            continue;
        }
        view->SetContent(*rarity, static_cast<float>(analysis.Probabilities[j].Weight()) / total);
        view->SetVisibility(true);
    }
}

void UIPopupBuyCards::OnBuyClicked() {
    const auto* step = CurrentStep();
    if (step == nullptr) return;
    auto* soft = Alias().Soft();
    const auto wallet = FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
    // A missing currency, a missing wallet and too small a balance all lead to the hint below,
    // with no command sent and the popup left open.
    if (soft != nullptr && wallet != nullptr && wallet->Has(*soft, step->PriceSoft())) {
        const auto* chest = step->CardChestIdRef();
        ServiceLocatorExtensions::ProcessCommand(
            ServiceLocator::Instance(),
            Meta::CommandProcessor::Commands::CardChest::CardChestOpenCommand(
                chest != nullptr ? std::optional<std::string>(chest->Key()) : std::nullopt));
        Close();
        return;
    }
    // The text key is this prefix, spelled as it stands, plus the currency's key, so it must match
    // the localization entries letter for letter. Without a currency, the prefix alone is looked
    // up.
    UIManager::Instance()->ShowHint(Localization::Get("NotEnought_" + (soft != nullptr ? soft->Key() : std::string())));
}

// The balance is expected to include the added points already: a balance of 120 with 20 added runs
// the bar from 100 to 120. The maximum is the current lucky chest's price in points, and missing
// services or currency count as 0.
void UIPopupBuyCards::SetLuckyPointsSlider(int32_t added) {
    auto slider = uiLuckyPointsSlider_.lock();
    if (slider == nullptr) return;
    const auto wallet = FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
    auto* points = Alias().LuckyPoints();
    const int32_t to = wallet != nullptr && points != nullptr ? wallet->Get(*points) : 0;
    const auto* lucky = luckyChestService_ != nullptr ? luckyChestService_->GetCurrentChest() : nullptr;
    const int32_t max = lucky != nullptr ? lucky->LuckyPointsPrice() : 0;
    slider->SetContent(static_cast<float>(to - added), static_cast<float>(to), static_cast<float>(max));
}

const Platform::SerializedMembers<UIPopupBuyCards>& UIPopupBuyCards::Serialized() {
    using T = UIPopupBuyCards;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names used in serialized data and are independent of the C++ names, so a
    // member can be renamed freely but its string cannot. Note that rarities has no leading
    // underscore.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::cardTemplate_>("_cardTemplate"),
                           M::Member<&T::cardsContainer_>("_cardsContainer"),
                           M::Member<&T::uiLuckyPointsSlider_>("_uiLuckyPointsSlider"),
                           M::Member<&T::buyButton_>("_buyButton"),
                           M::Member<&T::swipesController_>("_swipesController"),
                           M::Member<&T::rarities_>("rarities")};
    return members;
}

void RegisterBuyCardsTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the three entries a single time.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPopupBuyCards>();
        UIManager::RegisterOverlayClass<UIPopupBuyCards>();
        UIManager::RegisterSetupClass<UISetupPopupBuyCards>();
    });
}

}  // namespace Client
