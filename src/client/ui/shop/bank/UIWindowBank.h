/*
 * Declares the full bank window and its small counterpart, which share a window base template and
 * the currency-target interface but keep different state. The full window holds one object pool
 * per controller type, a scroll tween and flags that last across refreshes, while the small one
 * holds a single pool and the list of packs on show. Scene parts are held by weak pointer or node
 * handle and the templates by shared pointer, so a window does not keep its widgets alive.
 * Placement configs are passed in as raw pointers to const.
 */
#pragma once
// The shop window: every active bank placement in its section, the subscription and campaign
// panels, the special offers, the PvP block and the hero skins, from pools of offer
// controllers reused across refreshes; and the mini shop the missing-currency redirect opens.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/util/ObjectPool.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
// Only pointers and references to these types appear below, so forward declarations are enough. A
// source file that reads their fields has to include the full headers.
class CurrencyConfig;
class IConfig;
class PlacementOfferBankConfig;
class PlacementOfferBankHeroSkinConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
struct EventOffersChanged;
}
namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

// Weak and shared pointers may name an incomplete type, which keeps the controller headers out of
// every file that includes this one.
class CustomScrollRect;
class UICloudTimer;
class UIButton;
class UIOfferBankChestController;
class UIOfferBankHeroController;
class UIOfferBankSkinController;
class UIOfferBankSubscriptionDemoController;
class UIOfferBankTroopsController;
class UIOfferBeginnerBundleController;
class UIOfferCurrencyController;
class UIOfferDailyController;
class UIPageBankPremiumCampaignView;
class UIPageBankSubscriptionView;
class UIPopupOfferLobbyCurrencyContent;

// Where the scroll content goes to show a section, clamped to the last full page and to the top.
float BankScrollTarget(float sectionHeight, float sectionAnchoredY, float viewportHeight, float contentHeight);

// Implements three bases: the window itself, the lookup of targets by key, and scrolling to a
// currency, so callers can ask for a scroll through IBankCurrencyScroll without knowing this
// class.
class UIWindowBank final : public UIWindowBase<UISetupWindowBank>,
                           public IHasEmulatedCurrencyTarget,
                           public IBankCurrencyScroll {
public:
    static constexpr float ScrollDuration = 1.0f;

    UIWindowBank();
    ~UIWindowBank() override;

    void RefreshContent(bool shouldResetPosition);
    void ScrollToCurrency(const Model::Configs::CurrencyConfig* currency, bool shouldResetPosition) override;
    // Always true, whatever the window's state.
    bool IsPersistent() const override { return true; }
    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    // Nothing happens when a piece completes. The cast to void only marks the parameter as
    // deliberately unused.
    void OnPieceCompleted(const std::optional<std::string>& key) override { (void)key; }
    bool IsInitialized() const { return isInitialized_; }
    // Returns a reference to the member, not a copy, so a caller that keeps it sees later scrolls
    // and must not outlive the window.
    const Platform::TweenHandle& ScrollTween() const { return scrollTween_; }
    static const Platform::SerializedMembers<UIWindowBank>& Serialized();

protected:
    bool SetContent(UISetupWindowBank& setup) override;
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Start() override;

private:
    // T is the controller type that keys pools_, so the same T has to be used when adding a pool
    // and when fetching it.
    template <class T>
    ObjectPool<std::shared_ptr<T>>& PoolOf();
    template <class T>
    void AddPool(const std::shared_ptr<const Platform::NodeTemplate>& original);
    void PlaceBank(const std::vector<const Model::Configs::PlacementOfferBankConfig*>& placements,
                   Platform::SceneNode* root);
    void PlaceSkins(const std::vector<const Model::Configs::PlacementOfferBankHeroSkinConfig*>& placements,
                    Platform::SceneNode* root);
    void SetSubscriptions(bool isDaruvAvailable, bool isVipAvailable);
    void SetSpecialOffers();
    void SetPvp(const std::vector<const Model::Configs::IConfig*>& active);
    void SetSkins(const std::vector<const Model::Configs::IConfig*>& active);
    void ResetPosition();
    void OnOffersChanged(const Meta::BusEvents::EventOffersChanged& event);
    // A task can be suspended while the window is destroyed, so it gets a weak pointer to check
    // after waiting. A shared pointer would keep the window alive until the task ended.
    Tasks::Task<void> FirstShow(std::weak_ptr<Platform::Component> self);

    // These pointers do not own their parts. Lock one before each use and expect null if the part
    // was never assigned or has been destroyed.
    std::weak_ptr<CustomScrollRect> scrollRect_;
    std::weak_ptr<Platform::RectTransform> defaultParticleTarget_;
    std::weak_ptr<UIButton> buttonClose2_;
    Platform::NodeHandle rootChest_;
    Platform::NodeHandle rootGems_;
    Platform::NodeHandle rootGold_;
    Platform::NodeHandle rootPvp_;
    Platform::NodeHandle rootPvpSkins_;
    Platform::NodeHandle rootSkins_;
    // Pointers to const, so the originals that offers are made from cannot be changed through this
    // window.
    std::shared_ptr<const Platform::NodeTemplate> templateChest_;
    std::shared_ptr<const Platform::NodeTemplate> templateCurrency_;
    std::shared_ptr<const Platform::NodeTemplate> templateSubscriptionDemo_;
    std::shared_ptr<const Platform::NodeTemplate> templateTroops_;
    std::shared_ptr<const Platform::NodeTemplate> templateHero_;
    std::shared_ptr<const Platform::NodeTemplate> templateSkin_;
    Platform::NodeHandle subscriptionRoot_;
    std::weak_ptr<UIPageBankSubscriptionView> vipSubscription_;
    std::weak_ptr<UIPageBankSubscriptionView> daruvSubscription_;
    std::weak_ptr<UIPageBankPremiumCampaignView> premiumCampaign_;
    Platform::NodeHandle rootSpecialOffers_;
    std::weak_ptr<UIOfferBeginnerBundleController> offerBeginnerBundleController_;
    std::weak_ptr<UIOfferDailyController> offerDailyController_;
    Platform::NodeHandle pvpObject_;
    std::weak_ptr<UICloudTimer> pvpCloudTimer_;
    std::vector<Platform::NodeHandle> skinObjects_;

    // Keyed by type, so there is at most one pool for each controller type. ICorePool is the
    // common base that lets pools with different element types share one map.
    std::map<std::type_index, std::unique_ptr<ICorePool>> pools_;
    Platform::TweenHandle scrollTween_;
    bool isInitialized_ = false;
    bool subscribed_ = false;
};

