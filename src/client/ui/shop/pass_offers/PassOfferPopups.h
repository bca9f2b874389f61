/*
 * Declares the pass offer views, each popup bound to its own setup type through UIPopupBase and
 * filled from that setup in SetContent. Widgets are held as weak pointers or node handles, while
 * services are held as shared pointers. Three popups have their own Subscribe, Unsubscribe and
 * OnTransactionEnded; the levels popup leaves these to its pack elements, which keep the offer and
 * the pending transaction. The rewards popup goes through PassRewardsGridBuilder: its records stay
 * in one flat list, and each line of the grid receives that list plus a start index.
 */
#pragma once
// The popups that sell the battle passes: the premium track offers of either pass side by
// side, the extra-level packs, and the rewards grid that advertises the normal pass's premium
// purchase. Purchases run through the offer controllers and price buttons; these popups pick
// the offers, fill the views and close once a purchase is done.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/pass_offers/PassRewardsGrid.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"

namespace Model::Configs {
class BattlepassTypeConfig;
class IUnit;
class ResourceConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class BankOfferBattlepassLevels;
class BankOfferBattlepassPremium;
class BattlePassManager;
class OfferService;
}  // namespace Meta::Managers
namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
}
namespace Client::Arena {
class BattlePassServiceClient;
}
namespace Platform {
class Label;
class RectTransform;
class Slider;
}  // namespace Platform

namespace Client {

// Forward declarations are enough for the references, weak pointers and shared pointers below;
// code that calls into these types must include their headers.
class EventTransactionEnded;
class InfinityScrollRect;
class UICloudTimer;
class UICurrencyButtonController;
class UIDelayedRewardEmitSource;
class UIInappButtonController;
class UIOfferBattlePassButtonController;
class UIOfferBattlePassController;
class UIReward;

using PremiumPassOffers = std::vector<std::shared_ptr<Meta::Managers::BankOfferBattlepassPremium>>;

// The premium offers whose reward names the pass type, by extra levels (stable), the first
// two; fewer is a GameDesignException "Not enough offers to show in <popupName>".
PremiumPassOffers SelectPremiumPassOffers(Meta::Managers::OfferService& offers, const std::string& passTypeKey,
                                          const std::string& popupName);
// Takes the offer by reference, so a null entry of a PremiumPassOffers list must be ruled out
// before the call.
int32_t ExtraLevelsOf(const Meta::Managers::BankOfferBattlepassPremium& offer);

// The card look that a premium offer controller fills.
class UIBattlePassOfferElementView final : public Platform::Component {
public:
    UIBattlePassOfferElementView();
    ~UIBattlePassOfferElementView() override;
    void SetLevels(int32_t extraLevels);
    void SetDiscount(bool isVisible, int32_t discountAmount);
    // Returns what the handle resolves to at the time of the call, without a check. The raw
    // pointer does not own the node, so ask again rather than keep it.
    Platform::SceneNode* PurchaseButtonRoot() const { return purchaseButtonRoot_.Get(); }
    // Static, so one description of the private fields below serves each instance. A new
    // serialized field needs an entry there as well as a declaration here.
    static const Platform::SerializedMembers<UIBattlePassOfferElementView>& Serialized();

private:
    // Lock before use and expect null: the label can be destroyed while this view still refers to
    // it.
    std::weak_ptr<Platform::Label> levelsCaption_;
    Platform::NodeHandle purchaseButtonRoot_;
    Platform::NodeHandle discount_;
    std::weak_ptr<Platform::Label> discountCaption_;
};

// Two controllers stand for two offers, which fits the two that SelectPremiumPassOffers promises.
// Its exception on fewer means a shop with a single matching offer fails the selection instead of
// leaving one card empty.
class UIPopupBattlePassOffer final : public UIPopupBase<UISetupPopupBattlePassOffer> {
public:
    // Tied to the number of controller fields below: raising it needs another controller, and a
    // selection that returns more than two.
    static constexpr int32_t MaxOffersToShow = 2;

    UIPopupBattlePassOffer();
    ~UIPopupBattlePassOffer() override;
    void OnTransactionEnded(EventTransactionEnded& event);
    static const Platform::SerializedMembers<UIPopupBattlePassOffer>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    // Has to undo whatever Subscribe added, or events would still reach the popup after it was
    // told to stop listening.
    void Unsubscribe() override;
    bool SetContent(UISetupPopupBattlePassOffer& setup) override;

private:
    std::weak_ptr<UIOfferBattlePassController> defaultOfferController_;
    std::weak_ptr<UIOfferBattlePassController> levelsOfferController_;
    Platform::NodeHandle artRoot_;
    // Shares ownership, so the service stays alive for as long as the popup holds it, unlike the
    // widgets above.
    std::shared_ptr<Meta::Managers::OfferService> offerService_;
};

// A type of its own because the setup type is a template argument of UIPopupBase. It repeats the
// members of UIPopupBattlePassOffer apart from the timer and header, so a change to the shared
// purchase flow has to be made in both.
class UIPopupBattlePassArenaOffer final : public UIPopupBase<UISetupPopupBattlePassArenaOffer> {
public:
    static constexpr int32_t MaxOffersToShow = 2;

