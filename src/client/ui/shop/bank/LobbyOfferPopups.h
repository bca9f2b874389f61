/*
 * Declares the scene nodes, popups and setups behind two kinds of lobby offer. On the hero side a
 * popup holds a single slot and a list of slots, and each slot works on an offer plus an index.
 * The hero list is opened with the same pair, which is how a pick finds its slot, and slots hear
 * of the pick through a bus event. On the currency side one content node holds a left and a right
 * pack, and reports the end of its timer to whoever embeds it. Child nodes are held weakly
 * throughout, so the accessors that lock them can return null.
 */
#pragma once
// The lobby offer popups: the selectable-hero offers with their slots and the hero list a slot
// is filled from, and the daily currency packs on sale until the end of the day, as a popup of
// their own and as content the mini bank embeds.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs {
class HeroConfig;
class OfferLobbyCurrencyConfig;
class PlacementOfferLobbyCurrencyConfig;
class PlacementOfferLobbySelectableHeroConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventTransactionCurrencyDelayed;
struct EventOfferLobbyHeroSelectionHeroSelected;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class BankOfferSelectableHero;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

// These types are only named through smart pointers and references here, so their definitions are
// not needed. Code that locks one of the pointers and calls into it has to include the real
// header.
class EventTransactionEnded;
class InfinityScrollRect;
class OfferTransactionSourceButton;
class UIAsyncImage;
class UIButton;
class UIButtonController;
class UICloudTimer;
class UIDelayedRewardEmitSource;
class UIHeroCard;
class UIInappButtonController;
class UIReward;

// Extra analytics parameters a popup shares with its slots and its purchases.
using OfferAnalyticsMap = std::vector<std::pair<std::string, std::string>>;

// ---- the selectable heroes

class UIPopupOfferLobbyHeroSelectionElement final : public UIBase {
public:
    // A fresh slot starts as Add, the initial value of mode_, before any content is set.
    enum class Mode : int32_t { Add = 0, Hero = 1, Locked = 2 };

    UIPopupOfferLobbyHeroSelectionElement();
    ~UIPopupOfferLobbyHeroSelectionElement() override;
    // The offer and the index together identify the slot: several slots can share one offer and
    // differ only by index.
    void SetContent(std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer, int32_t index,
                    std::shared_ptr<OfferAnalyticsMap> transactionSourceAnalytics);
    void OnSelectClicked();
    bool IsHeroSelected() const { return isHeroSelected_; }
    Mode CurrentMode() const { return mode_; }
    const std::string& ShownHero() const { return shownHero_; }
    static const Platform::SerializedMembers<UIPopupOfferLobbyHeroSelectionElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetMode(Mode mode);
    void ShowHero(const std::string& heroKey);
    void OnHeroSelected(const Meta::BusEvents::EventOfferLobbyHeroSelectionHeroSelected& event);

    Platform::NodeHandle objectModeAdd_;
    Platform::NodeHandle objectModeHero1_;
    Platform::NodeHandle objectModeHero2_;
    Platform::NodeHandle objectModeLocked_;
    // Weak, so the slot does not keep its child alive. Lock it at each use and expect null.
    std::weak_ptr<UIReward> squadCard_;
    std::weak_ptr<UIButton> buttonSelect_;
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer_;
    int32_t index_ = 0;
    // Shared and not copied: an entry changed through one holder is seen by every other holder of
    // the same list.
    std::shared_ptr<OfferAnalyticsMap> analytics_;
    std::string shownHero_;
    Mode mode_ = Mode::Add;
    bool isHeroSelected_ = false;
    bool subscribed_ = false;
};

