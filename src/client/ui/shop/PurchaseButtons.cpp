/*
 * Drives the two kinds of purchase button, one priced in a game currency and one in store money,
 * each as a view that only switches looks and a controller that decides them. SetContent stores
 * what is sold and calls Refresh, which reads the transaction state, the offer's criteria and the
 * wallet or the store price and passes the outcome to the view. Bus events for transactions,
 * criteria and currency changes update the look later, and a click runs the transaction source.
 * Views are weak references, so the controllers check them before use.
 */
#include "client/ui/shop/PurchaseButtons.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/PriceCaptionResolvers.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/OfferEvents.h"
#include "meta/economy/ShopOffers.h"
#include "platform/sdk/StoreService.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

// An offer without criteria counts as met.
bool CriteriaMet(const Meta::Managers::IOfferCriteria* criteria) {
    return criteria == nullptr || criteria->IsCriteriaMet();
}

// The criteria's description is a localization key; no criteria gives an empty text.
std::string CriteriaText(const Meta::Managers::IOfferCriteria* criteria) {
    return criteria != nullptr ? Localization::Get(criteria->Description()) : std::string();
}

// The providers hand the source out read-only; starting its purchase is what it is there for.
ITransactionSource* Runnable(const ITransactionSource* source) { return const_cast<ITransactionSource*>(source); }

void SetLabel(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->SetText(text);
}

std::string LabelText(const std::shared_ptr<Platform::Label>& label) { return label ? label->Text() : std::string(); }

// A value without a listed name is written as its number, so a dump still shows something for it.
std::string StyleName(UIButtonStyle style) {
    for (const auto& [name, value] : SerializedEnumNames(style)) {
        if (value == style) return std::string(name);
    }
    return Ember::Format("{0}", static_cast<int32_t>(style));
}

}  // namespace

// ---- base

UIButtonController::UIButtonController() = default;
UIButtonController::UIButtonController(Platform::ComponentUpdates updates) : UIBase(updates) {}
UIButtonController::~UIButtonController() = default;

// Runs the optional extra action; both controllers call this before their own click handling, so
// it runs even when no purchase follows.
void UIButtonController::OnButtonClick() {
    if (additionalAction_) additionalAction_();
}

// ---- currency view

UICurrencyButtonView::UICurrencyButtonView() = default;
UICurrencyButtonView::~UICurrencyButtonView() = default;

// Checks the mode before touching any state, so a refused value leaves the view as it was.
// Afterwards just the node of the chosen mode is active.
void UICurrencyButtonView::SetMode(UICurrencyButtonViewMode mode) {
    switch (mode) {
        case UICurrencyButtonViewMode::Price:
        case UICurrencyButtonViewMode::Free:
        case UICurrencyButtonViewMode::CriteriaIsNotMet:
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("mode", Ember::Format("{0}", static_cast<int32_t>(mode)));
    }
    mode_ = mode;
    NodeActivation::SetActive(priceMode_, mode == UICurrencyButtonViewMode::Price);
    NodeActivation::SetActive(freeMode_, mode == UICurrencyButtonViewMode::Free);
    NodeActivation::SetActive(criteriaMode_, mode == UICurrencyButtonViewMode::CriteriaIsNotMet);
}

// Each call with true starts the animation again, even if loading is already on; the store-price
// view below restarts it only on the switch.
void UICurrencyButtonView::SetLoading(bool isLoading) {
    isLoading_ = isLoading;
    NodeActivation::SetActive(loading_, isLoading);
    if (!isLoading) return;
    ++loadingPlays_;
    if (auto animation = loadingAnimation_.lock()) animation->PlayAnimation();
}

// The look and the click flag change together. Unblocking goes back to the default style, so the
// money or criteria look has to be applied again afterwards, as Refresh does.
void UICurrencyButtonView::SetBlocked(bool isBlocked) {
    isBlocked_ = isBlocked;
    ApplyStyle(isBlocked ? blockedStyle_ : defaultStyle_);
    SetClickFlag(!isBlocked);
}

