/*
 * Asks for confirmation before an offer is bought, with one popup each for chests, currency, and
 * hero or troop squads. Each SetContent fills title, picture and description from the offer's
 * config, then has CreateConfirmationButton put the real purchase button into the popup's slot. A
 * click on that button starts the purchase and closes the popup. The button controller is kept in
 * the popup, which holds it for as long as it is needed.
 */
#include "client/ui/shop/UIPopupOfferConfirmation.h"

#include <functional>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIComponentBase.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/UIOfferViews.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/OfferBankChestConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/OfferHeroConfig.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ShopOffers.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

// Layout elements are optional: an absent label is skipped.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock())
        shown->SetText(text);
}

// No key gives an empty text, so a title left from an earlier offer is cleared.
std::string Translated(const std::optional<std::string>& key) {
    return key ? Localization::Get(*key) : std::string();
}

// The clickable element of a price button.
UIComponentBase* ClickableOf(UIButtonController& button) {
    // The controllers share no access to their view, so the two known kinds are tried in turn; for
    // another kind the result is null and no close handler is added.
    if (auto* currency = dynamic_cast<UICurrencyButtonController*>(&button))
        return currency->View().get();
    if (auto* inapp = dynamic_cast<UIInappButtonController*>(&button))
        return inapp->View().get();
    return nullptr;
}

// The offer class's name, as messages show it.
std::string OfferTypeName(const Meta::Managers::IShopOffer& offer) {
    using namespace Meta::Managers;
    // Checked in order, the first match winning; a type not listed is reported by its interface
    // name. Used only for the error text in Fill.
    if (dynamic_cast<const BankOfferChest*>(&offer))
        return "BankOfferChest";
    if (dynamic_cast<const BankOfferDaily*>(&offer))
        return "BankOfferDaily";
    if (dynamic_cast<const BankOfferCurrency*>(&offer))
        return "BankOfferCurrency";
    if (dynamic_cast<const BankOfferHeroSkin*>(&offer))
        return "BankOfferHeroSkin";
    if (dynamic_cast<const BankOfferDemoDaruv*>(&offer))
        return "BankOfferDemoDaruv";
    if (dynamic_cast<const BankOfferDemoVip*>(&offer))
        return "BankOfferDemoVip";
    if (dynamic_cast<const BankOfferSubscription*>(&offer))
        return "BankOfferSubscription";
    if (dynamic_cast<const BankBeginnerOffer*>(&offer))
        return "BankBeginnerOffer";
    if (dynamic_cast<const BankOfferBattlepassPremium*>(&offer))
        return "BankOfferBattlepassPremium";
    if (dynamic_cast<const BankOfferMock*>(&offer))
        return "BankOfferMock";
    return "IShopOffer";
}

}  // namespace

// The setups differ only by popup, so each offer kind opens its own window.
UISetupPopupOfferConfirmationChest::~UISetupPopupOfferConfirmationChest() = default;
UISetupPopupOfferConfirmationCurrency::~UISetupPopupOfferConfirmationCurrency() = default;
UISetupPopupOfferConfirmationSquad::~UISetupPopupOfferConfirmationSquad() = default;

std::shared_ptr<UIButtonController> CreateConfirmationButton(
    const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
    const std::shared_ptr<OfferTransactionSourceButton>& source, Platform::SceneNode& slot,
    std::function<void()> close) {
    // The offer is dereferenced here, so callers must check it first. The source is passed as a
    // bare pointer, so this call does not hand over its ownership.
    auto provider = std::make_shared<DefaultButtonInappDataProvider>(*offer, source.get(), std::nullopt);
    auto button = UniversalPurchaseButtonCreator::Instance()->CreateButton(provider, slot);
    // Added after the button's own handler, so the purchase starts first.
    if (auto* clickable = button ? ClickableOf(*button) : nullptr)
        clickable->OnClick.Subscribe(std::move(close));
    // May be null if the creator made no button; the caller stores it either way.
    return button;
}

// Chest

UIPopupOfferConfirmationChest::UIPopupOfferConfirmationChest() = default;
UIPopupOfferConfirmationChest::~UIPopupOfferConfirmationChest() = default;

// The handler reads the offer when clicked, so it can be subscribed before SetContent has stored
// one.
void UIPopupOfferConfirmationChest::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = infoButton_.lock())
        button->OnClick.Subscribe([this] { ShowInfo(); });
}

