/*
 * Fills and runs the popups that sell a battle pass: two show a pair of premium offers, one shows
 * level packs, and one shows a grid of rewards with two buy buttons. The premium pairs come from
 * SelectPremiumPassOffers, which sorts by extra levels, so index 0 goes to the default slot and
 * index 1 to the slot with more levels. Art, header and captions are then set from the pass
 * manager and the configs. Purchases report back through ServiceBus: a finished one closes a
 * premium popup, while a level pack reacts to the transaction it started itself.
 * RegisterPassOfferTypes makes the types known to the resource system and the UI manager.
 */
#include "client/ui/shop/pass_offers/PassOfferPopups.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/currency/UICurrency.h"
#include "client/ui/shop/pass_offers/IBattlePassArenaHeader.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "config/economy/BattlepassStyleConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"
#include "config/economy/RewardPremiumBattlepassConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/economy/IOfferPrice.h"

namespace Client {
namespace {

// The logger is created on the first call and shared from then on. It is made for the level packs
// popup, and the rewards popup logs through it too.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger<UIPopupBattlePassOfferLevels>();
    return logger;
}

// Gives null when there is no config manager. Callers treat that as an unknown pass type and don't
// fail.
const Model::Configs::AliasConfig* AliasRow() {
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    return configs != nullptr ? configs->Alias() : nullptr;
}

std::string KeyOf(const Model::Configs::BattlepassTypeConfig* type) { return type != nullptr ? type->Key() : std::string(); }
// After this an absent id and an empty one compare equal.
std::string IdOf(const std::optional<std::string>& id) { return id.value_or(std::string()); }

// Follows manager, link and style, and gives null at the first missing step. Callers pass that
// null on as a null art resource, so a pass without a style still opens its popup.
const Model::Configs::BattlepassStyleConfig* StyleOf(const Meta::Managers::AbstractBattlePassManager* manager) {
    const auto* link = manager != nullptr ? manager->CurrentBattlepassLink() : nullptr;
    return link != nullptr ? link->StyleIdRef() : nullptr;
}

// One art instance under the root: what an earlier opening left there goes first.
void SetArtInstance(const Platform::NodeHandle& root, const Model::Configs::ResourceConfig* resource) {
    // Every live child of this node is removed below, not just earlier art, so the root must hold
    // nothing else that has to survive a reopening.
    Platform::SceneNode* parent = root.Get();
    if (parent == nullptr) return;
    const auto engine = Platform::Engine::Current();
    // The children are gathered before the first one is destroyed, so the loop over Children()
    // doesn't run while destruction may be changing that list.
    std::vector<Platform::SceneNode*> old;
    for (const auto& child : parent->Children()) {
        if (!child->IsDestroyed()) old.push_back(child.get());
    }
    for (auto* child : old) engine->DestroyImmediate(*child);
    const auto art =
        ResourcesController::ResourcesManager::Instance().LoadTemplate<Platform::NodeTemplate>(resource);
    // By now the old art is gone, so a template that fails to load leaves the root empty and
    // doesn't leave the previous season's picture in place.
    if (art != nullptr) engine->Instantiate(*art, parent);
}

// A hidden header is just switched off and gets no unit. A shown one is activated first and then
// filled through whichever of its components implement IBattlePassArenaHeader; a node without such
// a component is simply shown.
void SetHeader(const Platform::NodeHandle& header, bool shown, const Model::Configs::IUnit* unit) {
    NodeActivation::SetActive(header, shown);
    Platform::SceneNode* node = header.Get();
    if (!shown || node == nullptr) return;
    for (const auto& component : node->Components()) {
        if (auto* view = dynamic_cast<IBattlePassArenaHeader*>(component.get())) view->SetContent(unit);
    }
}

// The cast gives null for a null manager and for a manager of another kind, so callers may pass
// either. The header then shows no unit.
const Model::Configs::IUnit* FeaturedUnit(const Meta::Managers::AbstractBattlePassManager* manager) {
    const auto* arena = dynamic_cast<const Meta::Managers::BattlePassArenaManager*>(manager);
    const auto* settings = arena != nullptr ? arena->CurrentSettings() : nullptr;
    return settings != nullptr ? settings->FeaturedUnitIdRef() : nullptr;
}

// Gives null when the offer's config is of another type or names no reward. Both the choice of
// offers and the count of extra levels go through here, so they read the same reward.
const Model::Configs::RewardPremiumBattlepassConfig* PremiumReward(const Meta::Managers::IShopOffer& offer) {
    const auto* config = dynamic_cast<const Model::Configs::OfferPremiumBattlepassConfig*>(offer.OfferConfig());
    return config != nullptr ? config->RewardIdRef() : nullptr;
}

// The controller's offer and, on its node, the card look it drives.
void FillPremiumCard(const std::weak_ptr<UIOfferBattlePassController>& slot,
                     const std::shared_ptr<Meta::Managers::BankOfferBattlepassPremium>& offer) {
    // A slot whose controller is gone is skipped, and the other card is still filled.
    auto controller = slot.lock();
    if (controller == nullptr) return;
    // The controller must get the offer before the discount is read from it further down;
    // otherwise the card would show the discount of whatever the controller held before.
    controller->SetContent(offer);
    Platform::SceneNode* node = controller->Node();
    auto view = node != nullptr ? node->GetComponent<UIBattlePassOfferElementView>() : nullptr;
    if (view == nullptr) return;
    view->SetLevels(ExtraLevelsOf(*offer));
    // The multiplier decides whether the badge is shown, and the percentage supplies its text.
    view->SetDiscount(controller->DiscountMultiplier() > 0.0f, controller->DiscountPercent());
}

// An event without a transaction counts as not done. Which offer was bought isn't looked at here.
bool IsDone(const EventTransactionEnded& event) {
    return event.Transaction() != nullptr && event.Transaction()->IsDone();
}

// Gives 0 when there is no cloud clock, and the remaining season time is then computed from that
// 0.
int64_t CloudNow() {
    const auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock != nullptr ? clock->Timestamp() : 0;
}

}  // namespace

