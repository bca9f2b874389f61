/*
 * Drives the lobby popups that sell selectable-hero offers and currency packs. In the hero popup a
 * slot opens a list of heroes, a click there sends a command with the offer key, the hero and the
 * slot index, and the slot repaints when a bus event for its offer and index arrives. The buy
 * buttons stay locked until their slots report a chosen hero. In the currency popup a content part
 * fills two packs from a placement, and a pack builds its own price button. Transaction-ended
 * events make both kinds refresh. Objects that subscribe to the bus guard it with a flag and
 * unsubscribe in their destructors, because the bus is given a raw this.
 */
#include "client/ui/shop/bank/LobbyOfferPopups.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"
#include "meta/army/CardsHelper.h"
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"
#include "records/economy/OfferRegistryEvents.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "services/economy/IOfferService.h"

namespace Client {
namespace {

// A label that is unbound or already destroyed locks to null and the text is dropped, so callers
// need no check of their own.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->SetText(text);
}

// Returns the key by value, so the result may outlive the offer. The offer's config is
// dereferenced unchecked and must not be null.
std::string OfferKeyOf(const Meta::Managers::IShopOffer& offer) { return offer.OfferConfig()->Key(); }

// Null when the offer's row is of another type, so callers must test the result before reading the
// hero set.
const Model::Configs::OfferSelectableHeroConfig* SelectableRow(const Meta::Managers::BankOfferSelectableHero& offer) {
    return dynamic_cast<const Model::Configs::OfferSelectableHeroConfig*>(offer.OfferConfig());
}

// Null when the sprite service is not registered; the card is then given a null image.
std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* row) {
    auto sprites = FindService<BundlesSpriteService>(ServiceLocator::Instance());
    return sprites != nullptr ? sprites->LoadSprite(row) : nullptr;
}

// A hero row without a name reference gives an empty caption.
std::string HeroName(const Model::Configs::HeroConfig& hero) {
    return hero.NameRef() != nullptr ? hero.NameRef()->Value() : std::string();
}

// Writes or replaces one parameter.
void SetParameter(OfferAnalyticsMap& map, const std::string& name, std::string value) {
    // A linear search: a replaced entry keeps its place in the map and a new one goes to the end.
    // This keeps a name from being added twice when the player changes heroes repeatedly.
    for (auto& entry : map) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    map.emplace_back(name, std::move(value));
}

}  // namespace

// ---- one slot of a selectable offer

UIPopupOfferLobbyHeroSelectionElement::UIPopupOfferLobbyHeroSelectionElement() = default;

// The bus was handed a raw this, so a subscription must not outlive the slot.
UIPopupOfferLobbyHeroSelectionElement::~UIPopupOfferLobbyHeroSelectionElement() {
    if (subscribed_) Unsubscribe();
}

void UIPopupOfferLobbyHeroSelectionElement::Initialize() {
    if (auto button = buttonSelect_.lock()) button->OnClick.Subscribe([this] { OnSelectClicked(); });
}

// Puts the slot in one of three modes from the offer's state. A bought offer locks it before the
// hero is looked at; isHeroSelected_ then keeps its value, which does not matter to the popup
// because Refresh hides the buy button of a bought offer. A null offer leaves the mode as it was.
void UIPopupOfferLobbyHeroSelectionElement::SetContent(std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer,
                                                       int32_t index, std::shared_ptr<OfferAnalyticsMap> analytics) {
    offer_ = std::move(offer);
    index_ = index;
    analytics_ = std::move(analytics);
    if (offer_ == nullptr) return;
    if (offer_->IsBought()) {
        SetMode(Mode::Locked);
        return;
    }
    const auto heroes = offer_->GetSelectedHeroes();
    // An index past the end counts as an empty choice. With heroes {"a", ""}, index 0 gives "a"
    // and hero mode, while 1 and 2 both give an empty key and add mode.
    const std::string key = index_ >= 0 && static_cast<size_t>(index_) < heroes.size() ? heroes[index_] : std::string();
    if (key.empty()) {
        isHeroSelected_ = false;
        shownHero_.clear();
        SetMode(Mode::Add);
        return;
    }
    SetMode(Mode::Hero);
    ShowHero(key);
    // This flag is what the buy button's unlock condition reads through IsHeroSelected.
    isHeroSelected_ = true;
}