// Changes the style but not the click flag: a button the player cannot afford must stay clickable,
// since its click leads to the redirect for missing currency.
void UICurrencyButtonView::SetHasMoney(bool hasMoney) {
    // A blocked button keeps its blocked look; the refresh after the purchase tests again.
    if (!isBlocked_) ApplyStyle(hasMoney ? defaultStyle_ : notEnoughStyle_);
}

// Applies its style whether or not the button is blocked, so when called after SetBlocked the
// criteria look wins.
void UICurrencyButtonView::SetCriteriaLocked(const std::string& text) {
    SetMode(UICurrencyButtonViewMode::CriteriaIsNotMet);
    SetLabel(criteriaDescription_, text);
    ApplyStyle(criteriaStyle_);
}

// The icon may be null; the amount is shown all the same.
void UICurrencyButtonView::SetPrice(std::shared_ptr<const Platform::Sprite> icon, int32_t amount) {
    SetMode(UICurrencyButtonViewMode::Price);
    if (auto image = currencyImage_.lock()) image->SetSprite(std::move(icon));
    SetLabel(amount_, NumFormatExtensions::ToStringLeadingSpaces(amount));
}

// Only stores the styles; they become visible with the next SetBlocked or SetHasMoney.
void UICurrencyButtonView::SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle) {
    defaultStyle_ = defaultStyle;
    notEnoughStyle_ = notEnoughStyle;
}

// The style is remembered even without a switcher, so DumpValues reports the intended look.
void UICurrencyButtonView::ApplyStyle(UIButtonStyle style) {
    style_ = style;
    if (auto switcher = styleSwitcher_.lock()) switcher->SetStyle(style);
}

void UICurrencyButtonView::DumpValues(Platform::DumpedValues& values) const {
    // Indexed by the enum's value, so the names must stay in the order of UICurrencyButtonViewMode
    // and a new mode needs an entry here.
    static constexpr const char* modes[] = {"Price", "Free", "CriteriaIsNotMet"};
    values.emplace_back("mode", modes[static_cast<int32_t>(mode_)]);
    values.emplace_back("style", StyleName(style_));
    values.emplace_back("loading", isLoading_ ? "on" : "off");
    values.emplace_back("blocked", isBlocked_ ? "on" : "off");
}

const Platform::SerializedMembers<UICurrencyButtonView>& UICurrencyButtonView::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyButtonView>;
    static const M members{
        M::Member<&UICurrencyButtonView::receiveClicks_>("ReceiveClicks"),
        M::Member<&UICurrencyButtonView::disableScale_>("_disableScale"),
        M::Member<&UICurrencyButtonView::priceMode_>("_priceMode"),
        M::Member<&UICurrencyButtonView::freeMode_>("_freeMode"),
        M::Member<&UICurrencyButtonView::criteriaMode_>("_criteriaMode"),
        M::Member<&UICurrencyButtonView::currencyImage_>("_currencyImage"),
        M::Member<&UICurrencyButtonView::amount_>("_amount"),
        M::Member<&UICurrencyButtonView::criteriaDescription_>("_criteriaDescription"),
        M::Member<&UICurrencyButtonView::loading_>("_loading"),
        M::Member<&UICurrencyButtonView::loadingAnimation_>("_loadingAnimation"),
        M::Member<&UICurrencyButtonView::styleSwitcher_>("_styleSwitcher"),
        M::Member<&UICurrencyButtonView::defaultStyle_>("_defaultStyle"),
        M::Member<&UICurrencyButtonView::notEnoughStyle_>("_notEnoughStyle"),
        M::Member<&UICurrencyButtonView::blockedStyle_>("_blockedStyle"),
        M::Member<&UICurrencyButtonView::criteriaStyle_>("_criteriaStyle"),
    };
    return members;
}

// ---- currency button

UICurrencyButtonController::UICurrencyButtonController() = default;

// The bus was given this object's address, so it has to be taken back before the object dies. The
// call is qualified because a destructor does not dispatch to derived overrides anyway.
UICurrencyButtonController::~UICurrencyButtonController() { UICurrencyButtonController::Unsubscribe(); }

void UICurrencyButtonController::Initialize() {
    if (auto view = view_.lock()) view->OnClick.Subscribe([this] { OnButtonClick(); });
}