// Gives 0 when the offer has no premium reward. Offers that came through SelectPremiumPassOffers
// do have one, as it drops the others.
int32_t ExtraLevelsOf(const Meta::Managers::BankOfferBattlepassPremium& offer) {
    const auto* reward = PremiumReward(offer);
    return reward != nullptr ? reward->ExtraLevels() : 0;
}

// Keeps the premium offers whose reward belongs to the given pass type and returns exactly two of
// them, the ones with the fewest extra levels, in rising order. Offers with 10, 0 and 25 extra
// levels give the pair 0 and 10, and the 25 is dropped. The popups index [0] and [1] without a
// check because of this promise.
PremiumPassOffers SelectPremiumPassOffers(Meta::Managers::OfferService& offers, const std::string& passTypeKey,
                                          const std::string& popupName) {
    PremiumPassOffers found;
    for (auto& offer : offers.GetOffersOfType<Meta::Managers::BankOfferBattlepassPremium>()) {
        const auto* reward = PremiumReward(*offer);
        if (reward != nullptr && IdOf(reward->BattlepassTypeId()) == passTypeKey) found.push_back(std::move(offer));
    }
    // The sort is stable, so offers with equal extra levels stay in the order the service gave
    // them, and that order settles which of them make the pair.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return ExtraLevelsOf(*a) < ExtraLevelsOf(*b);
    });
    // This check has to come before the resize: resizing a shorter list to 2 would fill it up with
    // null offers, which the popups would then dereference.
    if (found.size() < 2) {
        throw Ember::GameDesignException("Not enough offers to show in " + popupName);
    }
    found.resize(2);
    return found;
}

// ---- the premium card look

UIBattlePassOfferElementView::UIBattlePassOfferElementView() = default;
UIBattlePassOfferElementView::~UIBattlePassOfferElementView() = default;

// With 0 extra levels the caption's node is hidden, so the plain offer shows no level line. The
// text is set even then, which does no harm while the node is off.
void UIBattlePassOfferElementView::SetLevels(int32_t extraLevels) {
    auto caption = levelsCaption_.lock();
    if (caption == nullptr) return;
    NodeActivation::SetActive(caption->Node(), extraLevels > 0);
    caption->SetText(Ember::Format(Localization::Get("plus_levels_battlepass"), extraLevels));
}

// Without a badge node the caption is left alone as well. An amount of 30 is written as "-30%":
// the minus sign is part of the text, so the amount is passed as a positive number.
void UIBattlePassOfferElementView::SetDiscount(bool isVisible, int32_t discountAmount) {
    if (discount_.Get() == nullptr) return;
    NodeActivation::SetActive(discount_, isVisible);
    if (auto caption = discountCaption_.lock()) caption->SetText(Ember::Format("-{0}%", discountAmount));
}

// ---- the premium offer popups

UIPopupBattlePassOffer::UIPopupBattlePassOffer() = default;
UIPopupBattlePassOffer::~UIPopupBattlePassOffer() = default;

void UIPopupBattlePassOffer::Initialize() {
    UIPopupBase::Initialize();
    // The service may not be there yet at this point. SetContent looks it up again if this found
    // nothing.
    offerService_ = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
}

void UIPopupBattlePassOffer::Subscribe() {
    // Unsubscribe names the same event, object and handler, so a change to one of the two has to
    // be made in the other.
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIPopupBattlePassOffer::OnTransactionEnded);
}

void UIPopupBattlePassOffer::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPopupBattlePassOffer::OnTransactionEnded);
}

// Closes on any finished purchase, not just one of the two offers shown here. A failed or
// cancelled one leaves the popup open for another try.
void UIPopupBattlePassOffer::OnTransactionEnded(EventTransactionEnded& event) {
    if (IsDone(event)) Close();
}

