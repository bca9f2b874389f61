/*
 * Implements the single counters of a currency bar as a small class hierarchy. A concrete view
 * supplies its config through Currency(), the wallet layer turns that into an amount, and the
 * buyable layer adds a button that opens the bank window. Talent currency and library keys replace
 * the caption with amount and limit, and library keys also poll a countdown. Services come from
 * the service locator, and a missing one leads to a null config, a zero amount or a hidden
 * countdown. Each concrete class also publishes a table that ties layout names to its fields,
 * inherited ones included.
 */
#include "client/ui/shop/currency/UICurrencyViews.h"

#include <chrono>

#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/currency/UICurrencyViewHelper.h"
#include "client/util/format/TimeUtils.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Logger() {
    // Created on the first call and then reused. The soft view's type names the log, so a failed
    // buy click on the hard view is logged under it too.
    static const auto logger = LogManager::GetLogger<UICurrencyViewSoft>();
    return logger;
}

std::shared_ptr<Meta::Managers::CurrencyAlias> Alias() {
    // Looked up afresh on each call, unlike the wallet, so the views keep no reference to the
    // alias table between calls.
    return FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
}

int64_t ServerNow() {
    const auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock != nullptr ? clock->Timestamp() : 0;
}


}  // namespace

// ---- wallet counters

UICurrencyViewWallet::UICurrencyViewWallet() = default;
UICurrencyViewWallet::~UICurrencyViewWallet() = default;

std::shared_ptr<Meta::Managers::IPlayerWalletManager> UICurrencyViewWallet::Wallet() const {
    // A manager once found is kept by the view, while a failed lookup leaves the field null and is
    // tried again on the next call. The field is mutable so that the const GetAmount can fill it.
    if (playerWalletManager_ == nullptr) {
        playerWalletManager_ = FindService<Meta::Managers::IPlayerWalletManager>(ServiceLocator::Instance());
    }
    return playerWalletManager_;
}

int32_t UICurrencyViewWallet::GetAmount() const {
    const auto* currency = Currency();
    const auto wallet = Wallet();
    // With the currency or the wallet missing the result is 0, which a caller cannot tell from an
    // empty balance.
    return currency != nullptr && wallet != nullptr ? wallet->Get(*currency) : 0;
}

UICurrencyViewBuyable::UICurrencyViewBuyable() = default;
UICurrencyViewBuyable::~UICurrencyViewBuyable() = default;

bool UICurrencyViewBuyable::IsContentVisible() const { return UICurrencyViewHelper::IsGeneric(); }

void UICurrencyViewBuyable::Initialize() {
    UICurrencyViewWallet::Initialize();
    // The handler captures this view, so the button must not raise clicks once the view is gone.
    // Without a button the view still works as a plain counter.
    if (auto button = buttonBuy_.lock()) button->OnClick.Subscribe([this] { ButtonBuyClicked(); });
}

void UICurrencyViewBuyable::ButtonBuyClicked() {
    // The window class is found by its registered name, so an unregistered bank window costs one
    // log entry and the click opens nothing.
    const auto* bank = UIManager::FindOverlayClass(UIWindowBankTypeName);
    if (bank == nullptr) {
        Logger()->Error(Ember::Format("{0} is not registered", UIWindowBankTypeName));
        return;
    }
    // The screen is read before the window is activated, so the metadata carries the one the click
    // came from. Currency() is passed on as it is, which means null when the alias table cannot be
    // found.
    auto metadata = AnalyticsOverlayMetadata::WithCurrentScreen(AnalyticsManager::Instance()->GetCurrentScreenForAnalytics());
    UIManager::Instance()->ActivateWindow(*bank, std::make_shared<UISetupWindowBank>(Currency(), std::move(metadata)),
                                          ActivationSettings::Default());
}

UICurrencyViewSoft::UICurrencyViewSoft() = default;
UICurrencyViewSoft::~UICurrencyViewSoft() = default;

const Model::Configs::CurrencyConfig* UICurrencyViewSoft::Currency() const {
    // The shared pointer to the table ends with this call while the raw config pointer goes on to
    // the caller, so the config must be owned by something that lives longer. The other Currency()
    // overrides follow the same pattern.
    const auto alias = Alias();
    return alias != nullptr ? alias->Soft() : nullptr;
}

