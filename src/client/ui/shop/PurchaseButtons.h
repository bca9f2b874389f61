/*
 * Splits each purchase button into a controller, which holds the offer and decides what to show,
 * and a view, which holds the scene nodes and remembers the look it was last given. Data enters
 * through a controller's SetContent and goes on to the view through its setters. Bus events about
 * transactions and criteria, and for the currency button about the wallet, come back in through
 * the controller's On handlers. Controllers and views refer to scene components weakly, so each
 * use has to lock the pointer first and cope with null.
 */
#pragma once
// The price buttons every offer is bought through: the currency button (a game-currency price,
// the free look or the unmet criteria, with the wallet's money test) and the store-price
// button (a store price polled from the device's store, optionally crossed out and multiplied,
// with the promo gift marker and an optional unlock condition). Both grey themselves while any
// purchase runs, spin while their own runs, and start the purchase through the offer's source.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/NotEnoughCurrencyMode.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Model::Configs {
// Forward declarations are enough for these types because the header names them only through
// pointers, references and smart pointers. Code that uses their members must include their own
// headers.
class CurrencyConfig;
}
namespace Meta::BusEvents {
class EventCurrencyChanged;
class EventOfferCriteriaMet;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class IOfferCriteria;
class IPlayerWalletManager;
class OfferPriceCurrency;
}  // namespace Meta::Managers
namespace Platform {
class Image;
class Label;
class Sprite;
struct StorePrice;
}  // namespace Platform

namespace Client {

class EventTransactionEnded;
class EventTransactionStarted;
class IPriceCaptionResolver;
class IUniversalPurchaseButtonCreatorDataProvider;
class UIButtonStyleSwitcher;
class UIEffectLoadingAnimation;
namespace Shop {
class OfferFlagPromoService;
class TransactionService;
}  // namespace Shop

// The owner that runs and recognises a purchase transaction.
using ITransactionSource = Shop::ITransactionSource;

// The common click base of both button controllers. The extra action is private here, so an
// overriding OnButtonClick can run it only by calling this class's version.
class UIButtonController : public UIBase {
public:
    ~UIButtonController() override;
    void SetNotEnoughCurrencyMode(NotEnoughCurrencyMode mode) { notEnoughCurrencyMode_ = mode; }
    NotEnoughCurrencyMode GetNotEnoughCurrencyMode() const { return notEnoughCurrencyMode_; }
    // Run first on every click.
    void SetAdditionalActionMode(std::function<void()> action) { additionalAction_ = std::move(action); }
    virtual void OnButtonClick();

protected:
    UIButtonController();
    explicit UIButtonController(Platform::ComponentUpdates updates);

    // Protected, so derived click handlers can read it directly. MoveToShop applies until an owner
    // sets another mode.
    NotEnoughCurrencyMode notEnoughCurrencyMode_ = NotEnoughCurrencyMode::MoveToShop;

private:
    // Empty until an owner sets it. Calling an empty std::function throws std::bad_function_call,
    // so it has to be tested before the call.
    std::function<void()> additionalAction_;
};

enum class UICurrencyButtonViewMode : int32_t { Price = 0, Free = 1, CriteriaIsNotMet = 2 };

// Knows neither wallet nor offer and is told the outcome of each test. The state getters answer
// from plain fields, without touching the scene nodes.
class UICurrencyButtonView : public UIComponentBase, public Platform::IDumpedComponent {
public:
    UICurrencyButtonView();
    ~UICurrencyButtonView() override;

    // Exactly that mode's node active; another value fails with ArgumentOutOfRangeException.
    void SetMode(UICurrencyButtonViewMode mode);
    // Plays the animation on every switch on.
    void SetLoading(bool isLoading);
    // The blocked style and no clicks (a tap is a locked click), or the default style.
    void SetBlocked(bool isBlocked);
    // Takes only the answer of the wallet test; the amounts are compared in the controller, which
    // must pass a new answer when the balance or the price changes.
    void SetHasMoney(bool hasMoney);
    void SetCriteriaLocked(const std::string& text);
    void SetPrice(std::shared_ptr<const Platform::Sprite> icon, int32_t amount);
    // Covers two of the four styles. The blocked and criteria styles have no setter here.
    void SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle);