void UICurrencyButtonController::Subscribe() {
    // The flag lets Subscribe be called repeatedly without registering the handlers twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UICurrencyButtonController::OnCurrencyChanged);
    bus.Subscribe<EventTransactionStarted>(this, &UICurrencyButtonController::OnTransactionStarted);
    bus.Subscribe<EventTransactionEnded>(this, &UICurrencyButtonController::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventOfferCriteriaMet>(this, &UICurrencyButtonController::OnOfferCriteriaMet);
}

// Must mirror the list in Subscribe: an event left out here would keep calling a button that is
// gone.
void UICurrencyButtonController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UICurrencyButtonController::OnCurrencyChanged);
    bus.Unsubscribe<EventTransactionStarted>(this, &UICurrencyButtonController::OnTransactionStarted);
    bus.Unsubscribe<EventTransactionEnded>(this, &UICurrencyButtonController::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventOfferCriteriaMet>(this, &UICurrencyButtonController::OnOfferCriteriaMet);
}

// The styles are kept here and also handed to the view. The getters below prefer the view's values
// and use these only when there is no view.
void UICurrencyButtonController::SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle) {
    defaultStyle_ = defaultStyle;
    notEnoughStyle_ = notEnoughStyle;
    if (auto view = view_.lock()) view->SetStyles(defaultStyle, notEnoughStyle);
}

UIButtonStyle UICurrencyButtonController::DefaultStyle() const {
    const auto view = view_.lock();
    return view ? view->DefaultStyle() : defaultStyle_;
}

UIButtonStyle UICurrencyButtonController::NotEnoughStyle() const {
    const auto view = view_.lock();
    return view ? view->NotEnoughStyle() : notEnoughStyle_;
}

// The currency, criteria and source are kept as raw pointers and must outlive the content. A null
// source makes a button that shows a price but starts no purchase.
void UICurrencyButtonController::SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                            const Meta::Managers::IOfferCriteria* offerCriteria,
                                            const ITransactionSource* transactionSource,
                                            std::optional<std::string> analyticsSource) {
    content_ = Content{currency, amount, offerCriteria, transactionSource, std::move(analyticsSource)};
    if (auto view = view_.lock()) ShowAmountLook(*view);
    // Runs after the amount look and may replace it with the criteria text, the loading sign or
    // the blocked state.
    Refresh();
}

void UICurrencyButtonController::SetContent(const Meta::Managers::OfferPriceCurrency& price,
                                            const Meta::Managers::IOfferCriteria* offerCriteria,
                                            const ITransactionSource* transactionSource,
                                            std::optional<std::string> analyticsSource) {
    SetContent(price.Currency, price.Amount, offerCriteria, transactionSource, std::move(analyticsSource));
}

// Needs content_ to be set, which both callers ensure. An amount of 0 shows the free look, 1
// already shows a price.
void UICurrencyButtonController::ShowAmountLook(UICurrencyButtonView& view) {
    if (content_->Amount < 1) {
        view.SetMode(UICurrencyButtonViewMode::Free);
        return;
    }
    std::shared_ptr<const Platform::Sprite> icon;
    // Without the product list the icon stays null and only the amount tells the price.
    if (const auto products = Products::Instance()) icon = products->GetEntry(content_->Currency).Icon;
    view.SetPrice(std::move(icon), content_->Amount);
}

// Looked up on first use and then kept. The service must be registered by the first Refresh, as
// the result is dereferenced.
Shop::TransactionService& UICurrencyButtonController::Transactions() {
    if (!transactions_) transactions_ = ServiceLocator::Instance().GetInstance<Shop::TransactionService>();
    return *transactions_;
}

// No content means not met, unlike content without criteria, which counts as met.
bool UICurrencyButtonController::IsCriteriaMet() const { return content_ && CriteriaMet(content_->OfferCriteria); }

bool UICurrencyButtonController::HasMoney() const {
    if (!content_) return false;
    // Without a currency there is no wallet entry to ask: amount 0 is affordable, amount 5 is not.
    if (content_->Currency == nullptr) return content_->Amount < 1;
    return ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>()->Has(*content_->Currency,
                                                                                             content_->Amount);
}