UICurrencyViewHard::UICurrencyViewHard() = default;
UICurrencyViewHard::~UICurrencyViewHard() = default;

const Model::Configs::CurrencyConfig* UICurrencyViewHard::Currency() const {
    const auto alias = Alias();
    return alias != nullptr ? alias->Hard() : nullptr;
}

UICurrencyViewHuntMedal::UICurrencyViewHuntMedal() = default;
UICurrencyViewHuntMedal::~UICurrencyViewHuntMedal() = default;

bool UICurrencyViewHuntMedal::IsContentVisible() const { return UICurrencyViewHelper::IsHuntMedal(); }

const Model::Configs::CurrencyConfig* UICurrencyViewHuntMedal::Currency() const {
    const auto alias = Alias();
    return alias != nullptr ? alias->HuntMedal() : nullptr;
}

UICurrencyViewTalentCurrency::UICurrencyViewTalentCurrency() = default;
UICurrencyViewTalentCurrency::~UICurrencyViewTalentCurrency() = default;

bool UICurrencyViewTalentCurrency::IsContentVisible() const { return UICurrencyViewHelper::IsTalentCurrency(); }

const Model::Configs::CurrencyConfig* UICurrencyViewTalentCurrency::Currency() const {
    const auto alias = Alias();
    return alias != nullptr ? alias->TalentCurrency() : nullptr;
}

void UICurrencyViewTalentCurrency::RefreshContent(int32_t) {
    const auto* currency = Currency();
    // An amount of 40 with a maximum of 200 reads 40/200. Without a currency both halves fall back
    // to 0, because GetAmount needs the same config.
    SetCaption(Ember::Format("{0}/{1}", GetAmount(), currency != nullptr ? currency->MaxValue() : 0));
}

// ---- library keys

UICurrencyViewLibraryKeys::UICurrencyViewLibraryKeys() = default;
UICurrencyViewLibraryKeys::~UICurrencyViewLibraryKeys() = default;

const Model::Configs::CurrencyConfig* UICurrencyViewLibraryKeys::Currency() const {
    const auto alias = Alias();
    return alias != nullptr ? alias->LibraryCurrency() : nullptr;
}

void UICurrencyViewLibraryKeys::Initialize() {
    // Must come before RefreshTimer below, which reads it. The lookup is not repeated later, so a
    // null result keeps the countdown hidden.
    playerWalletTimeManager_ = FindService<Meta::Managers::PlayerWalletTimeManager>(ServiceLocator::Instance());
    UICurrencyViewWallet::Initialize();
    // This override ignores its argument, so -1 only fills the parameter. The two calls give the
    // caption and the countdown a first state without waiting for a change or a timer frame.
    RefreshContent(-1);
    RefreshTimer();
    if (auto button = buttonHintKeys_.lock()) {
        button->OnClick.Subscribe([this] { ButtonHintKeysClicked(); });
        // The popup is given its open button only when both exist, whereas the hiding below needs
        // the popup alone.
        if (auto popup = simplePopupKeys_.lock()) popup->SetOpenButton(button);
    }
    if (auto popup = simplePopupKeys_.lock()) popup->SetVisibility(false);
}

void UICurrencyViewLibraryKeys::RefreshContent(int32_t) {
    const auto* currency = Currency();
    // The amount is not capped for display: with a limit of 5, three keys read 3/5 and seven read
    // 7/5.
    SetCaption(Ember::Format("{0}/{1}", GetAmount(), currency != nullptr ? currency->GenerationLimit() : 0));
}

void UICurrencyViewLibraryKeys::UpdatePerFrame() {
    UICurrencyViewWallet::UpdatePerFrame();
    // The countdown is polled on frames divisible by TimerFrames: at 30 that means frames 30, 60,
    // 90 and so on, about twice a second at 60 frames per second. This spares a wallet lookup and
    // text formatting on the frames between.
    if (Platform::Time::FrameCount() % TimerFrames == 0) RefreshTimer();
}