// Throws when the offer service or the manager is missing, so a return always means a filled
// popup.
bool UIPopupBattlePassOffer::SetContent(UISetupPopupBattlePassOffer& setup) {
    if (offerService_ == nullptr) offerService_ = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    if (offerService_ == nullptr || setup.BattlePassManager == nullptr) {
        throw Ember::InvalidOperationException("UIPopupBattlePassOffer needs the offer service and a pass manager");
    }
    // The offers are chosen before anything is drawn. If there are fewer than two, the exception
    // leaves the art and both cards untouched.
    const auto offers = SelectPremiumPassOffers(*offerService_, KeyOf(setup.BattlePassManager->BattlePassType()),
                                                "UIPopupBattlePassOffer");
    const auto* style = StyleOf(setup.BattlePassManager.get());
    SetArtInstance(artRoot_, style != nullptr ? style->PopupBackgroundIdRef() : nullptr);
    FillPremiumCard(defaultOfferController_, offers[0]);
    FillPremiumCard(levelsOfferController_, offers[1]);
    return true;
}

UIPopupBattlePassArenaOffer::UIPopupBattlePassArenaOffer() = default;
UIPopupBattlePassArenaOffer::~UIPopupBattlePassArenaOffer() = default;

void UIPopupBattlePassArenaOffer::Initialize() {
    UIPopupBase::Initialize();
    offerService_ = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
}

void UIPopupBattlePassArenaOffer::Subscribe() {
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIPopupBattlePassArenaOffer::OnTransactionEnded);
}

void UIPopupBattlePassArenaOffer::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPopupBattlePassArenaOffer::OnTransactionEnded);
}

// Works as in the premium popup: any finished purchase closes it, and other outcomes leave it
// open.
void UIPopupBattlePassArenaOffer::OnTransactionEnded(EventTransactionEnded& event) {
    if (IsDone(event)) Close();
}

// Differs from the premium popup in its surroundings: it has a header and a countdown and no art
// root. The choice of offers and the filling of cards are shared.
bool UIPopupBattlePassArenaOffer::SetContent(UISetupPopupBattlePassArenaOffer& setup) {
    if (offerService_ == nullptr) offerService_ = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    if (offerService_ == nullptr || setup.BattlePassArenaManager == nullptr) {
        throw Ember::InvalidOperationException("UIPopupBattlePassArenaOffer needs the offer service and a pass manager");
    }
    const auto& manager = *setup.BattlePassArenaManager;
    const auto* type = manager.BattlePassType();
    // The arena popup reports the same text as the premium popup.
    const auto offers = SelectPremiumPassOffers(*offerService_, KeyOf(type), "UIPopupBattlePassOffer");
    const auto* alias = AliasRow();
    // The types are compared by address, so both references have to lead to the same config row
    // object. A missing type or alias row counts as not arena, and the header is then hidden.
    const bool isArena = type != nullptr && alias != nullptr && alias->BattlepassArenaTypeIdRef() == type;
    SetHeader(arenaHeader_, isArena, isArena ? FeaturedUnit(&manager) : nullptr);
    // The countdown is optional. Without an arena client it is given 0 as the finish time.
    if (auto timer = countdown_.lock()) {
        const auto client = FindService<Arena::BattlePassArenaServiceClient>(ServiceLocator::Instance());
        timer->SetContent(Localization::Get("caption_ends_in"), client != nullptr ? client->FinishAt() : 0);
    }
    FillPremiumCard(defaultOfferController_, offers[0]);
    FillPremiumCard(levelsOfferController_, offers[1]);
    return true;
}

// ---- the level packs

UIPopupBattlePassOfferLevelsElement::UIPopupBattlePassOfferLevelsElement() = default;
UIPopupBattlePassOfferLevelsElement::~UIPopupBattlePassOfferLevelsElement() = default;