// The offer is kept for ShowInfo, which needs the chest again later. A config without a chest
// leaves the texts and picture as they are, but the purchase button is still created as long as
// there is an offer.
bool UIPopupOfferConfirmationChest::SetContent(UISetupPopupOfferConfirmationChest& setup) {
    offer_ = setup.Offer;
    const auto* config = offer_ ? offer_->Config() : nullptr;
    const auto* chest = config != nullptr ? config->RewardChestIdRef() : nullptr;
    if (chest != nullptr) {
        // The popup's own threshold decides between the short and the full form.
        const std::string amount = AmountText(chest->Count(), amountForShort_);
        SetText(title_, Translated(config->Title_Localized()));
        SetText(description_, Ember::Format(Localization::Get("confirmation_chest_desc"), amount));
        // A chest without a resource passes a null icon on to OfferSprite.
        if (auto image = chestImage_.lock()) {
            image->SetSprite(OfferSprite(
                chest->ResourceIdRef() != nullptr ? chest->ResourceIdRef()->IconIdRef() : nullptr));
        }
    }
    if (auto* slot = purchaseButtonRoot_.Get(); slot != nullptr && offer_) {
        // The handler closes this popup, so it carries a pointer to it.
        button_ = CreateConfirmationButton(offer_, setup.TransactionSource, *slot, [this] { Close(); });
    }
    return true;
}

// The limit itself is still written in full: with a threshold of 1000, a count of 1000 takes the
// long form and 1001 the short one.
std::string UIPopupOfferConfirmationChest::AmountText(int32_t count, int32_t amountForShort) {
    return count > amountForShort ? NumFormatExtensions::ToStringKilos(count, 4)
                                  : NumFormatExtensions::ToStringLeadingSpaces(count);
}

// Goes through the same chain as SetContent, offer, config and chest, and does nothing if a link
// is missing. The tooltip is made visible before it is filled.
void UIPopupOfferConfirmationChest::ShowInfo() {
    auto tooltip = chestTooltip_.lock();
    const auto* config = offer_ ? offer_->Config() : nullptr;
    if (!tooltip || config == nullptr || config->RewardChestIdRef() == nullptr)
        return;
    tooltip->SetVisibility(true);
    tooltip->SetContent(*config->RewardChestIdRef());
}

// Currency

UIPopupOfferConfirmationCurrency::UIPopupOfferConfirmationCurrency() = default;
UIPopupOfferConfirmationCurrency::~UIPopupOfferConfirmationCurrency() = default;

// Reads the offer from the setup without keeping it, as nothing here needs it after the popup is
// filled.
bool UIPopupOfferConfirmationCurrency::SetContent(UISetupPopupOfferConfirmationCurrency& setup) {
    const auto* config = setup.Offer ? setup.Offer->Config() : nullptr;
    if (config != nullptr) {
        SetText(title_, Translated(config->Title_Localized()));
        const auto alias = ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
        // Without the alias service the currency counts as not hard, and the coins text is used.
        const bool hard = alias != nullptr && config->CurrencyIdRef() == alias->Hard();
        SetText(description_,
                Ember::Format(Localization::Get(hard ? "confirmation_gems_desc" : "confirmation_coins_desc"),
                              NumFormatExtensions::ToStringCondition(config->CurrencyAmount(),
                                                                     static_cast<int64_t>(amountForShort_))));
        if (auto image = currencyImage_.lock())
            image->SetSprite(OfferSprite(config->IconIdRef()));
        // The badge is switched both ways, so one shown for an earlier offer goes away when there
        // is no extra amount: 0 hides it, 50 shows it.
        if (auto* badge = extraBadge_.Get())
            Platform::Engine::Current()->SetActive(*badge, config->ExtraAmount() > 0);
        // Filled whatever the amount; only the badge depends on its being above zero.
        if (auto amount = extraAmount_.lock())
            amount->SetContent(config->ExtraAmount(), "+");
    }
    // Stands outside the config check: an offer without a config still gets its button, while no
    // offer means no button.
    if (auto* slot = purchaseButtonRoot_.Get(); slot != nullptr && setup.Offer) {
        button_ = CreateConfirmationButton(setup.Offer, setup.TransactionSource, *slot, [this] { Close(); });
    }
    return true;
}

// Squad

UIPopupOfferConfirmationSquad::UIPopupOfferConfirmationSquad() = default;
UIPopupOfferConfirmationSquad::~UIPopupOfferConfirmationSquad() = default;