void UIPopupOfferLobbyHeroSelectionElement::SetMode(Mode mode) {
    mode_ = mode;
    // Switching everything off first means a mode has to name just the nodes it shows, and nothing
    // from the previous mode can stay visible. Hero mode uses two nodes, so both must be switched
    // together.
    for (const auto* node : {&objectModeAdd_, &objectModeHero1_, &objectModeHero2_, &objectModeLocked_}) {
        NodeActivation::SetActive(*node, false);
    }
    switch (mode) {
        case Mode::Add: NodeActivation::SetActive(objectModeAdd_, true); break;
        case Mode::Hero:
            NodeActivation::SetActive(objectModeHero1_, true);
            NodeActivation::SetActive(objectModeHero2_, true);
            break;
        case Mode::Locked: NodeActivation::SetActive(objectModeLocked_, true); break;
    }
    // The select button shows in the add and hero modes.
    if (auto button = buttonSelect_.lock()) button->SetVisibility(mode != Mode::Locked);
}

// The key is remembered even if the card helper or the hero's config can't be found; the card then
// keeps what it showed before.
void UIPopupOfferLobbyHeroSelectionElement::ShowHero(const std::string& heroKey) {
    shownHero_ = heroKey;
    auto cards = FindService<Meta::Managers::CardsHelper>(ServiceLocator::Instance());
    const auto* hero = cards != nullptr ? cards->GetHeroConfig(heroKey) : nullptr;
    if (auto card = squadCard_.lock(); card != nullptr && hero != nullptr) card->SetContentSquad(hero, 0, 0);
}

// Opens the hero list for this offer and slot. Nothing is returned from the popup: the choice
// comes back as the bus event handled in OnHeroSelected.
void UIPopupOfferLobbyHeroSelectionElement::OnSelectClicked() {
    if (offer_ == nullptr) return;
    UIManager::Instance()->ActivatePopup<UIPopupAvailableHeroesForOfferSelect>(
        std::make_shared<UISetupPopupAvailableHeroesForOfferSelect>(offer_, index_));
}

// The flag makes repeated calls harmless: a second Subscribe without an Unsubscribe between them
// does not register the handler twice.
void UIPopupOfferLobbyHeroSelectionElement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventOfferLobbyHeroSelectionHeroSelected>(
        this, &UIPopupOfferLobbyHeroSelectionElement::OnHeroSelected);
}

void UIPopupOfferLobbyHeroSelectionElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventOfferLobbyHeroSelectionHeroSelected>(
        this, &UIPopupOfferLobbyHeroSelectionElement::OnHeroSelected);
}

// The event goes over a shared bus, so the index alone is not enough: slot 0 of the single-hero
// offer and slot 0 of the three-hero offer both hear index 0. Offers are compared by key, not by
// pointer, so another object for the same offer still matches.
void UIPopupOfferLobbyHeroSelectionElement::OnHeroSelected(
    const Meta::BusEvents::EventOfferLobbyHeroSelectionHeroSelected& event) {
    if (offer_ == nullptr || event.BankOfferSelectableHero == nullptr || event.Index != index_) return;
    if (OfferKeyOf(*event.BankOfferSelectableHero) != OfferKeyOf(*offer_)) return;
    // The choices are read from the event's offer rather than from offer_, which may be a
    // different object with the same key.
    const auto heroes = event.BankOfferSelectableHero->GetSelectedHeroes();
    const std::string key = static_cast<size_t>(index_) < heroes.size() ? heroes[index_] : std::string();
    // An empty choice is ignored, so the slot keeps its current mode. The hero list sends an empty
    // key when it is opened for an empty slot.
    if (key.empty()) return;
    SetMode(Mode::Hero);
    ShowHero(key);
    isHeroSelected_ = true;
    if (analytics_ == nullptr) return;
    // Joins the chosen heroes of the whole offer, not just this slot, and skips empty slots so
    // that no stray commas appear: {"a", "", "c"} becomes "a,c". The slots of one offer share this
    // map, and the popup passes the same map to that offer's transaction source.
    std::string content;
    for (const auto& hero : heroes) {
        if (hero.empty()) continue;
        if (!content.empty()) content += ",";
        content += hero;
    }
    SetParameter(*analytics_, "offer_content", std::move(content));
}

const Platform::SerializedMembers<UIPopupOfferLobbyHeroSelectionElement>&
UIPopupOfferLobbyHeroSelectionElement::Serialized() {
    using T = UIPopupOfferLobbyHeroSelectionElement;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The strings are the names the members are bound by, so they
    // must stay in step with the stored data, whatever the C++ fields are called.
    static const M members{M::Member<&T::objectModeAdd_>("_objectModeAdd"),
                           M::Member<&T::objectModeHero1_>("_objectModeHero1"),
                           M::Member<&T::objectModeHero2_>("_objectModeHero2"),
                           M::Member<&T::objectModeLocked_>("_objectModeLocked"),
                           M::Member<&T::squadCard_>("_squadCard"),
                           M::Member<&T::buttonSelect_>("_buttonSelect")};
    return members;
}