class UISetupPopupOfferLobbyHeroSelection final : public AbstractUISetup {
public:
    // The default argument lets the setup be built without a placement, so Placement can be null.
    // The setup only borrows the pointer and never frees the row.
    explicit UISetupPopupOfferLobbyHeroSelection(
        const Model::Configs::PlacementOfferLobbySelectableHeroConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupPopupOfferLobbyHeroSelection() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferLobbyHeroSelection"; }

    const Model::Configs::PlacementOfferLobbySelectableHeroConfig* Placement;
};

// One placement supplies two offers shown side by side. Each has its own button, sold marker,
// transaction source and analytics list, so whatever changes for one offer has to be applied to
// the right half of these members.
class UIPopupOfferLobbyHeroSelection final : public UIPopupBase<UISetupPopupOfferLobbyHeroSelection> {
public:
    UIPopupOfferLobbyHeroSelection();
    ~UIPopupOfferLobbyHeroSelection() override;
    // Fails with "No offer found" unless both offers of the placement are registered.
    void Refresh();
    // Locks at the moment of the call. The result keeps the slot alive while it is held, so it
    // should not be stored longer than needed.
    std::shared_ptr<UIPopupOfferLobbyHeroSelectionElement> OneElement() const { return oneElement_.lock(); }
    // An index past the end gives null instead of reading outside the vector: with three entries,
    // ThreeElement(3) is null. A slot whose node is gone gives null as well, so the caller cannot
    // tell the two cases apart.
    std::shared_ptr<UIPopupOfferLobbyHeroSelectionElement> ThreeElement(size_t index) const {
        return index < threeElements_.size() ? threeElements_[index].lock() : nullptr;
    }
    std::shared_ptr<UIInappButtonController> OneButton() const { return oneButton_.lock(); }
    std::shared_ptr<UIInappButtonController> ThreeButton() const { return threeButton_.lock(); }
    const std::shared_ptr<OfferAnalyticsMap>& OneAnalytics() const { return oneAnalytics_; }
    const std::shared_ptr<OfferAnalyticsMap>& ThreeAnalytics() const { return threeAnalytics_; }
    static const Platform::SerializedMembers<UIPopupOfferLobbyHeroSelection>& Serialized();

protected:
    bool SetContent(UISetupPopupOfferLobbyHeroSelection& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnTransactionEnded(const EventTransactionEnded& event);

    std::weak_ptr<UIPopupOfferLobbyHeroSelectionElement> oneElement_;
    std::weak_ptr<UIInappButtonController> oneButton_;
    Platform::NodeHandle oneSold_;
    std::vector<std::weak_ptr<UIPopupOfferLobbyHeroSelectionElement>> threeElements_;
    std::weak_ptr<UIInappButtonController> threeButton_;
    Platform::NodeHandle threeSold_;
    std::weak_ptr<UICloudTimer> timer_;
    // Borrowed from the configs and null until a placement is set.
    const Model::Configs::PlacementOfferLobbySelectableHeroConfig* placement_ = nullptr;
    std::shared_ptr<OfferTransactionSourceButton> oneSource_;
    std::shared_ptr<OfferTransactionSourceButton> threeSource_;
    // Created together with the popup, so neither list is null even before the first content. Two
    // separate lists keep the parameters of one offer out of the purchases of the other.
    std::shared_ptr<OfferAnalyticsMap> oneAnalytics_ = std::make_shared<OfferAnalyticsMap>();
    std::shared_ptr<OfferAnalyticsMap> threeAnalytics_ = std::make_shared<OfferAnalyticsMap>();
    bool subscribed_ = false;
};

class UIPopupAvailableHeroesForOfferSelectElement final : public UIBase {
public:
    UIPopupAvailableHeroesForOfferSelectElement();
    ~UIPopupAvailableHeroesForOfferSelectElement() override;
    void SetContent(const Model::Configs::HeroConfig& hero, bool isSelected);
    void SetSelected(bool isSelected);
    void OnCardClicked();
    // Inside this class the name HeroConfig means this method, which is why the type is written
    // with its full namespace in the other declarations.
    const Model::Configs::HeroConfig* HeroConfig() const { return hero_; }
    bool IsSelected() const { return isSelected_; }
    static const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelectElement>& Serialized();