// Picks the texts and squad by the offer's real class. Heroes and troops are the kinds it knows;
// another kind throws, as it has no description to show.
void UIPopupOfferConfirmationSquad::Fill(const Meta::Managers::IShopOffer& offer) {
    auto squad = squadView_.lock();
    if (const auto* hero = dynamic_cast<const Meta::Managers::BankOfferHero*>(&offer)) {
        const auto* config = hero->Config();
        // A hero is offered singly, so fixed ones take the place of the level and amount that the
        // troops branch passes.
        if (squad && config->HeroIdRef() != nullptr)
            squad->SetContent(*config->HeroIdRef(), 1, 1);
        // These configs refer straight to a localization entry, so its value is read directly
        // instead of going through Translated; no entry gives an empty title.
        SetText(title_, config->Title_LocalizedRef() != nullptr ? config->Title_LocalizedRef()->Value()
                                                                : std::string());
        SetText(description_, Ember::Format(Localization::Get("confirmation_heroes_desc"), 1));
        return;
    }
    if (const auto* troops = dynamic_cast<const Meta::Managers::BankOfferTroops*>(&offer)) {
        const auto* config = troops->Config();
        const auto* level = config->TroopsLevelIdRef();
        // Both links are needed, from the offer to the level row and from there to the troop.
        // Level 3 with amount 20 fills the squad with (troop, 3, 20), and the description also
        // says 20. If a link is missing, only the squad view is skipped.
        if (squad && level != nullptr && level->TroopIdRef() != nullptr) {
            squad->SetContent(*level->TroopIdRef(), level->Level(), config->Amount());
        }
        SetText(title_, config->Title_LocalizedRef() != nullptr ? config->Title_LocalizedRef()->Value()
                                                                : std::string());
        SetText(description_, Ember::Format(Localization::Get("confirmation_troops_desc"), config->Amount()));
        return;
    }
    // Names the class in the message, so the wrong offer can be found in the game data.
    throw Ember::GameDesignException(Ember::Format("Unsupported offer type: {0}", OfferTypeName(offer)));
}

// Returns false without an offer, unlike the chest and currency popups, which return true. Fill
// runs before the button is created, so an offer it throws on never gets a purchase button.
bool UIPopupOfferConfirmationSquad::SetContent(UISetupPopupOfferConfirmationSquad& setup) {
    offer_ = setup.ShopOffer;
    if (!offer_)
        return false;
    Fill(*offer_);
    if (auto* slot = purchaseButtonRoot_.Get()) {
        button_ = CreateConfirmationButton(offer_, setup.TransactionSource, *slot, [this] { Close(); });
    }
    return true;
}

// Members

const Platform::SerializedMembers<UIPopupOfferConfirmationChest>&
UIPopupOfferConfirmationChest::Serialized() {
    using M = Platform::SerializedMembers<UIPopupOfferConfirmationChest>;
    using T = UIPopupOfferConfirmationChest;
    // The threshold's name has no leading underscore, unlike the others; it must be kept exactly,
    // as it is a data name and not tied to the C++ field.
    static const M members{M::Member<&T::chestImage_>("_chestImage"),
                           M::Member<&T::title_>("_title"),
                           M::Member<&T::description_>("_description"),
                           M::Member<&T::infoButton_>("_infoButton"),
                           M::Member<&T::purchaseButtonRoot_>("_purchaseButtonRoot"),
                           M::Member<&T::chestTooltip_>("_chestTooltip"),
                           M::Member<&T::amountForShort_>("amountForShort"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

const Platform::SerializedMembers<UIPopupOfferConfirmationCurrency>&
UIPopupOfferConfirmationCurrency::Serialized() {
    using M = Platform::SerializedMembers<UIPopupOfferConfirmationCurrency>;
    using T = UIPopupOfferConfirmationCurrency;
    // Binds its own threshold, so short amounts can start at a different count than in the chest
    // popup.
    static const M members{M::Member<&T::currencyImage_>("_currencyImage"),
                           M::Member<&T::title_>("_title"),
                           M::Member<&T::description_>("_description"),
                           M::Member<&T::purchaseButtonRoot_>("_purchaseButtonRoot"),
                           M::Member<&T::extraBadge_>("_extraBadge"),
                           M::Member<&T::extraAmount_>("_extraAmount"),
                           M::Member<&T::amountForShort_>("amountForShort"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

const Platform::SerializedMembers<UIPopupOfferConfirmationSquad>&
UIPopupOfferConfirmationSquad::Serialized() {
    using M = Platform::SerializedMembers<UIPopupOfferConfirmationSquad>;
    using T = UIPopupOfferConfirmationSquad;
    // No threshold here: squad amounts go into the description unshortened.
    static const M members{M::Member<&T::title_>("_title"), M::Member<&T::description_>("_description"),
                           M::Member<&T::squadView_>("_squadView"),
                           M::Member<&T::purchaseButtonRoot_>("_purchaseButtonRoot"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

}  // namespace Client