// ---- the two selectable offers

UISetupPopupOfferLobbyHeroSelection::~UISetupPopupOfferLobbyHeroSelection() = default;
UIPopupOfferLobbyHeroSelection::UIPopupOfferLobbyHeroSelection() = default;

UIPopupOfferLobbyHeroSelection::~UIPopupOfferLobbyHeroSelection() {
    if (subscribed_) Unsubscribe();
}

// The placement is kept because later refreshes, after a transaction, look up the offers again
// from it.
bool UIPopupOfferLobbyHeroSelection::SetContent(UISetupPopupOfferLobbyHeroSelection& setup) {
    placement_ = setup.Placement;
    Refresh();
    return true;
}

// Rebuilds the popup from the offer service: finds both offers by the keys in the placement, then
// fills the slots, sold marks, sources and buttons. It can run repeatedly on the same popup. Both
// offers are required; if the service, the placement or either offer can't be found, it throws
// before anything on screen is touched.
void UIPopupOfferLobbyHeroSelection::Refresh() {
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> one;
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> three;
    auto offers = FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
    if (offers != nullptr && placement_ != nullptr) {
        // The first offer with a matching key wins. The placement's keys are optional, so they are
        // tested before being dereferenced.
        for (const auto& offer : offers->GetOffersOfType<Meta::Managers::BankOfferSelectableHero>()) {
            const auto& key = OfferKeyOf(*offer);
            if (one == nullptr && placement_->Offer1() && key == *placement_->Offer1()) one = offer;
            if (three == nullptr && placement_->Offer2() && key == *placement_->Offer2()) three = offer;
        }
    }
    if (one == nullptr || three == nullptr) throw Ember::InvalidOperationException("No offer found");

    // The slot is filled before its button, because the button's unlock condition asks the slot
    // whether a hero is selected.
    if (auto element = oneElement_.lock()) element->SetContent(one, 0, oneAnalytics_);
    NodeActivation::SetActive(oneSold_, one->IsBought());
    // The popup holds the source in a member because the button's data provider below receives
    // only a raw pointer to it. The source must live as long as the button can use it.
    oneSource_ = std::make_shared<OfferTransactionSourceButton>(one, DefaultOfferTransactionSettings(*one->OfferConfig()),
                                                                std::shared_ptr<const OfferAnalyticsMap>(oneAnalytics_));
    if (auto button = oneButton_.lock()) {
        button->SetVisibility(!one->IsBought());
        // A weak pointer lets the condition outlive the slot without keeping it alive. A slot that
        // is gone counts as having no hero, so the button stays locked.
        std::weak_ptr<UIPopupOfferLobbyHeroSelectionElement> slot = oneElement_;
        // The provider copies the offer's price and state when it is made, so a fresh one is
        // needed on each refresh for the button to follow the offer.
        button->SetContent(std::make_shared<DefaultButtonInappDataProvider>(*one, oneSource_.get()),
                           UIInappButtonControllerUnlockCondition{
                               [slot] {
                                   auto shown = slot.lock();
                                   return shown != nullptr && shown->IsHeroSelected();
                               },
                               Localization::Get("description_offer_hero_selection_no_hero")});
        // Applies the condition just installed, now that the slot holds its current state.
        button->UpdateLockedState();
    }

    // The position in the list becomes the slot's index, which is also the position in the offer's
    // selected heroes. Reordering the bound elements therefore changes which choice a slot edits.
    for (size_t i = 0; i < threeElements_.size(); ++i) {
        if (auto element = threeElements_[i].lock()) element->SetContent(three, static_cast<int32_t>(i), threeAnalytics_);
    }
    NodeActivation::SetActive(threeSold_, three->IsBought());
    threeSource_ = std::make_shared<OfferTransactionSourceButton>(
        three, DefaultOfferTransactionSettings(*three->OfferConfig()), std::shared_ptr<const OfferAnalyticsMap>(threeAnalytics_));
    if (auto button = threeButton_.lock()) {
        button->SetVisibility(!three->IsBought());
        // The condition gets its own copy of the weak pointers, so it does not depend on the
        // popup's member.
        auto slots = threeElements_;
        button->SetContent(std::make_shared<DefaultButtonInappDataProvider>(*three, threeSource_.get()),
                           UIInappButtonControllerUnlockCondition{
                               [slots] {
                                   // The offer can be bought only with a hero in each of its
                                   // slots: two filled and one empty still leaves the button
                                   // locked.
                                   return std::all_of(slots.begin(), slots.end(), [](const auto& slot) {
                                       auto shown = slot.lock();
                                       return shown != nullptr && shown->IsHeroSelected();
                                   });
                               },
                               Localization::Get("description_offer_hero_selection_no_hero_3")});
        button->UpdateLockedState();
    }

    if (auto timer = timer_.lock()) {
        // One timer serves both offers and runs to the expiry of the single-hero one. The service
        // needs no null check here, since an offer found above proves that it exists.
        timer->SetContent(Localization::Get("caption_end_in"), offers->GetExpired(OfferKeyOf(*one)));
    }
}