void UICurrencyButtonController::MoneyTest() {
    if (auto view = view_.lock()) view->SetHasMoney(HasMoney());
}

void UICurrencyButtonController::Refresh() {
    auto view = view_.lock();
    if (!view || !content_) return;
    auto& transactions = Transactions();
    // The loading sign belongs to the button whose own source is running, while the block below
    // applies during any transaction, so a second purchase cannot be started from another button.
    view->SetLoading(content_->TransactionSource != nullptr &&
                     transactions.IsMyTransactionSource(*content_->TransactionSource));
    // Must come before MoneyTest: SetHasMoney reads the blocked flag and leaves a blocked button's
    // look alone.
    view->SetBlocked(transactions.IsAnyTransactionInProgress());
    if (IsCriteriaMet()) {
        ShowAmountLook(*view);
        MoneyTest();
    } else {
        view->SetCriteriaLocked(CriteriaText(content_->OfferCriteria));
    }
}

void UICurrencyButtonController::OnButtonClick() {
    UIButtonController::OnButtonClick();
    if (!content_) return;
    // The wallet is asked again at the click instead of trusting the look. With enough money but
    // no source the click ends here without a redirect.
    if (HasMoney()) {
        if (content_->TransactionSource != nullptr) Runnable(content_->TransactionSource)->RunTransaction();
        return;
    }
    // Reached only when the money is short; a missing analytics source is passed on as an empty
    // string.
    ICurrencyRedirector::Current()->NotEnoughCurrencyAction(notEnoughCurrencyMode_, content_->Currency,
                                                            content_->AnalyticsSource.value_or(std::string()));
}

void UICurrencyButtonController::OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event) {
    // A change of another currency cannot affect this price. Only the affordable look is tested
    // again, the rest stays.
    if (content_ && event.CurrencyType == content_->Currency) MoneyTest();
}

void UICurrencyButtonController::OnTransactionStarted(EventTransactionStarted& event) {
    auto view = view_.lock();
    if (!view || !content_) return;
    // The event may carry no transaction; the button is then blocked but shows no loading sign.
    if (content_->TransactionSource != nullptr && event.Transaction() &&
        content_->TransactionSource->IsMyTransaction(*event.Transaction())) {
        view->SetLoading(true);
    }
    view->SetBlocked(true);
}

// Asks the service for the current state instead of just unblocking, since another transaction may
// still be running.
void UICurrencyButtonController::OnTransactionEnded(EventTransactionEnded&) { Refresh(); }

void UICurrencyButtonController::OnOfferCriteriaMet(Meta::BusEvents::EventOfferCriteriaMet&) {
    // The event is not inspected: the button tests its own criteria and refreshes only if they
    // hold now.
    if (IsCriteriaMet()) Refresh();
}

const Platform::SerializedMembers<UICurrencyButtonController>& UICurrencyButtonController::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyButtonController>;
    static const M members{
        M::Member<&UICurrencyButtonController::view_>("_view"),
        M::Member<&UICurrencyButtonController::notEnoughCurrencyMode_>("_notEnoughCurrencyMode"),
        M::Member<&UICurrencyButtonController::defaultStyle_>("_defaultStyle"),
        M::Member<&UICurrencyButtonController::notEnoughStyle_>("_notEnoughStyle"),
    };
    return members;
}

UICurrencyButtonControllerWithCaption::UICurrencyButtonControllerWithCaption() = default;
UICurrencyButtonControllerWithCaption::~UICurrencyButtonControllerWithCaption() = default;

// The text is kept even when the label is missing.
void UICurrencyButtonControllerWithCaption::SetCaption(std::string text) {
    caption_ = std::move(text);
    SetLabel(captionLabel_, caption_);
}

const Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>&
UICurrencyButtonControllerWithCaption::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>;
    // Repeats the four entries of the base controller and adds the caption, so a field added to
    // the base list must be added here too.
    static const M members{
        M::Member<&UICurrencyButtonControllerWithCaption::view_>("_view"),
        M::Member<&UICurrencyButtonControllerWithCaption::notEnoughCurrencyMode_>("_notEnoughCurrencyMode"),
        M::Member<&UICurrencyButtonControllerWithCaption::defaultStyle_>("_defaultStyle"),
        M::Member<&UICurrencyButtonControllerWithCaption::notEnoughStyle_>("_notEnoughStyle"),
        M::Member<&UICurrencyButtonControllerWithCaption::captionLabel_>("_caption"),
    };
    return members;
}

// ---- store-price view

UIInappButtonView::UIInappButtonView() = default;
UIInappButtonView::~UIInappButtonView() = default;

void UIInappButtonView::SetMode(UIInappButtonViewMode mode) {
    // The check comes before any change, so a refused mode leaves the view as it was.
    GetCaptionLabel(mode);  // refuses an unknown mode
    mode_ = mode;
    NodeActivation::SetActive(defaultMode_, mode == UIInappButtonViewMode::Default);
    NodeActivation::SetActive(strokeMode_, mode == UIInappButtonViewMode::StrokePrice);
    NodeActivation::SetActive(criteriaMode_, mode == UIInappButtonViewMode::CriteriaIsNotMet);
    // The price label lies over the stroke look's two prices, not under a mode node: it shows only
    // in the looks it is the caption of, or "Loading..." stays over the known prices.
    NodeActivation::SetActive(priceLabel_, mode != UIInappButtonViewMode::StrokePrice);
}

// The stroke look has a price label of its own, the other two share one. The result is null when
// the label is gone, which LabelText turns into an empty text.
std::shared_ptr<Platform::Label> UIInappButtonView::GetCaptionLabel(UIInappButtonViewMode mode) const {
    switch (mode) {
        case UIInappButtonViewMode::Default:
        case UIInappButtonViewMode::CriteriaIsNotMet:
            return priceLabel_.lock();
        case UIInappButtonViewMode::StrokePrice:
            return secondPriceLabel_.lock();
    }
    throw Ember::ArgumentOutOfRangeException("mode", Ember::Format("{0}", static_cast<int32_t>(mode)));
}

void UIInappButtonView::SetLoading(bool isLoading) {
    // While the store has no price yet, the controller's polling calls this with true again and
    // again; acting only on the switch keeps the animation from restarting each time.
    const bool switchedOn = isLoading && !isLoading_;
    isLoading_ = isLoading;
    NodeActivation::SetActive(loading_, isLoading);
    if (!switchedOn) return;
    ++loadingPlays_;
    if (auto animation = loadingAnimation_.lock()) animation->PlayAnimation();
}

// Reads mode_ to choose the unblocked style, so the mode has to be set first. Refresh keeps that
// order by updating the lock at its end.
void UIInappButtonView::SetBlocked(bool isBlocked) {
    isBlocked_ = isBlocked;
    // The button updates its lock after its look: unblocking keeps the criteria look.
    const UIButtonStyle open = mode_ == UIInappButtonViewMode::CriteriaIsNotMet ? criteriaStyle_ : defaultStyle_;
    ApplyStyle(isBlocked ? blockedStyle_ : open);
    SetClickFlag(!isBlocked);
}

// Also carries the loading and error captions, which therefore appear in the default look.
void UIInappButtonView::SetPrice(const std::string& text) {
    SetMode(UIInappButtonViewMode::Default);
    SetLabel(priceLabel_, text);
}

// Both texts are read during the call and the resolver is not kept, so a temporary may be passed.
void UIInappButtonView::SetPrice(const IPriceCaptionResolver& resolver) {
    SetMode(UIInappButtonViewMode::StrokePrice);
    SetLabel(secondPriceLabel_, resolver.GetPrice());
    SetLabel(strokedPriceLabel_, resolver.GetStrokedPrice());
}

void UIInappButtonView::SetCriteriaLocked(const std::string& text) {
    SetMode(UIInappButtonViewMode::CriteriaIsNotMet);
    SetLabel(criteriaDescription_, text);
    ApplyStyle(criteriaStyle_);
}

