#pragma once
// The controllers that bind one registered shop offer to its card in the bank and the mini
// bank: they fill the card's view, put the price button in its slot, ask for confirmation
// where the kind requires it, switch between the purchasable and the cooldown look, and fly
// delayed currency rewards from the card. Purchases start through OfferTransactionSourceButton.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ITransaction.h"
#include "client/core/TransactionSettings.h"
#include "client/ui/framework/NotEnoughCurrencyMode.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs {
class HeroConfig;
class HeroSkinConfig;
class IOffer;
class PlacementOfferBankConfig;
class PlacementOfferBankHeroSkinConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventTransactionCurrencyDelayed;
}
namespace Platform {
class Label;
}

namespace Client {

class EventTransactionEnded;
class OfferCooldownFreeReminderSource;
class UIButtonController;
class UIInappButtonController;
class UIOfferBankChestView;
class UIOfferBankCurrencyView;
class UIOfferBankHeroView;
class UIOfferBankSkinView;
class UIOfferBankSubscriptionDemoView;
class UIOfferBankTroopsView;
class UIOfferBeginnerBundleView;
class UIOfferDailyView;
class UIOfferSubscriptionView;
class UIReminder;
class AbstractUIOfferView;

using OfferPtr = std::shared_ptr<Meta::Managers::IShopOffer>;
// Extra analytics parameters in their order.
using OfferAnalyticsContent = std::vector<std::pair<std::string, std::string>>;

// The reusable transaction source of one offer: it keeps the last transaction it started.
class OfferTransactionSourceButton final : public Shop::ITransactionSource {
public:
    OfferTransactionSourceButton(OfferPtr offer, Shop::TransactionSettings settings,
                                 std::optional<OfferAnalyticsContent> analyticsContent = std::nullopt);
    // Reads the parameters when the purchase starts, so a popup can fill them in after.
    OfferTransactionSourceButton(OfferPtr offer, Shop::TransactionSettings settings,
                                 std::shared_ptr<const OfferAnalyticsContent> sharedAnalyticsContent);
    ~OfferTransactionSourceButton() override;

    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    // Queues the purchase, then reports "offer_button_purchase".
    void RunTransaction() override;

    const OfferPtr& Offer() const { return offer_; }
    const Shop::TransactionSettings& Settings() const { return settings_; }
    const Shop::TransactionPtr& PendingTransaction() const { return pending_; }

private:
    OfferPtr offer_;
    Shop::TransactionSettings settings_;
    std::optional<OfferAnalyticsContent> analyticsContent_;
    std::shared_ptr<const OfferAnalyticsContent> sharedAnalyticsContent_;
    Shop::TransactionPtr pending_;
};

// Contents ("bank", the offer's key, no in-app id), both flags off, no action before reward.
Shop::TransactionSettings DefaultOfferTransactionSettings(const Model::Configs::IOffer& offerConfig);
// "caption_refresh_in" when the row has a currency price or a SKU, else "caption_bank_offer_cooldown".
std::string GetCooldownCaption(const Model::Configs::IOffer& offerConfig);

class AbstractUIOfferController : public UIBase, public Shop::ITransactionSource {
public:
    ~AbstractUIOfferController() override;

    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    // The price button's click: the confirmation for a positive currency price where the kind
    // asks, else the purchase at once.
    void RunTransaction() override;
    virtual void ShowConfirmationPopup() = 0;
    virtual bool IsConfirmationRequired() const { return true; }

    const OfferPtr& Offer() const { return offer_; }
    const std::shared_ptr<OfferTransactionSourceButton>& TransactionSource() const {
        return transactionSource_;
    }
    const std::shared_ptr<OfferCooldownFreeReminderSource>& ReminderSource() const { return reminderSource_; }
    bool LastCooldownState() const { return lastCooldown_; }
    // The price button placed last.
    std::shared_ptr<UIButtonController> PriceButton() const { return priceButton_.lock(); }

    void OnTransactionEnded(EventTransactionEnded& event);

protected:
    explicit AbstractUIOfferController(bool followsDelayedCurrency = false);

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

    // The card's view, null once it is gone.
    virtual std::shared_ptr<AbstractUIOfferView> LockedView() const = 0;
    // The timer look and the purchasable look; a kind with its own looks overrides them.
    virtual void SetCooldownView();
    virtual void SetDefaultView();

    void InitializeTransactionSource(OfferPtr offer);
    void UpdateCooldown(const Meta::Managers::IShopOffer& offer);
    void SetCooldownViewInternal(bool state);
    // A new price button for the offer in the view's slot, this controller its source;
    // clickOnCard: a tap on the card clicks the button.
    void CreateButton(AbstractUIOfferView& view, bool clickOnCard,
                      std::optional<NotEnoughCurrencyMode> notEnough);
    // The timer look with the cooldown caption and the saved expiry, or the purchasable look.
    void SetTimerCooldownView(AbstractUIOfferView& view);
    static void SetStandardDefaultView(AbstractUIOfferView& view);