void UIPopupOfferLobbyHeroSelection::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyHeroSelection::OnTransactionEnded);
}

void UIPopupOfferLobbyHeroSelection::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyHeroSelection::OnTransactionEnded);
}

// The event is not compared with the popup's offers, so any finished transaction triggers a full
// refresh. This is how a bought offer turns its slots to locked, shows its sold mark and hides its
// button.
void UIPopupOfferLobbyHeroSelection::OnTransactionEnded(const EventTransactionEnded&) { Refresh(); }

const Platform::SerializedMembers<UIPopupOfferLobbyHeroSelection>& UIPopupOfferLobbyHeroSelection::Serialized() {
    using T = UIPopupOfferLobbyHeroSelection;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::oneElement_>("_oneElement"),
                           M::Member<&T::oneButton_>("_oneButton"),
                           M::Member<&T::oneSold_>("_oneSold"),
                           M::Member<&T::threeElements_>("_threeElements"),
                           M::Member<&T::threeButton_>("_threeButton"),
                           M::Member<&T::threeSold_>("_threeSold"),
                           M::Member<&T::timer_>("_timer")};
    return members;
}

// ---- the hero list of a slot

UIPopupAvailableHeroesForOfferSelectElement::UIPopupAvailableHeroesForOfferSelectElement() = default;
UIPopupAvailableHeroesForOfferSelectElement::~UIPopupAvailableHeroesForOfferSelectElement() = default;

void UIPopupAvailableHeroesForOfferSelectElement::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnCardClicked(); });
}

// Keeps a pointer to the hero's row, not a copy, so the row must outlive its use by this card. The
// selection comes last and goes through SetSelected, which also records it for the element.
void UIPopupAvailableHeroesForOfferSelectElement::SetContent(const Model::Configs::HeroConfig& hero, bool isSelected) {
    hero_ = &hero;
    if (auto card = card_.lock()) {
        card->SetHeroImage(LoadSprite(hero.IconRef()));
        card->SetFound(true);
        card->SetName(HeroName(hero));
        if (auto rarities = RarityInfo::Instance()) card->SetRarity(rarities->GetRarity(hero.RarityIdRef()));
        card->SetLevel(false, 0);
        card->SetCount(true, 1);
    }
    SetSelected(isSelected);
}

void UIPopupAvailableHeroesForOfferSelectElement::SetSelected(bool isSelected) {
    isSelected_ = isSelected;
    if (auto card = card_.lock()) {
        card->SetCornerFlag(isSelected ? UIHeroCard::CornerFlag::Selected : UIHeroCard::CornerFlag::None);
    }
}

// A card that has not been given a hero yet has no key to report, so its click raises nothing.
void UIPopupAvailableHeroesForOfferSelectElement::OnCardClicked() {
    if (hero_ != nullptr) OnSelected.Raise(hero_->Key());
}

const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelectElement>&
UIPopupAvailableHeroesForOfferSelectElement::Serialized() {
    using T = UIPopupAvailableHeroesForOfferSelectElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::card_>("_card"), M::Member<&T::button_>("_button")};
    return members;
}

UIPopupAvailableHeroesForOfferSelectElementLine::UIPopupAvailableHeroesForOfferSelectElementLine() = default;
UIPopupAvailableHeroesForOfferSelectElementLine::~UIPopupAvailableHeroesForOfferSelectElementLine() = default;

// Fills the line from the left and hides the elements that have no hero: with three elements and a
// row of two, the third is hidden. Lines are reused while scrolling, so visibility is set both
// ways. A hidden element is not cleared and still holds its earlier hero.
void UIPopupAvailableHeroesForOfferSelectElementLine::SetContent(const std::vector<const Model::Configs::HeroConfig*>& row,
                                                                 const std::string& selectedKey) {
    for (size_t i = 0; i < elements_.size(); ++i) {
        auto element = elements_[i].lock();
        if (element == nullptr) continue;
        const auto* hero = i < row.size() ? row[i] : nullptr;
        element->SetVisibility(hero != nullptr);
        if (hero != nullptr) element->SetContent(*hero, hero->Key() == selectedKey);
    }
}