    // The key is passed by reference and is only certain to live during the call. A subscriber
    // that needs it later has to copy it.
    UIEvent<const std::string&> OnSelected;

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIHeroCard> card_;
    std::weak_ptr<UIButton> button_;
    const Model::Configs::HeroConfig* hero_ = nullptr;
    bool isSelected_ = false;
};

class UIPopupAvailableHeroesForOfferSelectElementLine final : public UIBase {
public:
    UIPopupAvailableHeroesForOfferSelectElementLine();
    ~UIPopupAvailableHeroesForOfferSelectElementLine() override;
    // The row comes as plain pointers and the current choice as a key, so one call can both fill
    // the line and mark the chosen hero.
    void SetContent(const std::vector<const Model::Configs::HeroConfig*>& row, const std::string& selectedKey);
    const std::vector<std::weak_ptr<UIPopupAvailableHeroesForOfferSelectElement>>& Elements() const {
        return elements_;
    }
    static const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelectElementLine>& Serialized();

private:
    std::vector<std::weak_ptr<UIPopupAvailableHeroesForOfferSelectElement>> elements_;
};

class UISetupPopupAvailableHeroesForOfferSelect final : public AbstractUISetup {
public:
    // Both arguments have defaults, so a setup without an offer is possible and carries index 0.
    UISetupPopupAvailableHeroesForOfferSelect(std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer = nullptr,
                                              int32_t index = 0);
    ~UISetupPopupAvailableHeroesForOfferSelect() override;
    std::string_view TypeName() const override { return "UISetupPopupAvailableHeroesForOfferSelect"; }

    // The member has the same name as its type, so the type must stay fully qualified here.
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> BankOfferSelectableHero;
    int32_t Index;
};

class UIPopupAvailableHeroesForOfferSelect final : public UIPopupBase<UISetupPopupAvailableHeroesForOfferSelect> {
public:
    // At three heroes a line, seven heroes need three lines, and the last one holds a single hero.
    // A row can therefore be shorter than this number.
    static constexpr int32_t ElementsPerLine = 3;
    static constexpr float MaxGradientOpacity = 80.0f;

    UIPopupAvailableHeroesForOfferSelect();
    ~UIPopupAvailableHeroesForOfferSelect() override;
    void SelectHeroClicked(const std::string& selectedHeroKey);
    // The gradients' alphas for a content height and a vertical position (1 at the top):
    // (bottom, top).
    static std::pair<float, float> GradientAlphas(float contentHeight, float position);
    const std::vector<std::vector<const Model::Configs::HeroConfig*>>& Rows() const { return rows_; }
    // Hands out strong pointers although lines_ is weak: the returned vector keeps its lines alive
    // for as long as the caller holds it.
    std::vector<std::shared_ptr<UIPopupAvailableHeroesForOfferSelectElementLine>> Lines() const;
    static const Platform::SerializedMembers<UIPopupAvailableHeroesForOfferSelect>& Serialized();

protected:
    bool SetContent(UISetupPopupAvailableHeroesForOfferSelect& setup) override;
    void Initialize() override;
    void Update() override;

private:
    std::string CurrentKey() const;

    std::weak_ptr<InfinityScrollRect> scroll_;
    std::vector<std::weak_ptr<UIPopupAvailableHeroesForOfferSelectElementLine>> lines_;
    std::weak_ptr<Platform::Image> topGradientImage_;
    std::weak_ptr<Platform::Image> bottomGradientImage_;
    // The rows own only the pointers. The hero configs belong to somebody else and must outlive
    // the popup's content.
    std::vector<std::vector<const Model::Configs::HeroConfig*>> rows_;
    std::shared_ptr<Meta::Managers::BankOfferSelectableHero> offer_;
    int32_t index_ = 0;
};

// ---- the daily currency packs

class UIPopupOfferLobbyCurrencyElement final : public UIBase {
public:
    UIPopupOfferLobbyCurrencyElement();
    ~UIPopupOfferLobbyCurrencyElement() override;
    // Takes a pointer because a placement's offer reference can be null; the mini bank checks
    // Offer1Ref() for that before using it.
    void SetContent(const Model::Configs::OfferLobbyCurrencyConfig* offerConfig);
    // Returns a reference to the member, valid only while the element lives and changed by new
    // content. Copy the pointer to hold on to the offer.
    const std::shared_ptr<Meta::Managers::IShopOffer>& TargetOffer() const { return offer_; }
    std::shared_ptr<UIButtonController> PriceButton() const { return priceButton_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyElement>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetBuyState();
    void OnTransactionEnded(const EventTransactionEnded& event);
    void OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event);