// Takes over the offer and the placement for later: RunTransaction buys the stored offer, and
// OnTransactionEnded needs the placement for the reward animation. A null offer, or one without a
// config, hides the element.
void UIPopupBattlePassOfferLevelsElement::SetContent(
    std::shared_ptr<Meta::Managers::BankOfferBattlepassLevels> bankOffer, Meta::Core::PlacementTokenPtr placement,
    const Model::Configs::BattlepassTypeConfig* battlepassType) {
    // Stored before the null check on purpose of state: an element refilled without an offer
    // forgets the earlier one, and RunTransaction then does nothing.
    offer_ = std::move(bankOffer);
    placement_ = std::move(placement);
    const auto* config = offer_ != nullptr ? offer_->Config() : nullptr;
    SetVisibility(config != nullptr);
    if (config == nullptr) return;
    const int32_t levels = config->Levels();
    const std::string typeKey = KeyOf(battlepassType);
    // There can be one icon per pass type. The one whose key equals the pass's type key is shown
    // with the bare number of levels, such as "5", and the rest are switched off, which also
    // clears the choice made by an earlier filling.
    for (const auto& icon : icons_) {
        const bool mine = icon.Key == typeKey;
        NodeActivation::SetActive(icon.Target, mine);
        if (auto caption = icon.Caption.lock(); caption && mine) caption->SetText(std::to_string(levels));
    }
    if (auto caption = plusLevelCaption_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("caption_battlepass_plus_level_format"), levels));
    }
    // The kind of price picks the button. Each branch hides the other button before showing its
    // own, since the element may have been filled earlier with an offer of the other kind. A price
    // of neither kind touches neither button.
    const auto* price = offer_->Price();
    if (const auto* currency = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(price)) {
        NodeActivation::SetActive(storePriceButton_, false);
        if (auto button = currencyPriceButton_.lock()) {
            NodeActivation::SetActive(button->Node(), true);
            button->SetContent(*currency, offer_->Criteria(), this, std::string(AnalyticsSource));
        }
    } else if (dynamic_cast<const Meta::Managers::OfferPriceInApp*>(price) != nullptr) {
        NodeActivation::SetActive(currencyPriceButton_, false);
        if (auto button = storePriceButton_.lock()) {
            NodeActivation::SetActive(button->Node(), true);
            button->SetContent(std::make_shared<DefaultButtonInappDataProvider>(*offer_, this, std::nullopt));
            button->Refresh();
        }
    }
}

// Compares by address, not by offer. Two elements that sell the same offer therefore don't answer
// to each other's purchases, and with nothing started the answer is no.
bool UIPopupBattlePassOfferLevelsElement::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return pending_ != nullptr && pending_.get() == &transaction;
}

// Remembers the transaction it starts so that the end event can be matched to this element. A
// later start replaces the earlier one, so the element follows its latest purchase.
void UIPopupBattlePassOfferLevelsElement::RunTransaction() {
    const auto service = FindService<Shop::TransactionService>(ServiceLocator::Instance());
    if (service == nullptr || offer_ == nullptr) return;
    pending_ = Shop::TransactionHelperUI::RunTransactionFromButton(*service, offer_, Shop::TransactionSettings::Default());
}

void UIPopupBattlePassOfferLevelsElement::Subscribe() {
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this,
                                                            &UIPopupBattlePassOfferLevelsElement::OnTransactionEnded);
}

void UIPopupBattlePassOfferLevelsElement::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this,
                                                              &UIPopupBattlePassOfferLevelsElement::OnTransactionEnded);
}

// Events for other purchases are dropped here. Unlike the premium popups, nothing closes
// afterwards, so the player can go on buying packs.
void UIPopupBattlePassOfferLevelsElement::OnTransactionEnded(EventTransactionEnded& event) {
    if (event.Transaction() == nullptr || !IsMyTransaction(*event.Transaction())) return;
    // Whatever the outcome: points granted before a failure still fly.
    auto source = emitSource_.lock();
    // The animation needs a live source, the currency UI and a placement. If one is missing the
    // animation is skipped; the purchase itself has already ended and isn't affected.
    auto* currency = UICurrency::Instance();
    if (source != nullptr && currency != nullptr && placement_ != nullptr) {
        currency->TryPlayAnimationEvent(placement_, *source);
    }
}

UIPopupBattlePassOfferLevels::UIPopupBattlePassOfferLevels() = default;
UIPopupBattlePassOfferLevels::~UIPopupBattlePassOfferLevels() = default;

// The argument is ignored: whatever is asked for, the points fly to the same place. The result is
// null once that target is gone.
std::shared_ptr<Platform::RectTransform> UIPopupBattlePassOfferLevels::GetTarget(const std::string&) {
    return pointsTarget_.lock();
}

// Looks the service up on first use and tries again on later calls until it is found. The popup
// keeps the ownership, so callers just borrow the pointer and must expect null.
Meta::Managers::OfferService* UIPopupBattlePassOfferLevels::Offers() {
    if (offerService_ == nullptr) offerService_ = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    return offerService_.get();
}

bool UIPopupBattlePassOfferLevels::SetContent(UISetupPopupBattlePassOfferLevels& setup) {
    if (setup.BattlePassManager == nullptr) {
        throw Ember::InvalidOperationException("UIPopupBattlePassOfferLevels needs a pass manager");
    }
    const auto* alias = AliasRow();
    const auto* type = setup.BattlePassManager->BattlePassType();
    // Here the normal pass is the one that is recognised, and anything else gets the arena look,
    // including a missing type or alias row. The arena popup above decides the other way round, so
    // an unknown type hides the header there and shows it here.
    const bool isNormal = type != nullptr && alias != nullptr && alias->BattlepassNormalTypeIdRef() == type;
    SetArt(setup, isNormal);
    SetWidget(isNormal);
    SetOffers(setup);
    return true;
}