const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelectElementLine>&
UIPopupAvailableHeroesForOfferSelectElementLine::Serialized() {
    using T = UIPopupAvailableHeroesForOfferSelectElementLine;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::elements_>("_elements")};
    return members;
}

UISetupPopupAvailableHeroesForOfferSelect::UISetupPopupAvailableHeroesForOfferSelect(
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer, int32_t index)
    : BankOfferSelectableHero(std::move(offer)), Index(index) {}
UISetupPopupAvailableHeroesForOfferSelect::~UISetupPopupAvailableHeroesForOfferSelect() = default;

UIPopupAvailableHeroesForOfferSelect::UIPopupAvailableHeroesForOfferSelect() = default;
UIPopupAvailableHeroesForOfferSelect::~UIPopupAvailableHeroesForOfferSelect() = default;

// The cards are subscribed once here, not when they are filled, because the scroll reuses the same
// lines for different rows. A click passes the key of the hero the card holds at that moment.
void UIPopupAvailableHeroesForOfferSelect::Initialize() {
    UIPopupBase::Initialize();
    for (const auto& line : lines_) {
        auto shown = line.lock();
        if (shown == nullptr) continue;
        for (const auto& element : shown->Elements()) {
            auto card = element.lock();
            if (card == nullptr) continue;
            // Two handlers per card: the choice is subscribed ahead of the close. SetContent calls
            // SelectHeroClicked directly, so marking the current hero on opening does not close
            // the popup.
            card->OnSelected.Subscribe([this](const std::string& key) { SelectHeroClicked(key); });
            card->OnSelected.Subscribe([this](const std::string&) { Close(); });
        }
    }
}

// Reads the choice from the offer on every call instead of caching it, so a line scrolled back
// into view is marked by the offer's present state. Empty with no offer, an index out of range or
// an empty slot.
std::string UIPopupAvailableHeroesForOfferSelect::CurrentKey() const {
    if (offer_ == nullptr) return {};
    const auto heroes = offer_->GetSelectedHeroes();
    return index_ >= 0 && static_cast<size_t>(index_) < heroes.size() ? heroes[index_] : std::string();
}

std::vector<std::shared_ptr<UIPopupAvailableHeroesForOfferSelectElementLine>> UIPopupAvailableHeroesForOfferSelect::Lines()
    const {
    std::vector<std::shared_ptr<UIPopupAvailableHeroesForOfferSelectElementLine>> lines;
    for (const auto& line : lines_) {
        if (auto shown = line.lock()) lines.push_back(shown);
    }
    return lines;
}

// Prepares the list for one slot: collects the heroes that may be chosen, cuts them into rows,
// hands the rows to the scroll and marks the current choice. A null offer throws.
bool UIPopupAvailableHeroesForOfferSelect::SetContent(UISetupPopupAvailableHeroesForOfferSelect& setup) {
    offer_ = setup.BankOfferSelectableHero;
    index_ = setup.Index;
    rows_.clear();
    if (offer_ == nullptr) throw Ember::ArgumentNullException("The hero list needs an offer", "BankOfferSelectableHero");
    // The other slots' heroes are not offered; this slot's own choice is, once.
    auto excluded = offer_->GetSelectedHeroes();
    // CurrentKey reads offer_ and index_, so both must be set before this point.
    const std::string current = CurrentKey();
    // Removes a single entry. With choices {"a", "b", ""} and index 1, "b" is taken out of the
    // excluded list and stays on offer while "a" is left out. If another slot also held "b", that
    // second entry would remain and still exclude it.
    if (auto own = std::find(excluded.begin(), excluded.end(), current); own != excluded.end()) excluded.erase(own);
    std::vector<const Model::Configs::HeroConfig*> candidates;
    const auto* row = SelectableRow(*offer_);
    // An offer with another kind of row, or a row without a hero set, gives no candidates, and the
    // list is then shown with no rows.
    if (const auto* set = row != nullptr ? row->HeroSetIdRef() : nullptr) {
        for (const auto* hero : set->Heroes()) {
            if (hero == nullptr) continue;
            if (std::find(excluded.begin(), excluded.end(), hero->Key()) != excluded.end()) continue;
            candidates.push_back(hero);
        }
    }
    // Cuts the candidates into lines. With ElementsPerLine at 4, ten candidates would give rows of
    // 4, 4 and 2; the min keeps the last range from running past the end. An empty list makes no
    // rows.
    for (size_t at = 0; at < candidates.size(); at += ElementsPerLine) {
        const auto end = std::min(candidates.size(), at + static_cast<size_t>(ElementsPerLine));
        rows_.emplace_back(candidates.begin() + static_cast<std::ptrdiff_t>(at),
                           candidates.begin() + static_cast<std::ptrdiff_t>(end));
    }
    if (auto scroll = scroll_.lock()) {
        // Only the lines the list hands a row show.
        std::vector<std::shared_ptr<Platform::Component>> views;
        for (const auto& line : lines_) {
            if (auto shown = line.lock()) {
                shown->SetVisibility(false);
                views.push_back(shown);
            }
        }
        // The scroll works with two numbers: view is a reusable line widget, line is a row of
        // rows_. The first callback shows a widget with a row's heroes, the second hides a widget
        // that is no longer used. Both read the popup's members, so rows_ must be complete before
        // this call.
        scroll->SetContent(
            views, static_cast<int32_t>(rows_.size()), 0,
            [this](int32_t view, int32_t line) {
                auto shown = view >= 0 && static_cast<size_t>(view) < lines_.size() ? lines_[view].lock() : nullptr;
                if (shown == nullptr || line < 0 || static_cast<size_t>(line) >= rows_.size()) return;
                shown->SetVisibility(true);
                shown->SetContent(rows_[line], CurrentKey());
            },
            [this](int32_t view) {
                if (auto shown = view >= 0 && static_cast<size_t>(view) < lines_.size() ? lines_[view].lock() : nullptr) {
                    shown->SetVisibility(false);
                }
            });
    }
    // Marks the current card after the lines are filled. This also sends the select command with
    // the unchanged key, which is empty for an empty slot, so opening the list already issues one
    // command.
    SelectHeroClicked(current);
    return true;
}