    UIPopupBattlePassArenaOffer();
    ~UIPopupBattlePassArenaOffer() override;
    void OnTransactionEnded(EventTransactionEnded& event);
    static const Platform::SerializedMembers<UIPopupBattlePassArenaOffer>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupPopupBattlePassArenaOffer& setup) override;

private:
    std::weak_ptr<UIOfferBattlePassController> defaultOfferController_;
    std::weak_ptr<UIOfferBattlePassController> levelsOfferController_;
    std::weak_ptr<UICloudTimer> countdown_;
    Platform::NodeHandle arenaHeader_;
    std::shared_ptr<Meta::Managers::OfferService> offerService_;
};

// One pass type's icon on a level pack.
struct UIPopupBattlePassOfferLevelsElementIcon {
    // Tells the entries of a pack's icon list apart, so another pass type takes another entry in
    // that list and no new field.
    std::string Key;
    Platform::NodeHandle Target;
    std::weak_ptr<Platform::Label> Caption;
    static const Platform::SerializedMembers<UIPopupBattlePassOfferLevelsElementIcon>& Serialized();
};

// A pack is view and transaction source at once. Several packs can be on screen together, so a
// finished transaction has to be matched with IsMyTransaction before a pack treats it as its own.
class UIPopupBattlePassOfferLevelsElement final : public UIBase, public Shop::ITransactionSource {
public:
    // One constant for all packs, so this value alone does not tell which pack a purchase came
    // from.
    static constexpr const char* AnalyticsSource = "battle_pass_levels";

    UIPopupBattlePassOfferLevelsElement();
    ~UIPopupBattlePassOfferLevelsElement() override;
    // Without an offer the pack is hidden.
    void SetContent(std::shared_ptr<Meta::Managers::BankOfferBattlepassLevels> bankOffer,
                    Meta::Core::PlacementTokenPtr placement, const Model::Configs::BattlepassTypeConfig* battlepassType);
    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    // Takes no arguments, so the offer and placement it works with have to be stored by SetContent
    // beforehand.
    void RunTransaction() override;
    void OnTransactionEnded(EventTransactionEnded& event);

    // Null until an offer has been stored. The reference is to the member itself and follows later
    // changes; copy the pointer to hold on to one offer.
    const std::shared_ptr<Meta::Managers::BankOfferBattlepassLevels>& Offer() const { return offer_; }
    const Shop::TransactionPtr& PendingTransaction() const { return pending_; }
    static const Platform::SerializedMembers<UIPopupBattlePassOfferLevelsElement>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::weak_ptr<Platform::Label> plusLevelCaption_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    // Held by value: each entry owns its key string, while its node and label still belong to the
    // scene.
    std::vector<UIPopupBattlePassOfferLevelsElementIcon> icons_;
    std::weak_ptr<UIInappButtonController> storePriceButton_;
    std::weak_ptr<UICurrencyButtonController> currencyPriceButton_;
    std::shared_ptr<Meta::Managers::BankOfferBattlepassLevels> offer_;
    Meta::Core::PlacementTokenPtr placement_;
    Shop::TransactionPtr pending_;
};

// One popup serves both passes, so the art, header and progress bar are switched by a flag, where
// the premium offers use two popup classes.
class UIPopupBattlePassOfferLevels final : public UIPopupBase<UISetupPopupBattlePassOfferLevels>,
                                           public IHasEmulatedCurrencyTarget {
public:
    UIPopupBattlePassOfferLevels();
    ~UIPopupBattlePassOfferLevels() override;
    // The pass points target, whatever the key.
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    // Does nothing: no state of this popup depends on a single piece having arrived.
    void OnPieceCompleted(const std::optional<std::string>&) override {}
    static const Platform::SerializedMembers<UIPopupBattlePassOfferLevels>& Serialized();

protected:
    bool SetContent(UISetupPopupBattlePassOfferLevels& setup) override;

private:
    // With one bar per pass below, false stands for the arena pass. A third pass type would need
    // more than a bool here and in SetWidget.
    void SetArt(UISetupPopupBattlePassOfferLevels& setup, bool isNormal);
    void SetWidget(bool isNormal);
    void SetOffers(UISetupPopupBattlePassOfferLevels& setup);
    // This popup overrides no Initialize that could set offerService_ early, so go through this
    // accessor rather than assume the member is filled. The raw pointer carries no ownership.
    Meta::Managers::OfferService* Offers();

    Platform::NodeHandle artRoot_;
    Platform::NodeHandle arenaHeader_;
    // Placed widgets, not created per offer: a pack left without an offer is hidden.
    std::vector<std::weak_ptr<UIPopupBattlePassOfferLevelsElement>> elements_;
    Platform::NodeHandle normalBar_;
    Platform::NodeHandle arenaBar_;
    std::weak_ptr<Platform::RectTransform> pointsTarget_;
    std::shared_ptr<Meta::Managers::OfferService> offerService_;
};