// The normal pass gets a background picture and no header. Other passes get the header with the
// featured unit, and artRoot_ isn't touched.
void UIPopupBattlePassOfferLevels::SetArt(UISetupPopupBattlePassOfferLevels& setup, bool isNormal) {
    if (isNormal) {
        NodeActivation::SetActive(arenaHeader_, false);
        const auto* style = StyleOf(setup.BattlePassManager.get());
        SetArtInstance(artRoot_, style != nullptr ? style->PopupOfferLevelsBackgroundIdRef() : nullptr);
        return;
    }
    SetHeader(arenaHeader_, true, FeaturedUnit(setup.BattlePassManager.get()));
}

// Both bars are set on each call, so exactly one is switched on whatever an earlier opening left
// behind.
void UIPopupBattlePassOfferLevels::SetWidget(bool isNormal) {
    NodeActivation::SetActive(normalBar_, isNormal);
    NodeActivation::SetActive(arenaBar_, !isNormal);
}

// Matches elements to offers by position: elements_[0] gets OfferId1, elements_[1] gets OfferId2
// and elements_[2] gets OfferId3. SetContent has already checked that the manager isn't null.
void UIPopupBattlePassOfferLevels::SetOffers(UISetupPopupBattlePassOfferLevels& setup) {
    std::vector<std::string> keys;
    if (setup.Placement != nullptr) {
        keys = {IdOf(setup.Placement->OfferId1()), IdOf(setup.Placement->OfferId2()),
                IdOf(setup.Placement->OfferId3())};
    }
    auto* offers = Offers();
    const auto* type = setup.BattlePassManager->BattlePassType();
    for (size_t i = 0; i < elements_.size(); ++i) {
        auto element = elements_[i].lock();
        // A missing element is skipped without shifting the rest, so the later ones keep their own
        // offers.
        if (element == nullptr) continue;
        std::shared_ptr<Meta::Managers::BankOfferBattlepassLevels> offer;
        // Without a placement there are no keys, and an element past the third has no key either.
        // In both cases the offer stays null.
        if (i < keys.size() && offers != nullptr) offer = offers->GetOffer<Meta::Managers::BankOfferBattlepassLevels>(keys[i]);
        // A missing offer is logged but isn't an error: the element is still filled below, with
        // null, and hides itself. The other packs stay on sale.
        if (offer == nullptr) {
            Logger()->Warning(Ember::Format("No battle pass levels offer under the key '{0}'",
                                            i < keys.size() ? keys[i] : std::string()));
        }
        element->SetContent(std::move(offer), setup.BattlePassManager->Placement(), type);
    }
}

// ---- the rewards grid

UIPopupBattlePassOfferRewardsElement::UIPopupBattlePassOfferRewardsElement() = default;
UIPopupBattlePassOfferRewardsElement::~UIPopupBattlePassOfferRewardsElement() = default;

// The badge is set even when the record has no reward, so a cell that is reused for another record
// doesn't keep the badge of the one before.
void UIPopupBattlePassOfferRewardsElement::SetContent(const PassRewardRecord& record) {
    const auto* reward = record.Config != nullptr ? record.Config->RewardIdRef() : nullptr;
    if (auto view = reward_.lock(); view && reward != nullptr) view->SetContent(*reward);
    NodeActivation::SetActive(extraBadge_, record.IsExtra);
}

UIPopupBattlePassOfferRewardsElementLine::UIPopupBattlePassOfferRewardsElementLine() = default;
UIPopupBattlePassOfferRewardsElementLine::~UIPopupBattlePassOfferRewardsElementLine() = default;

// Shows the records from index "from" onwards, one per element. With 10 records and 4 elements,
// from = 8 fills the first two elements with records 8 and 9 and hides the other two.
void UIPopupBattlePassOfferRewardsElementLine::SetContent(const std::vector<PassRewardRecord>& records,
                                                          size_t from) {
    for (size_t i = 0; i < elements_.size(); ++i) {
        auto element = elements_[i].lock();
        if (element == nullptr) continue;
        const size_t index = from + i;
        element->SetVisibility(index < records.size());
        if (index < records.size()) element->SetContent(records[index]);
    }
}

UIPopupBattlePassOfferRewards::UIPopupBattlePassOfferRewards() = default;
UIPopupBattlePassOfferRewards::~UIPopupBattlePassOfferRewards() = default;

// This has to run before SetContent, which throws if the offer service or the pass manager is
// missing and doesn't look them up again. The service client may be missing: the time display
// copes with that.
void UIPopupBattlePassOfferRewards::Initialize() {
    UIPopupBase::Initialize();
    auto& locator = ServiceLocator::Instance();
    offerService_ = FindService<Meta::Managers::OfferService>(locator);
    battlePassManager_ = FindService<Meta::Managers::BattlePassManager>(locator);
    battlePassServiceClient_ = FindService<Arena::BattlePassServiceClient>(locator);
}