// Marks the matching card and unmarks the others, then sends the choice as a command. The marks
// follow the key passed in, not the offer, so they do not wait for the command's result. An empty
// key simply clears the marks on cards whose heroes have keys.
void UIPopupAvailableHeroesForOfferSelect::SelectHeroClicked(const std::string& selectedHeroKey) {
    for (const auto& line : Lines()) {
        for (const auto& element : line->Elements()) {
            auto card = element.lock();
            if (card != nullptr && card->HeroConfig() != nullptr) card->SetSelected(card->HeroConfig()->Key() == selectedHeroKey);
        }
    }
    if (offer_ == nullptr) return;
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::Offers::OfferSetSelectedHeroCommand(OfferKeyOf(*offer_), selectedHeroKey, index_));
}

// Computes how opaque the bottom and top fades are, as a pair in that order. The fade zone is a
// fraction of the content height; inside it the alpha grows linearly with the distance from that
// end. With a zone of 0.2, position 0.1 gives 0.5 at the bottom and 1 at the top, and position 0
// hides the bottom fade entirely.
std::pair<float, float> UIPopupAvailableHeroesForOfferSelect::GradientAlphas(float contentHeight, float position) {
    const float zone = contentHeight > 0.0f ? std::clamp(MaxGradientOpacity / contentHeight, 0.0f, 1.0f) : 0.0f;
    // Content without height has no fade, and the return also prevents a division by zero below.
    if (zone <= 0.0f) return {0.0f, 0.0f};
    return {std::clamp(position / zone, 0.0f, 1.0f), std::clamp((1.0f - position) / zone, 0.0f, 1.0f)};
}

// Recomputes the fades from the current scroll position on every update. The images are set to
// white with a changing alpha, so a tint set on them elsewhere is overwritten. Without a scroll or
// its content they are left alone.
void UIPopupAvailableHeroesForOfferSelect::Update() {
    UIPopupBase::Update();
    auto scroll = scroll_.lock();
    auto content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    const auto [bottom, top] = GradientAlphas(content->GetRect().height, scroll->VerticalNormalizedPosition());
    if (auto image = bottomGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, bottom});
    if (auto image = topGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, top});
}

const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelect>& UIPopupAvailableHeroesForOfferSelect::Serialized() {
    using T = UIPopupAvailableHeroesForOfferSelect;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::lines_>("_lines"),
                           M::Member<&T::topGradientImage_>("_topGradientImage"),
                           M::Member<&T::bottomGradientImage_>("_bottomGradientImage")};
    return members;
}

// ---- one pack

UIPopupOfferLobbyCurrencyElement::UIPopupOfferLobbyCurrencyElement() = default;

// As with the hero slot, the bus must not keep a pointer to a destroyed pack.
UIPopupOfferLobbyCurrencyElement::~UIPopupOfferLobbyCurrencyElement() {
    if (subscribed_) Unsubscribe();
}