    UICurrencyButtonViewMode Mode() const { return mode_; }
    UIButtonStyle Style() const { return style_; }
    bool IsLoading() const { return isLoading_; }
    bool IsBlocked() const { return isBlocked_; }
    int32_t LoadingPlays() const { return loadingPlays_; }
    UIButtonStyle DefaultStyle() const { return defaultStyle_; }
    UIButtonStyle NotEnoughStyle() const { return notEnoughStyle_; }

    std::string DumpKind() const override { return "UICurrencyButtonView"; }
    void DumpValues(Platform::DumpedValues& values) const override;
    // As a static member it may name the private fields below, which an outside function could
    // not.
    static const Platform::SerializedMembers<UICurrencyButtonView>& Serialized();

private:
    void ApplyStyle(UIButtonStyle style);

    // One node for each view mode: Price, Free and CriteriaIsNotMet. A new mode needs a node here
    // as well as a value in the enum.
    Platform::NodeHandle priceMode_;
    Platform::NodeHandle freeMode_;
    Platform::NodeHandle criteriaMode_;
    std::weak_ptr<Platform::Image> currencyImage_;
    std::weak_ptr<Platform::Label> amount_;
    std::weak_ptr<Platform::Label> criteriaDescription_;
    Platform::NodeHandle loading_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    std::weak_ptr<UIButtonStyleSwitcher> styleSwitcher_;
    // The not-enough and blocked styles both start as Gray, so Style() alone cannot tell a poor
    // player from a blocked button; IsBlocked() can.
    UIButtonStyle defaultStyle_ = UIButtonStyle::Gold;
    UIButtonStyle notEnoughStyle_ = UIButtonStyle::Gray;
    UIButtonStyle blockedStyle_ = UIButtonStyle::Gray;
    UIButtonStyle criteriaStyle_ = UIButtonStyle::GrayRedText;

    UICurrencyButtonViewMode mode_ = UICurrencyButtonViewMode::Price;
    // Starts equal to defaultStyle_. If only one of the two initial values is changed, Style()
    // disagrees with DefaultStyle() until a style is applied.
    UIButtonStyle style_ = UIButtonStyle::Gold;
    bool isLoading_ = false;
    bool isBlocked_ = false;
    int32_t loadingPlays_ = 0;
};

class UICurrencyButtonController : public UIButtonController {
public:
    // The pointers are borrowed: whoever gives the content must keep the currency, criteria and
    // source alive for as long as the controller holds it. The analytics text is an owned copy.
    struct Content {
        const Model::Configs::CurrencyConfig* Currency = nullptr;
        // ShowsFree looks at this number alone: 0 and -5 count as free, and 1 is the lowest real
        // price. It stays true for a free offer whose criteria are unmet.
        int32_t Amount = 0;
        const Meta::Managers::IOfferCriteria* OfferCriteria = nullptr;
        const ITransactionSource* TransactionSource = nullptr;
        // No value means that no source was given, which stays distinct from an empty text.
        std::optional<std::string> AnalyticsSource;
    };

    UICurrencyButtonController();
    ~UICurrencyButtonController() override;

    void SetStyles(UIButtonStyle defaultStyle, UIButtonStyle notEnoughStyle);
    void SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                    const Meta::Managers::IOfferCriteria* offerCriteria, const ITransactionSource* transactionSource,
                    std::optional<std::string> analyticsSource);
    void SetContent(const Meta::Managers::OfferPriceCurrency& price, const Meta::Managers::IOfferCriteria* offerCriteria,
                    const ITransactionSource* transactionSource, std::optional<std::string> analyticsSource);
    // Pays through the source when the wallet holds the amount, else hands the currency to the
    // missing-currency redirect.
    void OnButtonClick() override;
    void Refresh();

    UIButtonStyle DefaultStyle() const;
    UIButtonStyle NotEnoughStyle() const;
    // Has no value before the first SetContent, so test it before reading. The reference shows the
    // current content and changes with the next SetContent.
    const std::optional<Content>& GivenContent() const { return content_; }
    // The free look for an amount below 1.
    bool ShowsFree() const { return content_ && content_->Amount < 1; }
    // Null when no view is bound or the view is gone. Holding the result keeps the view object
    // alive, so do not store it for long.
    std::shared_ptr<UICurrencyButtonView> View() const { return view_.lock(); }

    void OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event);
    void OnTransactionStarted(EventTransactionStarted& event);
    void OnTransactionEnded(EventTransactionEnded& event);
    void OnOfferCriteriaMet(Meta::BusEvents::EventOfferCriteriaMet& event);

    static const Platform::SerializedMembers<UICurrencyButtonController>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    std::weak_ptr<UICurrencyButtonView> view_;
    // Used without a view.
    UIButtonStyle defaultStyle_ = UIButtonStyle::Gold;
    // Both fallback styles start at the view's own initial values, Gold and Gray. Keep the two
    // places in step, or a button without a view reports other styles than a fresh view does.
    UIButtonStyle notEnoughStyle_ = UIButtonStyle::Gray;