void UICurrencyViewLibraryKeys::RefreshTimer() {
    const auto* currency = Currency();
    // At or above the limit there is no countdown: with a limit of 5, an amount of 4 goes on to
    // ask for the remaining time, while 5 or 7 hides the node.
    if (currency != nullptr && playerWalletTimeManager_ != nullptr && GetAmount() < currency->GenerationLimit()) {
        const int64_t remaining = playerWalletTimeManager_->Remaining(*currency, ServerNow());
        // Zero seconds still shows the timer, and only a negative result falls through to the
        // hiding at the end. The text is set before the node is switched on, so an old time does
        // not appear with it.
        if (remaining >= 0) {
            if (auto caption = captionGenerationTime_.lock()) {
                caption->SetText(TimeUtils::DaysStr2(std::chrono::seconds(remaining), false));
            }
            NodeActivation::SetActive(objectTime_, true);
            return;
        }
    }
    NodeActivation::SetActive(objectTime_, false);
}

void UICurrencyViewLibraryKeys::ButtonHintKeysClicked() {
    if (auto popup = simplePopupKeys_.lock()) popup->SetVisibility(true);
}

// ---- layout members

#define EMBER_CURRENCY_VIEW_MEMBERS(T)                                                               \
    M::Member<&T::receiveClicks_>("ReceiveClicks"), M::Member<&T::contents_>("_contents"),           \
        M::Member<&T::captionAmount_>("_captionAmount"), M::Member<&T::buttonBuy_>("_buttonBuy"),    \
        M::Member<&T::buttonBuyContent_>("_buttonBuyContent"),                                       \
        M::Member<&T::isAnimationEnabled_>("_isAnimationEnabled"),                                   \
        M::Member<&T::currencyChangeAnimationTarget_>("_currencyChangeAnimationTarget"),             \
        M::Member<&T::shakeAnimationDuration_>("_shakeAnimationDuration"),                           \
        M::Member<&T::shakeAnimationVector3_>("_shakeAnimationVector3")

const Platform::SerializedMembers<UICurrencyViewSoft>& UICurrencyViewSoft::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewSoft>;
    // Built once on the first call and shared by all instances. The macro repeats the inherited
    // fields for each concrete class, so a new serialized field in the base has to be added there
    // to reach all five tables.
    static const M members{EMBER_CURRENCY_VIEW_MEMBERS(UICurrencyViewSoft)};
    return members;
}

const Platform::SerializedMembers<UICurrencyViewHard>& UICurrencyViewHard::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewHard>;
    static const M members{EMBER_CURRENCY_VIEW_MEMBERS(UICurrencyViewHard)};
    return members;
}

const Platform::SerializedMembers<UICurrencyViewHuntMedal>& UICurrencyViewHuntMedal::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewHuntMedal>;
    static const M members{EMBER_CURRENCY_VIEW_MEMBERS(UICurrencyViewHuntMedal)};
    return members;
}

const Platform::SerializedMembers<UICurrencyViewTalentCurrency>& UICurrencyViewTalentCurrency::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewTalentCurrency>;
    static const M members{EMBER_CURRENCY_VIEW_MEMBERS(UICurrencyViewTalentCurrency)};
    return members;
}

const Platform::SerializedMembers<UICurrencyViewLibraryKeys>& UICurrencyViewLibraryKeys::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewLibraryKeys>;
    // The four entries after the macro name fields that exist only in this view; moved into the
    // macro, they would stop the other classes from compiling.
    static const M members{EMBER_CURRENCY_VIEW_MEMBERS(UICurrencyViewLibraryKeys),
                           M::Member<&UICurrencyViewLibraryKeys::objectTime_>("_objectTime"),
                           M::Member<&UICurrencyViewLibraryKeys::captionGenerationTime_>("_captionGenerationTime"),
                           M::Member<&UICurrencyViewLibraryKeys::buttonHintKeys_>("_buttonHintKeys"),
                           M::Member<&UICurrencyViewLibraryKeys::simplePopupKeys_>("_simplePopupKeys")};
    return members;
}

}  // namespace Client
