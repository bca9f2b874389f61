/*
 * Pairs three popups with three setups: a caller puts the offer and its transaction source into a
 * setup, and the popup built on that setup type receives it in SetContent.
 * CreateConfirmationButton belongs to no single popup; it takes the offer, source and slot, and
 * learns how to close through a callback. The popups refer to their images, labels and buttons
 * through weak pointers and node handles, so they own none of them and have to cope with one that
 * is gone.
 */
#pragma once
// The popups that confirm a bank offer bought for a positive currency price: a chest, a
// currency pack, or a squad (hero or troops). Each carries its own price button over the
// offer's transaction source, so the purchase starts without asking again; the button also
// closes the popup.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "services/economy/IShopOffer.h"

namespace Meta::Managers {
// Forward declarations are enough here because the header holds these types only through smart
// pointers and references; code that calls into them needs their own headers.
class BankOfferChest;
class BankOfferCurrency;
}  // namespace Meta::Managers
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class OfferTransactionSourceButton;
class UIAmount;
class UIButtonController;
class UIChestTooltip;
class UIComponentBase;
class UISquadView;

// Co-owns the offer and the source, so both live at least as long as the setup, even if the caller
// drops its own pointers right after opening the popup. Neither pointer is checked for null here.
class UISetupPopupOfferConfirmationChest final : public AbstractUISetup {
public:
    UISetupPopupOfferConfirmationChest(std::shared_ptr<Meta::Managers::BankOfferChest> offer,
                                       std::shared_ptr<OfferTransactionSourceButton> transactionSource)
        : Offer(std::move(offer)), TransactionSource(std::move(transactionSource)) {}
    ~UISetupPopupOfferConfirmationChest() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferConfirmationChest"; }

    std::shared_ptr<Meta::Managers::BankOfferChest> Offer;
    std::shared_ptr<OfferTransactionSourceButton> TransactionSource;
};

class UISetupPopupOfferConfirmationCurrency final : public AbstractUISetup {
public:
    UISetupPopupOfferConfirmationCurrency(std::shared_ptr<Meta::Managers::BankOfferCurrency> offer,
                                          std::shared_ptr<OfferTransactionSourceButton> transactionSource)
        : Offer(std::move(offer)), TransactionSource(std::move(transactionSource)) {}
    ~UISetupPopupOfferConfirmationCurrency() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferConfirmationCurrency"; }

    std::shared_ptr<Meta::Managers::BankOfferCurrency> Offer;
    std::shared_ptr<OfferTransactionSourceButton> TransactionSource;
};

class UISetupPopupOfferConfirmationSquad final : public AbstractUISetup {
public:
    UISetupPopupOfferConfirmationSquad(std::shared_ptr<Meta::Managers::IShopOffer> shopOffer,
                                       std::shared_ptr<OfferTransactionSourceButton> transactionSource)
        : ShopOffer(std::move(shopOffer)), TransactionSource(std::move(transactionSource)) {}
    ~UISetupPopupOfferConfirmationSquad() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferConfirmationSquad"; }

    // Typed by the interface, where the other two setups name a concrete offer class. The compiler
    // therefore accepts an offer of the wrong kind, and the check moves to run time, in the
    // popup's Fill.
    std::shared_ptr<Meta::Managers::IShopOffer> ShopOffer;
    std::shared_ptr<OfferTransactionSourceButton> TransactionSource;
};

// The price button of the offer under the slot; its clickable element also closes the popup,
// after the button's own handler.
std::shared_ptr<UIButtonController> CreateConfirmationButton(
    const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
    const std::shared_ptr<OfferTransactionSourceButton>& source, Platform::SceneNode& slot,
    std::function<void()> close);

class UIPopupOfferConfirmationChest final : public UIPopupBase<UISetupPopupOfferConfirmationChest> {
public:
    UIPopupOfferConfirmationChest();
    ~UIPopupOfferConfirmationChest() override;
    // Gives null before the tooltip is bound and after it is destroyed, so callers test the
    // result.
    std::shared_ptr<UIChestTooltip> Tooltip() const { return chestTooltip_.lock(); }
    // Above amountForShort the short form ("25M"), else spaced thousands ("1 500").
    static std::string AmountText(int32_t count, int32_t amountForShort);
    // The popup keeps only a weak reference to its button: null comes back until one has been
    // created, and again once it is destroyed. Holding the returned pointer keeps the button
    // object alive.
    std::shared_ptr<UIButtonController> PriceButton() const { return button_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferConfirmationChest>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupOfferConfirmationChest& setup) override;

private:
    void ShowInfo();