void UIPopupBattlePassOfferRewards::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIPopupBattlePassOfferRewards::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIPopupBattlePassOfferRewards::OnBattlePassActivated);
}

void UIPopupBattlePassOfferRewards::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIPopupBattlePassOfferRewards::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIPopupBattlePassOfferRewards::OnBattlePassActivated);
}

void UIPopupBattlePassOfferRewards::Update() {
    UIPopupBase::Update();
    // Called without force, so it does real work just on some frames.
    UpdateRemainingTime(false);
}

// A finished purchase leads on to the pass window and then closes the popup. An activation of the
// pass, handled below, closes it without opening anything.
void UIPopupBattlePassOfferRewards::OnTransactionEnded(EventTransactionEnded& event) {
    if (!IsDone(event)) return;
    OpenBattlepassWindow();
    Close();
}

void UIPopupBattlePassOfferRewards::OnBattlePassActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) {
    Close();
}

bool UIPopupBattlePassOfferRewards::SetContent(UISetupPopupBattlePassOfferRewards&) {
    if (offerService_ == nullptr || battlePassManager_ == nullptr) {
        throw Ember::InvalidOperationException("UIPopupBattlePassOfferRewards needs the offer service and the pass");
    }
    const auto* alias = AliasRow();
    // This popup sells the normal pass, so the type id comes from the alias row and not from a
    // manager's current type.
    const auto offers = SelectPremiumPassOffers(
        *offerService_, alias != nullptr ? IdOf(alias->BattlepassNormalTypeId()) : std::string(),
        "UIPopupBattlePassOfferRewards");
    if (auto button = buyButton_.lock()) button->SetContent(offers[0]);
    if (auto button = buyExtraButton_.lock()) button->SetContent(offers[1]);
    const auto* style = StyleOf(battlePassManager_.get());
    SetArtInstance(artRoot_, style != nullptr ? style->PopupOfferBackgroundIdRef() : nullptr);
    // The grid is built with the extra levels of the bigger offer, the one behind the second
    // button.
    SetRewards(ExtraLevelsOf(*offers[1]));
    // Forced, so that the caption and the slider are right as soon as the popup is filled and
    // don't wait for the next frame on which Update lets the work through.
    UpdateRemainingTime(true);
    return true;
}

// Builds the reward records from the current level, the highest level and the extra levels, then
// hands them to the scrolling list row by row. The generator starts from the same seed each time,
// so it gives the same sequence of draws at every opening.
void UIPopupBattlePassOfferRewards::SetRewards(int32_t extraLevels) {
    // A generator of our own: the engine's sequence goes on as if the popup never opened.
    Platform::RandomGenerator random(GridSeed);
    const auto* manager = battlePassManager_.get();
    const auto grid = PassRewardsGridBuilder::Build(
        [manager](int32_t level, bool isPremium) { return manager->GetLevelReward(level, isPremium); },
        manager->GetCurrentLevel(), manager->CurrentMaxLevel(), extraLevels, entryCountInRow_, random);
    // Kept in a member because the list's callback below reads the records later, after this
    // method has returned and the local grid is gone.
    randomized_ = grid.Records;
    NodeActivation::SetActive(bonusBadge_, grid.HasBonus);
    auto list = list_.lock();
    if (list == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    for (const auto& row : rows_) {
        if (auto view = row.lock()) views.push_back(view);
    }
    const int32_t rowSize = entryCountInRow_;
    // The list works with the few row views it is given and asks for them to be filled as needed.
    // The first callback shows a view and fills it for a row, the second hides it. Row 2 with 4
    // entries per row starts at record 2 * 4 = 8. Both callbacks capture this popup, while the row
    // size is copied, so it stays the one the row count was computed with.
    list->SetContent(
        views, PassRewardsGridBuilder::RowCount(static_cast<int32_t>(randomized_.size()), rowSize), 0,
        [this, rowSize](int32_t viewIndex, int32_t row) {
            // The sign is tested before the cast: a negative index turned into size_t would become
            // a huge number.
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) {
                view->SetVisibility(true);
                view->SetContent(randomized_, static_cast<size_t>(row) * static_cast<size_t>(rowSize));
            }
        },
        [this](int32_t viewIndex) {
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) view->SetVisibility(false);
        });
}