private:
    bool IsCriteriaMet() const;
    bool HasMoney() const;
    // Takes a reference, so the caller must hold the locked pointer for the whole call; view_ by
    // itself does not keep the view alive.
    void ShowAmountLook(UICurrencyButtonView& view);
    void MoneyTest();
    // Not const, so const tests such as HasMoney cannot call it.
    Shop::TransactionService& Transactions();

    // While this is empty ShowsFree returns false, so a false there does not prove that a price is
    // set.
    std::optional<Content> content_;
    std::shared_ptr<Shop::TransactionService> transactions_;
    bool subscribed_ = false;
};

// Adds one text label to the currency button and inherits the payment, the wallet test and the
// event handling unchanged.
class UICurrencyButtonControllerWithCaption final : public UICurrencyButtonController {
public:
    UICurrencyButtonControllerWithCaption();
    ~UICurrencyButtonControllerWithCaption() override;
    // Shown as given.
    void SetCaption(std::string text);
    const std::string& Caption() const { return caption_; }
    // Hides the base class's function of the same name. A call through this class gets the table
    // typed for it, and a call through the base gets the base's.
    static const Platform::SerializedMembers<UICurrencyButtonControllerWithCaption>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionLabel_;
    // Kept apart from the label, so Caption() can answer even when the label is gone.
    std::string caption_;
};

// The numbers do not match those of the currency button: 1 is StrokePrice here but Free there, so
// a stored number must not be carried from one enum to the other.
enum class UIInappButtonViewMode : int32_t { Default = 0, StrokePrice = 1, CriteriaIsNotMet = 2 };

// Has two labels that can carry the price, and the mode decides which one counts as the caption.
// There is no not-enough style, since a store price is not tested against the wallet.
class UIInappButtonView : public UIComponentBase, public Platform::IDumpedComponent {
public:
    UIInappButtonView();
    ~UIInappButtonView() override;

    // Another value fails with ArgumentOutOfRangeException.
    void SetMode(UIInappButtonViewMode mode);
    // Plays the animation only when switching from off to on.
    void SetLoading(bool isLoading);
    void SetBlocked(bool isBlocked);
    void SetPrice(const std::string& text);
    // The resolver is borrowed for the call; no field of the view keeps it.
    void SetPrice(const IPriceCaptionResolver& resolver);
    void SetCriteriaLocked(const std::string& text);
    // Has its own flag and node and is not a view mode, so the marker can be combined with a
    // normal or a crossed-out price.
    void SetFreeGift(bool isShown);
    // The price label for Default and CriteriaIsNotMet, the second price label for StrokePrice.
    std::shared_ptr<Platform::Label> GetCaptionLabel(UIInappButtonViewMode mode) const;
    // Returns the first price label whatever the mode. In StrokePrice the caption sits in the
    // second label, so use GetCaptionLabel(Mode()) to reach the text in use.
    std::shared_ptr<Platform::Label> PriceLabel() const { return priceLabel_.lock(); }

    UIInappButtonViewMode Mode() const { return mode_; }
    UIButtonStyle Style() const { return style_; }
    bool IsLoading() const { return isLoading_; }
    bool IsBlocked() const { return isBlocked_; }
    bool IsFreeGiftShown() const { return isFreeGift_; }
    int32_t LoadingPlays() const { return loadingPlays_; }
    // The text of the mode's caption label.
    std::string Caption() const;
    std::string StrokedCaption() const;

    std::string DumpKind() const override { return "UIInappButtonView"; }
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<UIInappButtonView>& Serialized();

private:
    void ApplyStyle(UIButtonStyle style);