void UIInappButtonView::SetFreeGift(bool isShown) {
    isFreeGift_ = isShown;
    NodeActivation::SetActive(freeGift_, isShown);
}

std::string UIInappButtonView::Caption() const { return LabelText(GetCaptionLabel(mode_)); }

std::string UIInappButtonView::StrokedCaption() const { return LabelText(strokedPriceLabel_.lock()); }

void UIInappButtonView::ApplyStyle(UIButtonStyle style) {
    style_ = style;
    if (auto switcher = styleSwitcher_.lock()) switcher->SetStyle(style);
}

void UIInappButtonView::DumpValues(Platform::DumpedValues& values) const {
    // Indexed by the enum's value, so the order must follow UIInappButtonViewMode.
    static constexpr const char* modes[] = {"Default", "StrokePrice", "CriteriaIsNotMet"};
    values.emplace_back("mode", modes[static_cast<int32_t>(mode_)]);
    values.emplace_back("style", StyleName(style_));
    values.emplace_back("loading", isLoading_ ? "on" : "off");
    values.emplace_back("blocked", isBlocked_ ? "on" : "off");
    values.emplace_back("gift", isFreeGift_ ? "on" : "off");
}

const Platform::SerializedMembers<UIInappButtonView>& UIInappButtonView::Serialized() {
    using M = Platform::SerializedMembers<UIInappButtonView>;
    static const M members{
        M::Member<&UIInappButtonView::receiveClicks_>("ReceiveClicks"),
        M::Member<&UIInappButtonView::disableScale_>("_disableScale"),
        M::Member<&UIInappButtonView::defaultMode_>("_defaultMode"),
        M::Member<&UIInappButtonView::strokeMode_>("_strokeMode"),
        M::Member<&UIInappButtonView::criteriaMode_>("_criteriaMode"),
        M::Member<&UIInappButtonView::priceLabel_>("_price"),
        M::Member<&UIInappButtonView::secondPriceLabel_>("_secondPrice"),
        M::Member<&UIInappButtonView::strokedPriceLabel_>("_strokedPrice"),
        M::Member<&UIInappButtonView::criteriaDescription_>("_criteriaDescription"),
        M::Member<&UIInappButtonView::loading_>("_loading"),
        M::Member<&UIInappButtonView::loadingAnimation_>("_loadingAnimation"),
        M::Member<&UIInappButtonView::styleSwitcher_>("_styleSwitcher"),
        M::Member<&UIInappButtonView::defaultStyle_>("_defaultStyle"),
        M::Member<&UIInappButtonView::blockedStyle_>("_blockedStyle"),
        M::Member<&UIInappButtonView::criteriaStyle_>("_criteriaStyle"),
        M::Member<&UIInappButtonView::freeGift_>("_freeGift"),
    };
    return members;
}

// ---- store-price button

UIInappButtonController::UIInappButtonController() : UIButtonController(Platform::ComponentUpdates::Update) {}

UIInappButtonController::~UIInappButtonController() { UIInappButtonController::Unsubscribe(); }

void UIInappButtonController::Initialize() {
    if (auto view = view_.lock()) {
        view->OnClick.Subscribe([this] { OnButtonClick(); });
        view->OnLockedClick.Subscribe([this] { OnLockedClick(); });
    }
}

// Clears a loading sign or block left from an earlier showing; the next polled Update applies the
// unlock condition again.
void UIInappButtonController::Activate() {
    if (auto view = view_.lock()) {
        view->SetLoading(false);
        view->SetBlocked(false);
    }
}

// There is no currency event here, because a store price does not depend on the player's wallet.
void UIInappButtonController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionStarted>(this, &UIInappButtonController::OnTransactionStarted);
    bus.Subscribe<EventTransactionEnded>(this, &UIInappButtonController::OnTransactionEnded);
    bus.Subscribe<Meta::BusEvents::EventOfferCriteriaMet>(this, &UIInappButtonController::OnOfferCriteriaMet);
}