// Without force it works just while the caption is visible and on frames whose number divides by
// TimeFrames, which keeps the formatting out of most frames. With force both tests are skipped,
// and the slider is updated even if there is no caption.
void UIPopupBattlePassOfferRewards::UpdateRemainingTime(bool isForce) {
    auto caption = seasonEndsCaption_.lock();
    if (!isForce) {
        if (caption == nullptr || caption->Node() == nullptr || !caption->Node()->ActiveInHierarchy()) return;
        if (Platform::Time::FrameCount() % TimeFrames != 0) return;
    }
    // Without a service client the remaining time is 0: the caption becomes empty, and the slider,
    // if there is a schedule, goes to full.
    const int64_t remaining =
        battlePassServiceClient_ != nullptr ? battlePassServiceClient_->GetRemainingTimeLong(CloudNow()) : 0;
    if (caption != nullptr) {
        caption->SetText(battlePassServiceClient_ != nullptr
                             ? TimeUtils::DaysStr3(std::chrono::seconds(remaining), true)
                             : std::string());
    }
    auto slider = seasonSlider_.lock();
    const auto* schedule =
        battlePassManager_ != nullptr ? battlePassManager_->CurrentBattlepassScheduleConfig() : nullptr;
    // Without a schedule the slider keeps its value; the caption has already been updated by then.
    if (slider == nullptr || schedule == nullptr) return;
    // The slider shows the part of the season that has passed. A window of 2,592,000 seconds with
    // 648,000 left gives 1 - 0.25 = 0.75. Both ends are widened to 64 bits before the subtraction,
    // so the difference can't overflow a narrower type.
    const int64_t window = static_cast<int64_t>(schedule->EndAt()) - static_cast<int64_t>(schedule->StartAt());
    // A window of no length is over: full rather than a division by zero.
    const float elapsed = window > 0 ? 1.0f - static_cast<float>(remaining) / static_cast<float>(window) : 1.0f;
    slider->SetValue(elapsed);
}

// Opens the pass window on its rewards page at the first level with a reward to collect, or
// refills the window if it is already the active one.
void UIPopupBattlePassOfferRewards::OpenBattlepassWindow() {
    int32_t level = -1;
    bool isGold = false;
    // The level is set back to -1 on failure because the call takes it as an output and may have
    // written to it. -1 therefore stands for no particular level.
    if (battlePassManager_ == nullptr || !battlePassManager_->GetFirstEligibleRewardLevel(level, isGold)) level = -1;
    auto setup = std::make_shared<UISetupWindowBattlePassAndQuests>(BattlePassAndQuestsPage::Rewards, level);
    const auto* overlayClass = UIManager::FindOverlayClass(UIWindowBattlePassAndQuestsTypeName);
    // The caller closes the popup after this returns, so with an unregistered window the player
    // just sees the popup go.
    if (overlayClass == nullptr) {
        Logger()->Error(Ember::Format("{0} is not registered", UIWindowBattlePassAndQuestsTypeName));
        return;
    }
    auto& manager = *UIManager::Instance();
    // The open window is refilled in place: the old effects are cleared before the new content
    // goes in, and the effects are started after it. A window of the right class that doesn't
    // offer IBattlePassWindow falls through to a normal activation.
    if (const auto window = manager.GetActiveWindow(); window != nullptr && overlayClass->IsA(*window)) {
        if (auto* pass = dynamic_cast<IBattlePassWindow*>(window.get())) {
            pass->ClearEffects();
            pass->SetContent(setup);
            pass->PlayEffects();
            return;
        }
    }
    // The setup can be moved here because the branch above that also uses it has returned.
    manager.ActivateWindow(*overlayClass, std::move(setup), ActivationSettings::Default());
}

// ---- members