    // Delayed currencies of this offer: at once from the emit source, or held until the
    // card-draw scene is hidden.
    void OnCurrencyDelayed(Meta::BusEvents::EventTransactionCurrencyDelayed& event);
    virtual void PlayDelayed(const Meta::Core::PlacementTokenPtr& placement) { (void)placement; }

    std::weak_ptr<UIReminder> reminder_;
    OfferPtr offer_;
    std::shared_ptr<OfferTransactionSourceButton> transactionSource_;
    std::shared_ptr<OfferCooldownFreeReminderSource> reminderSource_;
    std::weak_ptr<UIButtonController> priceButton_;
    bool lastCooldown_ = false;
    bool followsDelayedCurrency_ = false;
    // The daily kind follows only the delayed currencies while shown.
    bool followsTransactions_ = true;
};

// Holds a delayed placement until the card-draw scene is hidden, polling every 0.33 s; a
// hide while one is held applies it at once so the shown wallet keeps up.
class DelayedCurrencyHolder {
public:
    static constexpr float CheckInterval = 0.33f;

    explicit DelayedCurrencyHolder(std::string timerKey) : timerKey_(std::move(timerKey)) {}
    void Hold(Meta::Core::PlacementTokenPtr placement,
              std::function<void(const Meta::Core::PlacementTokenPtr&)> play);
    void Hide();
    bool IsHolding() const { return placement_ != nullptr; }
    const std::string& TimerKey() const { return timerKey_; }

private:
    void Check();

    std::string timerKey_;
    Meta::Core::PlacementTokenPtr placement_;
    std::function<void(const Meta::Core::PlacementTokenPtr&)> play_;
};

class UIOfferDailyController final : public AbstractUIOfferController {
public:
    static constexpr const char* TimerKey = "UIOfferDailyController_CheckCurrency";

    UIOfferDailyController();
    ~UIOfferDailyController() override;
    void SetContent(OfferPtr offer);
    void ShowConfirmationPopup() override {}
    bool IsConfirmationRequired() const override { return false; }
    bool IsHoldingCurrency() const { return holder_.IsHolding(); }
    static const Platform::SerializedMembers<UIOfferDailyController>& Serialized();

protected:
    void Unsubscribe() override;
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;
    void PlayDelayed(const Meta::Core::PlacementTokenPtr& placement) override;

private:
    std::weak_ptr<UIOfferDailyView> view_;
    DelayedCurrencyHolder holder_{TimerKey};
};

class UIOfferBankChestController final : public AbstractUIOfferController {
public:
    UIOfferBankChestController();
    ~UIOfferBankChestController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement);
    void ShowConfirmationPopup() override;
    static const Platform::SerializedMembers<UIOfferBankChestController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;

private:
    std::weak_ptr<UIOfferBankChestView> view_;
};

class UIOfferBankHeroController final : public AbstractUIOfferController {
public:
    UIOfferBankHeroController();
    ~UIOfferBankHeroController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement);
    void ShowConfirmationPopup() override;
    // Opens the hero info window for the hero, as information only.
    void OnCardClick();
    static const Platform::SerializedMembers<UIOfferBankHeroController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;

private:
    std::weak_ptr<UIOfferBankHeroView> view_;
};

class UIOfferBankSkinController final : public AbstractUIOfferController {
public:
    UIOfferBankSkinController();
    ~UIOfferBankSkinController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankHeroSkinConfig* placement);
    void ShowConfirmationPopup() override {}
    bool IsConfirmationRequired() const override { return false; }
    void OnCardClick();
    static const Platform::SerializedMembers<UIOfferBankSkinController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;
    void SetCooldownView() override;
    void SetDefaultView() override;

private:
    std::weak_ptr<UIOfferBankSkinView> view_;
};

class UIOfferBankSubscriptionDemoController final : public AbstractUIOfferController {
public:
    UIOfferBankSubscriptionDemoController();
    ~UIOfferBankSubscriptionDemoController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement);
    // Free by design: fails with GameDesignException.
    void ShowConfirmationPopup() override;
    bool IsConfirmationRequired() const override { return false; }
    static const Platform::SerializedMembers<UIOfferBankSubscriptionDemoController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;

private:
    std::weak_ptr<UIOfferBankSubscriptionDemoView> view_;
};

class UIOfferBankTroopsController final : public AbstractUIOfferController {
public:
    UIOfferBankTroopsController();
    ~UIOfferBankTroopsController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement);
    void ShowConfirmationPopup() override;
    static const Platform::SerializedMembers<UIOfferBankTroopsController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;

private:
    std::weak_ptr<UIOfferBankTroopsView> view_;
};

class UIOfferCurrencyController final : public AbstractUIOfferController {
public:
    UIOfferCurrencyController();
    ~UIOfferCurrencyController() override;
    void SetContent(OfferPtr offer, const Model::Configs::PlacementOfferBankConfig* placement);
    void ShowConfirmationPopup() override;
    static const Platform::SerializedMembers<UIOfferCurrencyController>& Serialized();

protected:
    std::shared_ptr<AbstractUIOfferView> LockedView() const override;
    void PlayDelayed(const Meta::Core::PlacementTokenPtr& placement) override;

private:
    std::weak_ptr<UIOfferBankCurrencyView> view_;
    NotEnoughCurrencyMode notEnoughCurrencyMode_ = NotEnoughCurrencyMode::ShowHint;
};