    Platform::NodeHandle defaultMode_;
    Platform::NodeHandle strokeMode_;
    Platform::NodeHandle criteriaMode_;
    std::weak_ptr<Platform::Label> priceLabel_;
    std::weak_ptr<Platform::Label> secondPriceLabel_;
    std::weak_ptr<Platform::Label> strokedPriceLabel_;
    std::weak_ptr<Platform::Label> criteriaDescription_;
    Platform::NodeHandle loading_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    std::weak_ptr<UIButtonStyleSwitcher> styleSwitcher_;
    UIButtonStyle defaultStyle_ = UIButtonStyle::Green;
    UIButtonStyle blockedStyle_ = UIButtonStyle::Gray;
    UIButtonStyle criteriaStyle_ = UIButtonStyle::GrayRedText;
    Platform::NodeHandle freeGift_;

    UIInappButtonViewMode mode_ = UIInappButtonViewMode::Default;
    UIButtonStyle style_ = UIButtonStyle::Green;
    bool isLoading_ = false;
    bool isBlocked_ = false;
    bool isFreeGift_ = false;
    int32_t loadingPlays_ = 0;
};

// The condition is a function, not a stored flag, so its answer can change while the button is on
// screen. Whatever it captures must live as long as the controller holds it.
struct UIInappButtonControllerUnlockCondition {
    std::function<bool()> Condition;
    std::string LockedMessage;
};

// Unlike the currency button it overrides Update, because a store price can arrive later with no
// event handled here to announce it.
class UIInappButtonController final : public UIButtonController {
public:
    // Counted in frames, not in time: 30 frames last half a second at 60 frames per second and a
    // full second at 30.
    static constexpr int32_t RefreshFrameInterval = 30;

    UIInappButtonController();
    ~UIInappButtonController() override;

    // The provider is shared, unlike the borrowed pointers of the currency button, so the caller
    // may drop its own pointer after the call.
    void SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider);
    void SetContent(std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider,
                    std::optional<UIInappButtonControllerUnlockCondition> condition);
    // Hears the ended transaction's IsDone.
    void SetActionOnTransactionCompleted(std::function<void(bool)> action) { onCompleted_ = std::move(action); }
    void OnButtonClick() override;
    void Refresh();
    // Callable from outside, so an owner can have the lock looked at again when the answer of its
    // condition changes.
    void UpdateLockedState();

    // Returns a reference to the member, which the next SetContent can replace. Copy the pointer
    // to keep the provider longer.
    const std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider>& DataProvider() const { return dataProvider_; }
    bool PriceResolved() const { return priceResolved_; }
    std::shared_ptr<UIInappButtonView> View() const { return view_.lock(); }

    void OnTransactionStarted(EventTransactionStarted& event);
    void OnTransactionEnded(EventTransactionEnded& event);
    void OnOfferCriteriaMet(Meta::BusEvents::EventOfferCriteriaMet& event);

    static const Platform::SerializedMembers<UIInappButtonController>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    bool IsCriteriaMet() const;
    void ApplyPrice(UIInappButtonView& view, const Platform::StorePrice& price);
    void SetCaption(UIInappButtonView& view, const std::string& caption);
    void OnLockedClick();
    Shop::TransactionService& Transactions();
    Shop::OfferFlagPromoService& PromoFlags();

    std::weak_ptr<UIInappButtonView> view_;
    std::shared_ptr<const IUniversalPurchaseButtonCreatorDataProvider> dataProvider_;
    std::optional<UIInappButtonControllerUnlockCondition> condition_;
    // Empty unless an owner sets it, so test it before calling. It receives a bool because a
    // transaction can also end without being done.
    std::function<void(bool)> onCompleted_;
    std::shared_ptr<Shop::TransactionService> transactions_;
    std::shared_ptr<Shop::OfferFlagPromoService> promoFlags_;
    bool priceResolved_ = false;
    bool subscribed_ = false;
};

}  // namespace Client

// These stand at global scope, after the namespace closes, and so use full names. The text writes
// a dot where C++ has a double colon; when a class is renamed, the compiler does not check that
// the text still matches.
EMBER_TYPE_NAME(Client::UIButtonController, "Client.UIButtonController")
EMBER_TYPE_NAME(Client::UICurrencyButtonView, "Client.UICurrencyButtonView")
EMBER_TYPE_NAME(Client::UICurrencyButtonController, "Client.UICurrencyButtonController")
EMBER_TYPE_NAME(Client::UICurrencyButtonControllerWithCaption, "Client.UICurrencyButtonControllerWithCaption")
EMBER_TYPE_NAME(Client::UIInappButtonView, "Client.UIInappButtonView")
EMBER_TYPE_NAME(Client::UIInappButtonController, "Client.UIInappButtonController")