const Platform::SerializedMembers<UIBattlePassOfferElementView>& UIBattlePassOfferElementView::Serialized() {
    using T = UIBattlePassOfferElementView;
    using M = Platform::SerializedMembers<T>;
    // Ties members to the names they are serialized under, so levelsCaption_ goes by
    // "_levelsCaption". The name is separate from the C++ identifier, and renaming the member
    // doesn't change it. The table is built on the first call and shared afterwards; the other
    // Serialized methods work the same way.
    static const M members{M::Member<&T::levelsCaption_>("_levelsCaption"),
                           M::Member<&T::purchaseButtonRoot_>("_purchaseButtonRoot"),
                           M::Member<&T::discount_>("_discount"),
                           M::Member<&T::discountCaption_>("_discountCaption")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOffer>& UIPopupBattlePassOffer::Serialized() {
    using T = UIPopupBattlePassOffer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::defaultOfferController_>("_defaultOfferController"),
                           M::Member<&T::levelsOfferController_>("_levelsOfferController"),
                           M::Member<&T::artRoot_>("_artRoot")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassArenaOffer>& UIPopupBattlePassArenaOffer::Serialized() {
    using T = UIPopupBattlePassArenaOffer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::defaultOfferController_>("_defaultOfferController"),
                           M::Member<&T::levelsOfferController_>("_levelsOfferController"),
                           M::Member<&T::countdown_>("_countdown"), M::Member<&T::arenaHeader_>("_arenaHeader")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferLevelsElementIcon>&
UIPopupBattlePassOfferLevelsElementIcon::Serialized() {
    using T = UIPopupBattlePassOfferLevelsElementIcon;
    using M = Platform::SerializedMembers<T>;
    // These names carry no underscore, unlike those of the other types here. Key is what the level
    // pack element compares with the pass's type key.
    static const M members{M::Member<&T::Key>("Key"), M::Member<&T::Target>("Target"),
                           M::Member<&T::Caption>("Caption")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferLevelsElement>&
UIPopupBattlePassOfferLevelsElement::Serialized() {
    using T = UIPopupBattlePassOfferLevelsElement;
    using M = Platform::SerializedMembers<T>;
    // The offer, the placement and the pending transaction aren't listed: they are state that
    // SetContent and RunTransaction set while the popup runs.
    static const M members{M::Member<&T::plusLevelCaption_>("_plusLevelCaption"),
                           M::Member<&T::emitSource_>("_emitSource"), M::Member<&T::icons_>("_icons"),
                           M::Member<&T::storePriceButton_>("_storePriceButton"),
                           M::Member<&T::currencyPriceButton_>("_currencyPriceButton")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferLevels>& UIPopupBattlePassOfferLevels::Serialized() {
    using T = UIPopupBattlePassOfferLevels;
    using M = Platform::SerializedMembers<T>;
    // The order inside _elements matters, since the position of an element decides which of the
    // placement's three offers it shows.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::arenaHeader_>("_arenaHeader"), M::Member<&T::elements_>("_elements"),
                           M::Member<&T::normalBar_>("_normalBar"), M::Member<&T::arenaBar_>("_arenaBar"),
                           M::Member<&T::pointsTarget_>("_pointsTarget")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferRewardsElement>&
UIPopupBattlePassOfferRewardsElement::Serialized() {
    using T = UIPopupBattlePassOfferRewardsElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"), M::Member<&T::extraBadge_>("_extraBadge")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferRewardsElementLine>&
UIPopupBattlePassOfferRewardsElementLine::Serialized() {
    using T = UIPopupBattlePassOfferRewardsElementLine;
    using M = Platform::SerializedMembers<T>;
    // The order of the elements is the order of the records within a row.
    static const M members{M::Member<&T::elements_>("_elements")};
    return members;
}

const Platform::SerializedMembers<UIPopupBattlePassOfferRewards>& UIPopupBattlePassOfferRewards::Serialized() {
    using T = UIPopupBattlePassOfferRewards;
    using M = Platform::SerializedMembers<T>;
    // _entryCountInRow has to agree with the number of elements in a row's line. With 5 entries
    // per row and 4 elements in the line, row 0 would show records 0 to 3 and row 1 would start at
    // 5, so record 4 would not appear.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::list_>("_list"),
                           M::Member<&T::rows_>("_rows"),
                           M::Member<&T::entryCountInRow_>("_entryCountInRow"),
                           M::Member<&T::bonusBadge_>("_bonusBadge"),
                           M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::buyButton_>("_buyButton"),
                           M::Member<&T::buyExtraButton_>("_buyExtraButton"),
                           M::Member<&T::seasonSlider_>("_seasonSlider"),
                           M::Member<&T::seasonEndsCaption_>("_seasonEndsCaption")};
    return members;
}

// May be called repeatedly and from several threads: the registration runs once, and callers that
// arrive meanwhile wait until it is finished.
void RegisterPassOfferTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIBattlePassOfferElementView>();
        ResourceTypes::Register<UIPopupBattlePassOffer>();
        ResourceTypes::Register<UIPopupBattlePassArenaOffer>();
        ResourceTypes::Register<UIPopupBattlePassOfferLevelsElement>();
        ResourceTypes::Register<UIPopupBattlePassOfferLevels>();
        ResourceTypes::Register<UIPopupBattlePassOfferRewardsElement>();
        ResourceTypes::Register<UIPopupBattlePassOfferRewardsElementLine>();
        ResourceTypes::Register<UIPopupBattlePassOfferRewards>();
        // The four popups are registered here a second time, as overlays that the UI manager can
        // open. The cards, cells and rows above are parts inside them and need just the resource
        // registration.
        UIManager::RegisterOverlayClass<UIPopupBattlePassOffer>();
        UIManager::RegisterOverlayClass<UIPopupBattlePassArenaOffer>();
        UIManager::RegisterOverlayClass<UIPopupBattlePassOfferLevels>();
        UIManager::RegisterOverlayClass<UIPopupBattlePassOfferRewards>();
        // Each popup has its own setup type, so a new popup needs an entry in all three groups.
        UIManager::RegisterSetupClass<UISetupPopupBattlePassOffer>();
        UIManager::RegisterSetupClass<UISetupPopupBattlePassArenaOffer>();
        UIManager::RegisterSetupClass<UISetupPopupBattlePassOfferLevels>();
        UIManager::RegisterSetupClass<UISetupPopupBattlePassOfferRewards>();
    });
}

}  // namespace Client