    // Weak pointers, so a reference held here can't prolong the life of a scene component; lock
    // each one and test it at the time of use.
    std::weak_ptr<Platform::Image> chestImage_;
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<Platform::Label> description_;
    std::weak_ptr<UIComponentBase> infoButton_;
    // A node handle can resolve to null, while CreateConfirmationButton wants a SceneNode
    // reference, so resolve and test it before using its node as a slot.
    Platform::NodeHandle purchaseButtonRoot_;
    std::weak_ptr<UIChestTooltip> chestTooltip_;
    // By the rule of AmountText, a limit of 9999999 still writes 9999999 itself as "9 999 999",
    // and 10000000 is the first count to take the short form.
    int32_t amountForShort_ = 9999999;
    // Held strongly because ShowInfo takes no arguments and can run long after SetContent, when
    // the setup may no longer exist.
    std::shared_ptr<Meta::Managers::BankOfferChest> offer_;
    std::weak_ptr<UIButtonController> button_;
};

class UIPopupOfferConfirmationCurrency final : public UIPopupBase<UISetupPopupOfferConfirmationCurrency> {
public:
    UIPopupOfferConfirmationCurrency();
    ~UIPopupOfferConfirmationCurrency() override;
    std::shared_ptr<UIButtonController> PriceButton() const { return button_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferConfirmationCurrency>& Serialized();

protected:
    // This popup has no offer field, unlike the chest and squad popups, so whatever it needs from
    // the offer has to be read from the setup during this call.
    bool SetContent(UISetupPopupOfferConfirmationCurrency& setup) override;

private:
    std::weak_ptr<Platform::Image> currencyImage_;
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<Platform::Label> description_;
    Platform::NodeHandle purchaseButtonRoot_;
    Platform::NodeHandle extraBadge_;
    std::weak_ptr<UIAmount> extraAmount_;
    int32_t amountForShort_ = 9999999;
    std::weak_ptr<UIButtonController> button_;
};

class UIPopupOfferConfirmationSquad final : public UIPopupBase<UISetupPopupOfferConfirmationSquad> {
public:
    UIPopupOfferConfirmationSquad();
    ~UIPopupOfferConfirmationSquad() override;
    std::shared_ptr<UIButtonController> PriceButton() const { return button_.lock(); }
    // Fails with GameDesignException "Unsupported offer type: {0}" for another class.
    void Fill(const Meta::Managers::IShopOffer& offer);
    static const Platform::SerializedMembers<UIPopupOfferConfirmationSquad>& Serialized();

protected:
    bool SetContent(UISetupPopupOfferConfirmationSquad& setup) override;

private:
    std::weak_ptr<Platform::Label> title_;
    std::weak_ptr<Platform::Label> description_;
    std::weak_ptr<UISquadView> squadView_;
    Platform::NodeHandle purchaseButtonRoot_;
    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    std::weak_ptr<UIButtonController> button_;
};

}  // namespace Client

// These names carry the "Client." prefix, while TypeName() of each setup returns the bare class
// name. The two are separate strings, so renaming a setup means changing both.
EMBER_TYPE_NAME(Client::UISetupPopupOfferConfirmationChest, "Client.UISetupPopupOfferConfirmationChest")
EMBER_TYPE_NAME(Client::UISetupPopupOfferConfirmationCurrency, "Client.UISetupPopupOfferConfirmationCurrency")
EMBER_TYPE_NAME(Client::UISetupPopupOfferConfirmationSquad, "Client.UISetupPopupOfferConfirmationSquad")
EMBER_TYPE_NAME(Client::UIPopupOfferConfirmationChest, "Client.UIPopupOfferConfirmationChest")
EMBER_TYPE_NAME(Client::UIPopupOfferConfirmationCurrency, "Client.UIPopupOfferConfirmationCurrency")
EMBER_TYPE_NAME(Client::UIPopupOfferConfirmationSquad, "Client.UIPopupOfferConfirmationSquad")