class UIPopupBattlePassOfferRewardsElement final : public UIBase {
public:
    UIPopupBattlePassOfferRewardsElement();
    ~UIPopupBattlePassOfferRewardsElement() override;
    // Records from PassRewardsGridBuilder have a non-null Config because AddLevel skips missing
    // rows; a default-built record does not.
    void SetContent(const PassRewardRecord& record);
    static const Platform::SerializedMembers<UIPopupBattlePassOfferRewardsElement>& Serialized();

private:
    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle extraBadge_;
};

class UIPopupBattlePassOfferRewardsElementLine final : public UIBase {
public:
    UIPopupBattlePassOfferRewardsElementLine();
    ~UIPopupBattlePassOfferRewardsElementLine() override;
    // The records [from, from + slots) that exist fill the slots; the others are hidden.
    void SetContent(const std::vector<PassRewardRecord>& records, size_t from);
    static const Platform::SerializedMembers<UIPopupBattlePassOfferRewardsElementLine>& Serialized();

private:
    // The size is the slot count of the line. If lines start entryCountInRow_ records apart, it
    // has to equal that number: more slots would repeat rewards of the next line, fewer would drop
    // some.
    std::vector<std::weak_ptr<UIPopupBattlePassOfferRewardsElement>> elements_;
};

// Besides the offers it shows what buying would yield at once, so its content depends on pass
// progress as well as on the shop. It therefore holds pass services too and handles pass
// activation apart from the end of a transaction.
class UIPopupBattlePassOfferRewards final : public UIPopupBase<UISetupPopupBattlePassOfferRewards> {
public:
    static constexpr int32_t MaxOffersToShow = 2;
    // A generator freshly seeded with this gives the same grid for the same progress each time. A
    // generator kept across builds would not, since each build advances it.
    static constexpr int32_t GridSeed = 20;
    static constexpr int32_t TimeFrames = 15;

    UIPopupBattlePassOfferRewards();
    ~UIPopupBattlePassOfferRewards() override;
    void OpenBattlepassWindow();
    void UpdateRemainingTime(bool isForce);
    void OnTransactionEnded(EventTransactionEnded& event);
    void OnBattlePassActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);

    const std::vector<PassRewardRecord>& RandomizedRewards() const { return randomized_; }
    static const Platform::SerializedMembers<UIPopupBattlePassOfferRewards>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;
    bool SetContent(UISetupPopupBattlePassOfferRewards& setup) override;

private:
    // For PassRewardsGridBuilder the extra levels are a ceiling: at level 10 of 12, asking for 5
    // adds levels 11 and 12. Zero adds no extra records and leaves HasBonus false.
    void SetRewards(int32_t extraLevels);

    std::weak_ptr<InfinityScrollRect> list_;
    std::vector<std::weak_ptr<UIPopupBattlePassOfferRewardsElementLine>> rows_;
    // Row length in records: 7 records at 3 per row need 3 rows, the last with one reward. At zero
    // or less the builder skips balancing and RowCount returns 0.
    int32_t entryCountInRow_ = 3;
    Platform::NodeHandle bonusBadge_;
    Platform::NodeHandle artRoot_;
    std::weak_ptr<UIOfferBattlePassButtonController> buyButton_;
    std::weak_ptr<UIOfferBattlePassButtonController> buyExtraButton_;
    std::weak_ptr<Platform::Slider> seasonSlider_;
    std::weak_ptr<Platform::Label> seasonEndsCaption_;
    std::shared_ptr<Meta::Managers::OfferService> offerService_;
    std::shared_ptr<Meta::Managers::BattlePassManager> battlePassManager_;
    std::shared_ptr<Arena::BattlePassServiceClient> battlePassServiceClient_;
    // The records hold raw pointers to config rows, so the configs must outlive this list.
    std::vector<PassRewardRecord> randomized_;
};

void RegisterPassOfferTypes();

}  // namespace Client

// Each type above with a Serialized() has an entry. The string is the qualified C++ name with a
// dot for the colons, so a rename has to touch both.
EMBER_TYPE_NAME(Client::UIBattlePassOfferElementView, "Client.UIBattlePassOfferElementView")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOffer, "Client.UIPopupBattlePassOffer")
EMBER_TYPE_NAME(Client::UIPopupBattlePassArenaOffer, "Client.UIPopupBattlePassArenaOffer")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferLevelsElementIcon, "Client.UIPopupBattlePassOfferLevelsElementIcon")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferLevelsElement, "Client.UIPopupBattlePassOfferLevelsElement")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferLevels, "Client.UIPopupBattlePassOfferLevels")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferRewardsElement, "Client.UIPopupBattlePassOfferRewardsElement")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferRewardsElementLine, "Client.UIPopupBattlePassOfferRewardsElementLine")
EMBER_TYPE_NAME(Client::UIPopupBattlePassOfferRewards, "Client.UIPopupBattlePassOfferRewards")