// Shows one pack, or hides the element for a null row. The previous offer and source are dropped
// first so that a reused element can't sell its old pack. Amounts, percent and icon come from the
// config row, so they appear even when the offer is not registered; only the button depends on the
// offer.
void UIPopupOfferLobbyCurrencyElement::SetContent(const Model::Configs::OfferLobbyCurrencyConfig* offerConfig) {
    config_ = offerConfig;
    offer_ = nullptr;
    source_ = nullptr;
    // A placement with a single pack leaves the other place empty.
    SetVisibility(config_ != nullptr);
    if (config_ == nullptr) return;
    if (auto offers = FindService<Meta::Managers::IOfferService>(ServiceLocator::Instance())) {
        auto offer = offers->GetOffer(config_->Key());
        // An offer of another type under this key is treated like one that is not registered. The
        // cast is made on the raw pointer, so a null offer also ends up here as no offer.
        if (dynamic_cast<Meta::Managers::BankOfferLobbyCurrency*>(offer.get()) != nullptr) offer_ = std::move(offer);
    }
    if (offer_ != nullptr) {
        // Needs offer_ to be set and must come before SetBuyState, which passes this source to the
        // price button.
        source_ = std::make_shared<OfferTransactionSourceButton>(
            offer_, DefaultOfferTransactionSettings(*offer_->OfferConfig()), std::nullopt);
    }
    SetText(captionAmount_, NumFormatExtensions::ToStringLeadingSpaces(config_->CurrencyAmount()));
    SetText(captionAmountStroke_, NumFormatExtensions::ToStringLeadingSpaces(config_->CurrencyAmountStroke()));
    SetText(captionExtra_, Ember::Format("{0}%", config_->ExtraAmountPercent()));
    if (auto icon = icon_.lock()) icon->SetContent(config_->IconIdRef());
    SetBuyState();
}

// Switches between the sold mark and the price button. A bought pack just hides the container,
// leaving an earlier button inside it; an unsold one gets a newly made button, because its
// provider holds the price as it was when the button was created.
void UIPopupOfferLobbyCurrencyElement::SetBuyState() {
    const bool bought = offer_ != nullptr && offer_->IsBought();
    NodeActivation::SetActive(soldObject_, bought);
    NodeActivation::SetActive(buttonContainer_, !bought);
    if (bought) return;
    // The old button's node has to be destroyed before another is created under the same
    // container, or the two would stand side by side after a refresh.
    if (auto old = priceButton_.lock(); old != nullptr && old->Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*old->Node());
    }
    priceButton_.reset();
    auto* root = buttonContainer_.Get();
    // A pack that is not registered has nothing to sell.
    if (offer_ == nullptr || root == nullptr) return;
    // The provider gets a raw pointer to the source, which is why the element keeps source_ as a
    // member.
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer_, source_.get());
    if (auto creator = UniversalPurchaseButtonCreator::Instance()) priceButton_ = creator->CreateButton(provider, *root);
}

// Registers two handlers under one flag, so Unsubscribe must always remove the same two.
void UIPopupOfferLobbyCurrencyElement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyCurrencyElement::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this,
                                                                    &UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed);
}

void UIPopupOfferLobbyCurrencyElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionEnded>(this, &UIPopupOfferLobbyCurrencyElement::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(
        this, &UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed);
}

// Not filtered by offer: a finished transaction of any kind makes the pack check whether it is
// bought. A hidden element without a row has nothing to refresh.
void UIPopupOfferLobbyCurrencyElement::OnTransactionEnded(const EventTransactionEnded&) {
    if (config_ != nullptr) SetBuyState();
}