void UIInappButtonController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventTransactionStarted>(this, &UIInappButtonController::OnTransactionStarted);
    bus.Unsubscribe<EventTransactionEnded>(this, &UIInappButtonController::OnTransactionEnded);
    bus.Unsubscribe<Meta::BusEvents::EventOfferCriteriaMet>(this, &UIInappButtonController::OnOfferCriteriaMet);
}

void UIInappButtonController::SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider) {
    // Passing no condition also drops the one of the previous content, so a reused button is not
    // held back by it.
    SetContent(std::move(dataProvider), std::nullopt);
}

void UIInappButtonController::SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider,
                                         std::optional<UIInappButtonControllerUnlockCondition> condition) {
    dataProvider_ = std::move(dataProvider);
    condition_ = std::move(condition);
    // Makes Update keep calling Refresh until the store has answered for the new content.
    priceResolved_ = false;
    Refresh();
}

Shop::TransactionService& UIInappButtonController::Transactions() {
    if (!transactions_) transactions_ = ServiceLocator::Instance().GetInstance<Shop::TransactionService>();
    return *transactions_;
}

Shop::OfferFlagPromoService& UIInappButtonController::PromoFlags() {
    if (!promoFlags_) promoFlags_ = ServiceLocator::Instance().GetInstance<Shop::OfferFlagPromoService>();
    return *promoFlags_;
}

bool UIInappButtonController::IsCriteriaMet() const {
    return dataProvider_ && CriteriaMet(dataProvider_->OfferCriteria());
}

void UIInappButtonController::Refresh() {
    auto view = view_.lock();
    if (!view || !dataProvider_) return;
    Platform::StorePriceAnswer answer;
    // Failed is the starting answer, so an offer without a store price, a SKU or a product id for
    // this platform ends with the error caption instead of loading forever.
    answer.State = Platform::StorePriceAnswer::Kind::Failed;
    const auto* price = dynamic_cast<const Meta::Managers::OfferPriceInApp*>(dataProvider_->Price());
    if (price != nullptr && price->Sku != nullptr) {
        if (const auto& productId = Meta::Managers::SkuConfigExtension::GetSkuByPlatform(*price->Sku)) {
            answer = Platform::StoreService::Current()->GetPrice(*productId);
        }
    }
    switch (answer.State) {
        case Platform::StorePriceAnswer::Kind::Known:
            // The answer is final and stops the polling, even if ApplyPrice then shows an error or
            // the criteria text.
            priceResolved_ = true;
            view->SetLoading(false);
            ApplyPrice(*view, answer.Price);
            // The service answers false for a provider without the promo flag.
            view->SetFreeGift(dataProvider_->IsPromoFlag() && PromoFlags().IsDisplayFlag(*dataProvider_));
            break;
        case Platform::StorePriceAnswer::Kind::NotYet:
            view->SetLoading(true);
            view->SetPrice(Localization::Get("Loading_Title_Name"));
            view->SetFreeGift(false);
            // Leaves priceResolved_ false, so Update asks the store again later and also takes
            // care of the lock.
            return;
        case Platform::StorePriceAnswer::Kind::Failed:
            // A failure is final as well: the store is asked again only after new content or when
            // the criteria become met.
            priceResolved_ = true;
            view->SetLoading(false);
            SetCaption(*view, Localization::Get("error"));
            view->SetFreeGift(false);
            break;
    }
    UpdateLockedState();
}

// The checks go by rank: unmet criteria hide the price altogether, an unusable price shows the
// error, then comes the stroke look and last the plain price.
void UIInappButtonController::ApplyPrice(UIInappButtonView& view, const Platform::StorePrice& price) {
    if (!IsCriteriaMet()) {
        view.SetCriteriaLocked(CriteriaText(dataProvider_->OfferCriteria()));
        return;
    }
    if (!price.IsUsable) {
        SetCaption(view, Localization::Get("error"));
        return;
    }
    const auto& options = dataProvider_->Options();
    // A multiplier of 2.0 gives the stroke look with a doubled crossed-out price; 0 or missing
    // options give the plain price.
    if (options && options->StrokedMultiplier > 0.0) {
        std::shared_ptr<const Platform::FontAsset> plainFont;
        std::shared_ptr<const Platform::FontAsset> richTextFont;
        if (const auto label = view.PriceLabel()) {
            // The label's class decides which font slot is filled, and the resolver checks the
            // currency symbol against that font. Without a label both stay null and the symbol is
            // not checked.
            if (dynamic_cast<const Platform::PlainLabel*>(label.get()) != nullptr) {
                plainFont = label->Font();
            } else {
                richTextFont = label->Font();
            }
        }
        view.SetPrice(PriceCaptionResolverMultiplier(price, plainFont, richTextFont, options->StrokedMultiplier));
        return;
    }
    view.SetPrice(price.Text);
}