    std::weak_ptr<Platform::Label> captionAmount_;
    std::weak_ptr<Platform::Label> captionAmountStroke_;
    std::weak_ptr<Platform::Label> captionExtra_;
    std::weak_ptr<UIAsyncImage> icon_;
    Platform::NodeHandle buttonContainer_;
    Platform::NodeHandle soldObject_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    const Model::Configs::OfferLobbyCurrencyConfig* config_ = nullptr;
    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    std::shared_ptr<OfferTransactionSourceButton> source_;
    std::weak_ptr<UIButtonController> priceButton_;
    bool subscribed_ = false;
};

class UIPopupOfferLobbyCurrencyContent final : public UIBase {
public:
    UIPopupOfferLobbyCurrencyContent();
    ~UIPopupOfferLobbyCurrencyContent() override;
    // The placement is a reference, so the caller must have found a row first. The mini bank does
    // so and passes false for showArt.
    void SetContent(const Model::Configs::PlacementOfferLobbyCurrencyConfig& placement, bool showArt);
    std::shared_ptr<UIPopupOfferLobbyCurrencyElement> Left() const { return left_.lock(); }
    std::shared_ptr<UIPopupOfferLobbyCurrencyElement> Right() const { return right_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrencyContent>& Serialized();

    // The content announces the expiry and leaves the reaction to its holder, because it is
    // embedded in more than one window. The mini bank sets the content without subscribing here.
    UIEvent<> OnTimerExpired;

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIAsyncImage> headerImage_;
    std::weak_ptr<Platform::Label> headerCaption_;
    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<UIPopupOfferLobbyCurrencyElement> left_;
    std::weak_ptr<UIPopupOfferLobbyCurrencyElement> right_;
};

class UISetupPopupOfferLobbyCurrency final : public AbstractUISetup {
public:
    explicit UISetupPopupOfferLobbyCurrency(const Model::Configs::PlacementOfferLobbyCurrencyConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupPopupOfferLobbyCurrency() override;
    std::string_view TypeName() const override { return "UISetupPopupOfferLobbyCurrency"; }

    const Model::Configs::PlacementOfferLobbyCurrencyConfig* Placement;
};

// A thin shell: the packs, header and timer belong to the content node, which lets the same node
// be reused outside this popup.
class UIPopupOfferLobbyCurrency final : public UIPopupBase<UISetupPopupOfferLobbyCurrency> {
public:
    UIPopupOfferLobbyCurrency();
    ~UIPopupOfferLobbyCurrency() override;
    std::shared_ptr<UIPopupOfferLobbyCurrencyContent> Content() const { return content_.lock(); }
    static const Platform::SerializedMembers<UIPopupOfferLobbyCurrency>& Serialized();

protected:
    bool SetContent(UISetupPopupOfferLobbyCurrency& setup) override;
    void Initialize() override;

private:
    std::weak_ptr<UIPopupOfferLobbyCurrencyContent> content_;
};

// Called by RegisterBankTypes inside its once-only block, ahead of the bank windows' own
// registration.
void RegisterLobbyOfferPopupTypes();

}  // namespace Client

// These stand outside the namespace and use fully qualified names. The strings carry the "Client."
// prefix while the setups' TypeName() returns the bare class name, so renaming a setup means
// changing both places.
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyHeroSelectionElement, "Client.UIPopupOfferLobbyHeroSelectionElement")
EMBER_TYPE_NAME(Client::UISetupPopupOfferLobbyHeroSelection, "Client.UISetupPopupOfferLobbyHeroSelection")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyHeroSelection, "Client.UIPopupOfferLobbyHeroSelection")
EMBER_TYPE_NAME(Client::UIPopupAvailableHeroesForOfferSelectElement, "Client.UIPopupAvailableHeroesForOfferSelectElement")
EMBER_TYPE_NAME(Client::UIPopupAvailableHeroesForOfferSelectElementLine,
                "Client.UIPopupAvailableHeroesForOfferSelectElementLine")
EMBER_TYPE_NAME(Client::UISetupPopupAvailableHeroesForOfferSelect, "Client.UISetupPopupAvailableHeroesForOfferSelect")
EMBER_TYPE_NAME(Client::UIPopupAvailableHeroesForOfferSelect, "Client.UIPopupAvailableHeroesForOfferSelect")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrencyElement, "Client.UIPopupOfferLobbyCurrencyElement")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrencyContent, "Client.UIPopupOfferLobbyCurrencyContent")
EMBER_TYPE_NAME(Client::UISetupPopupOfferLobbyCurrency, "Client.UISetupPopupOfferLobbyCurrency")
EMBER_TYPE_NAME(Client::UIPopupOfferLobbyCurrency, "Client.UIPopupOfferLobbyCurrency")