// Plays the flying currency from this pack. The offer key is compared so that the other pack,
// which hears the same event, does not play it too. If the emit source or the fly-in is absent,
// the animation is skipped.
void UIPopupOfferLobbyCurrencyElement::OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    if (offer_ == nullptr || event.OfferKey != offer_->OfferConfig()->Key()) return;
    auto source = emitSource_.lock();
    auto flyIn = ICurrencyFlyIn::Current();
    if (source != nullptr && flyIn != nullptr) flyIn->TryPlayAnimationEvent(event.Placement, *source);
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyElement>& UIPopupOfferLobbyCurrencyElement::Serialized() {
    using T = UIPopupOfferLobbyCurrencyElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionAmount_>("_captionAmount"),
                           M::Member<&T::captionAmountStroke_>("_captionAmountStroke"),
                           M::Member<&T::captionExtra_>("_captionExtra"),
                           M::Member<&T::icon_>("_icon"),
                           M::Member<&T::buttonContainer_>("_buttonContainer"),
                           M::Member<&T::soldObject_>("_soldObject"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

// ---- the two packs

UIPopupOfferLobbyCurrencyContent::UIPopupOfferLobbyCurrencyContent() = default;
UIPopupOfferLobbyCurrencyContent::~UIPopupOfferLobbyCurrencyContent() = default;

// Passes the timer's expiry on as this part's own event, leaving it to the owner to react; the
// popup below closes itself.
void UIPopupOfferLobbyCurrencyContent::Initialize() {
    if (auto timer = timer_.lock()) timer->OnTimerExpired.Subscribe([this] { OnTimerExpired.Raise(); });
}

// Fills the header, the timer and both packs from a placement. With showArt false the header image
// is hidden and its art is not requested.
void UIPopupOfferLobbyCurrencyContent::SetContent(const Model::Configs::PlacementOfferLobbyCurrencyConfig& placement,
                                                  bool showArt) {
    if (auto image = headerImage_.lock()) {
        image->SetVisibility(showArt);
        if (showArt) image->SetContent(placement.WindowArtRef());
    }
    const auto* caption = placement.WindowCaptionRef();
    SetText(headerCaption_, caption != nullptr ? caption->Value() : std::string());
    if (auto timer = timer_.lock()) {
        // The end time comes from the clock service's day start, not from an offer's expiry as in
        // the hero popup. Without the clock it is 0.
        auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
        timer->SetContent(Localization::Get("caption_end_in"), clock != nullptr ? clock->DayStartAt(1) : 0);
    }
    // The offer rows may be null: the pack element takes that as its signal to hide.
    if (auto element = left_.lock()) element->SetContent(placement.Offer1Ref());
    if (auto element = right_.lock()) element->SetContent(placement.Offer2Ref());
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyContent>& UIPopupOfferLobbyCurrencyContent::Serialized() {
    using T = UIPopupOfferLobbyCurrencyContent;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::headerImage_>("_headerImage"), M::Member<&T::headerCaption_>("_headerCaption"),
                           M::Member<&T::timer_>("_timer"), M::Member<&T::left_>("_left"),
                           M::Member<&T::right_>("_right")};
    return members;
}

// ---- the popup

UISetupPopupOfferLobbyCurrency::~UISetupPopupOfferLobbyCurrency() = default;
UIPopupOfferLobbyCurrency::UIPopupOfferLobbyCurrency() = default;
UIPopupOfferLobbyCurrency::~UIPopupOfferLobbyCurrency() = default;

void UIPopupOfferLobbyCurrency::Initialize() {
    UIPopupBase::Initialize();
    // Closes the popup when the content reports that its timer ran out, so the packs are not left
    // on screen past that time.
    if (auto content = content_.lock()) content->OnTimerExpired.Subscribe([this] { Close(); });
}

// The placement is required and checked before the content is touched. This popup asks for the
// header art in every case.
bool UIPopupOfferLobbyCurrency::SetContent(UISetupPopupOfferLobbyCurrency& setup) {
    if (setup.Placement == nullptr) throw Ember::ArgumentNullException("The popup needs a placement", "Placement");
    if (auto content = content_.lock()) content->SetContent(*setup.Placement, true);
    return true;
}

const Platform::SerializedMembers<UIPopupOfferLobbyCurrency>& UIPopupOfferLobbyCurrency::Serialized() {
    using T = UIPopupOfferLobbyCurrency;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"), M::Member<&T::content_>("_content")};
    return members;
}

// Runs its body once however often and from whichever thread it is called; if a registration
// throws, call_once lets the next call try again. A component with serialized members is
// registered as a resource type, while a popup also needs its overlay class and its setup class
// registered with the UI manager. A new popup here needs all three entries.
void RegisterLobbyOfferPopupTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIPopupOfferLobbyHeroSelectionElement>();
        ResourceTypes::Register<UIPopupOfferLobbyHeroSelection>();
        ResourceTypes::Register<UIPopupAvailableHeroesForOfferSelectElement>();
        ResourceTypes::Register<UIPopupAvailableHeroesForOfferSelectElementLine>();
        ResourceTypes::Register<UIPopupAvailableHeroesForOfferSelect>();
        UIManager::RegisterOverlayClass<UIPopupOfferLobbyHeroSelection>();
        UIManager::RegisterOverlayClass<UIPopupAvailableHeroesForOfferSelect>();
        UIManager::RegisterSetupClass<UISetupPopupOfferLobbyHeroSelection>();
        UIManager::RegisterSetupClass<UISetupPopupAvailableHeroesForOfferSelect>();
        ResourceTypes::Register<UIPopupOfferLobbyCurrencyElement>();
        ResourceTypes::Register<UIPopupOfferLobbyCurrencyContent>();
        ResourceTypes::Register<UIPopupOfferLobbyCurrency>();
        UIManager::RegisterOverlayClass<UIPopupOfferLobbyCurrency>();
        UIManager::RegisterSetupClass<UISetupPopupOfferLobbyCurrency>();
    });
}

}  // namespace Client