// Special cards: plain components.

class UIOfferBeginnerBundleController final : public UIBase {
public:
    static constexpr const char* TimerKey = "UIOfferBeginnerBundleController_CheckCurrency";

    UIOfferBeginnerBundleController();
    ~UIOfferBeginnerBundleController() override;
    // Nothing without an offer.
    void SetContent(OfferPtr offer);
    const std::shared_ptr<OfferTransactionSourceButton>& TransactionSource() const { return source_; }
    std::shared_ptr<UIButtonController> PriceButton() const { return priceButton_.lock(); }
    bool IsHoldingCurrency() const { return holder_.IsHolding(); }
    static const Platform::SerializedMembers<UIOfferBeginnerBundleController>& Serialized();

    void OnTransactionEnded(EventTransactionEnded& event);
    void OnCurrencyDelayed(Meta::BusEvents::EventTransactionCurrencyDelayed& event);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::weak_ptr<UIOfferBeginnerBundleView> view_;
    OfferPtr offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    std::weak_ptr<UIButtonController> priceButton_;
    DelayedCurrencyHolder holder_{TimerKey};
};

class UIOfferSubscriptionController final : public UIBase {
public:
    UIOfferSubscriptionController();
    ~UIOfferSubscriptionController() override;
    void SetContent(OfferPtr offer, int32_t order);
    const std::shared_ptr<OfferTransactionSourceButton>& TransactionSource() const { return source_; }
    static const Platform::SerializedMembers<UIOfferSubscriptionController>& Serialized();

private:
    std::weak_ptr<UIOfferSubscriptionView> view_;
    OfferPtr offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    std::weak_ptr<UIButtonController> priceButton_;
};

class UIOfferBattlePassButtonController final : public UIBase {
public:
    UIOfferBattlePassButtonController();
    ~UIOfferBattlePassButtonController() override;
    void SetContent(OfferPtr offer);
    const std::shared_ptr<OfferTransactionSourceButton>& TransactionSource() const { return source_; }
    static const Platform::SerializedMembers<UIOfferBattlePassButtonController>& Serialized();

private:
    std::weak_ptr<Platform::Label> levelsCaption_;
    std::weak_ptr<UIInappButtonController> button_;
    OfferPtr offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
};

class UIOfferBattlePassController final : public UIBase {
public:
    UIOfferBattlePassController();
    ~UIOfferBattlePassController() override;
    void SetContent(OfferPtr offer);
    // (multiplier - 1) x 100, truncated; shown only above a multiplier of 0.
    int32_t DiscountPercent() const;
    float DiscountMultiplier() const { return discountMultiplier_; }
    const std::shared_ptr<OfferTransactionSourceButton>& TransactionSource() const { return source_; }
    static const Platform::SerializedMembers<UIOfferBattlePassController>& Serialized();

private:
    std::weak_ptr<Platform::Label> levelsCaption_;
    Platform::NodeHandle discountBadge_;
    std::weak_ptr<Platform::Label> discountCaption_;
    std::weak_ptr<UIInappButtonController> button_;
    float discountMultiplier_ = 0.0f;
    OfferPtr offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
};

// Asks the UI manager for the hero info window by its registered names; the setup takes the
// hero, the skin and the mode through IHeroInfoSetup.
void OpenHeroInfoWindow(const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin,
                        int32_t mode);

void RegisterOfferControllerTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIOfferDailyController, "Client.UIOfferDailyController")
EMBER_TYPE_NAME(Client::UIOfferBankChestController, "Client.UIOfferBankChestController")
EMBER_TYPE_NAME(Client::UIOfferBankHeroController, "Client.UIOfferBankHeroController")
EMBER_TYPE_NAME(Client::UIOfferBankSkinController, "Client.UIOfferBankSkinController")
EMBER_TYPE_NAME(Client::UIOfferBankSubscriptionDemoController, "Client.UIOfferBankSubscriptionDemoController")
EMBER_TYPE_NAME(Client::UIOfferBankTroopsController, "Client.UIOfferBankTroopsController")
EMBER_TYPE_NAME(Client::UIOfferCurrencyController, "Client.UIOfferCurrencyController")
EMBER_TYPE_NAME(Client::UIOfferBeginnerBundleController, "Client.UIOfferBeginnerBundleController")
EMBER_TYPE_NAME(Client::UIOfferSubscriptionController, "Client.UIOfferSubscriptionController")
EMBER_TYPE_NAME(Client::UIOfferBattlePassButtonController, "Client.UIOfferBattlePassButtonController")
EMBER_TYPE_NAME(Client::UIOfferBattlePassController, "Client.UIOfferBattlePassController")