// Unmet criteria win over the caption, so an error text never replaces the explanation of why the
// offer is locked.
void UIInappButtonController::SetCaption(UIInappButtonView& view, const std::string& caption) {
    if (IsCriteriaMet()) {
        view.SetPrice(caption);
    } else {
        view.SetCriteriaLocked(CriteriaText(dataProvider_->OfferCriteria()));
    }
}

void UIInappButtonController::UpdateLockedState() {
    if (auto view = view_.lock()) {
        // Blocks only when a condition with a callable is present and answers false; with no
        // condition or an empty callable the button is open.
        view->SetBlocked(condition_.has_value() && condition_->Condition && !condition_->Condition());
    }
}

void UIInappButtonController::Update() {
    // Polls only on frames divisible by RefreshFrameInterval, which spares the store query and the
    // condition call on the others.
    if (Platform::Time::FrameCount() % RefreshFrameInterval != 0) return;
    if (!view_.lock() || !dataProvider_) return;
    if (!priceResolved_) Refresh();
    // Runs even after the price is known, because the condition can change at any time and no
    // event announces it.
    UpdateLockedState();
}

void UIInappButtonController::OnTransactionStarted(EventTransactionStarted& event) {
    auto view = view_.lock();
    if (!view || !dataProvider_) return;
    const auto* source = dataProvider_->TransactionSource();
    // Only the button whose source owns the transaction shows loading; the next line blocks it for
    // every transaction.
    if (source != nullptr && event.Transaction() && source->IsMyTransaction(*event.Transaction())) view->SetLoading(true);
    view->SetBlocked(true);
}

void UIInappButtonController::OnTransactionEnded(EventTransactionEnded& event) {
    auto view = view_.lock();
    if (!view || !dataProvider_) return;
    auto& transactions = Transactions();
    const auto* source = dataProvider_->TransactionSource();
    // The state comes from the service, not from the event, as another transaction may still be
    // running. The price look is not rebuilt.
    view->SetLoading(source != nullptr && transactions.IsMyTransactionSource(*source));
    view->SetBlocked(transactions.IsAnyTransactionInProgress());
    // Gets true only for a transaction that is present and done. The source is not compared here,
    // so the callback is not limited to this button's own purchase.
    if (onCompleted_) onCompleted_(event.Transaction() && event.Transaction()->IsDone());
}

void UIInappButtonController::OnOfferCriteriaMet(Meta::BusEvents::EventOfferCriteriaMet&) {
    // Once the criteria hold, Refresh replaces the criteria text with the price.
    if (IsCriteriaMet()) Refresh();
}

void UIInappButtonController::OnButtonClick() {
    UIButtonController::OnButtonClick();
    // The extra action has already run by now, and without a provider or source it is all the
    // click does.
    if (dataProvider_ && dataProvider_->TransactionSource() != nullptr) {
        Runnable(dataProvider_->TransactionSource())->RunTransaction();
    }
}

void UIInappButtonController::OnLockedClick() {
    // Explains a lock set by the condition; a button blocked by a transaction alone, without a
    // condition, stays silent.
    if (condition_) UIManager::Instance()->ShowHint(condition_->LockedMessage);
}

const Platform::SerializedMembers<UIInappButtonController>& UIInappButtonController::Serialized() {
    using M = Platform::SerializedMembers<UIInappButtonController>;
    // Only the view comes from the serialized data; the provider and the condition arrive through
    // SetContent.
    static const M members{
        M::Member<&UIInappButtonController::view_>("_view"),
    };
    return members;
}

}  // namespace Client