// Has no scroll interface and needs no map of pools, since the packs it lists are all of one
// controller type.
class UIWindowBankMini final : public UIWindowBase<UISetupWindowBankMini>, public IHasEmulatedCurrencyTarget {
public:
    UIWindowBankMini();
    ~UIWindowBankMini() override;

    bool IsUnique() const override { return true; }
    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override { (void)key; }
    // The packs listed now, in order.
    std::vector<std::shared_ptr<UIOfferCurrencyController>> Listed() const;
    static const Platform::SerializedMembers<UIWindowBankMini>& Serialized();

protected:
    bool SetContent(UISetupWindowBankMini& setup) override;
    void Initialize() override;

private:
    // The four setters take the currency by reference, so a missing currency has to be dealt with
    // before they are called.
    void SetCaptions(const Model::Configs::CurrencyConfig& currency);
    void SetLobbyCurrency(const Model::Configs::CurrencyConfig& currency);
    void SetPremiumCampaign(const Model::Configs::CurrencyConfig& currency);
    void SetCurrencyOffers(const Model::Configs::CurrencyConfig& currency);

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<Platform::RectTransform> defaultParticleTarget_;
    std::weak_ptr<Platform::Label> captionNotEnough_;
    std::weak_ptr<Platform::Label> captionBuyMore_;
    Platform::NodeHandle lobbyCurrencyRoot_;
    std::weak_ptr<UIPopupOfferLobbyCurrencyContent> lobbyCurrency_;
    Platform::NodeHandle premiumCampaignRoot_;
    std::weak_ptr<UIPageBankPremiumCampaignView> premiumCampaign_;
    Platform::NodeHandle currencyRoot_;
    std::shared_ptr<const Platform::NodeTemplate> currencyTemplate_;
    // Null until the pool is created, so code that takes packs from it must run after that.
    std::unique_ptr<ObjectPool<std::shared_ptr<UIOfferCurrencyController>>> pool_;
    // Listed() returns a copy of this vector, so a caller can go on iterating its result after the
    // list here changes.
    std::vector<std::shared_ptr<UIOfferCurrencyController>> listed_;
};

void RegisterBankTypes();

}  // namespace Client

// Stands outside the namespace, so the types are spelled in full. The string is separate from the
// C++ identifier and does not follow when a class is renamed.
EMBER_TYPE_NAME(Client::UIWindowBank, "Client.UIWindowBank")
EMBER_TYPE_NAME(Client::UIWindowBankMini, "Client.UIWindowBankMini")
