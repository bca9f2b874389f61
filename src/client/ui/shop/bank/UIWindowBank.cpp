/*
 * Fills the two shop windows from the offer placements that are active right now. The full bank
 * returns all its pooled cards, then for each section filters and sorts the placements, looks up
 * the registered offer of each, takes a card from the pool for that offer's class and moves it
 * under the section's root. It repeats this whole pass whenever the offers change. The mini bank
 * does a smaller pass for a single currency: captions, a lobby pack, the premium campaign and a
 * list of currency cards. Services are looked up at each use, and a missing one generally leaves
 * its part empty. The full bank's pools are built in Initialize, which therefore has to run before
 * any content is set.
 */
#include "client/ui/shop/bank/UIWindowBank.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/Task.h"
#include "client/core/logging/ILog.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/bank/LobbyOfferPopups.h"
#include "client/ui/shop/premium/BankPremiumCampaignPanels.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/ui/shop/subscription/BankSubscriptionPanels.h"
#include "client/util/Localization.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/OfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankHeroSkinConfig.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/SchedulerService.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/OfferRegistryEvents.h"

namespace Client {
namespace {

using Model::Configs::PlacementOfferBankConfig;
using Model::Configs::PlacementOfferBankHeroSkinConfig;

// Created at the first call and not at program load, so it does not depend on the log manager
// being ready during static initialisation.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIWindowBank");
    return logger;
}

// Looked up anew on each call and possibly null. Callers treat a missing service like an offer
// that is not registered.
std::shared_ptr<Meta::Managers::OfferService> Offers() {
    return FindService<Meta::Managers::OfferService>(ServiceLocator::Instance());
}

std::shared_ptr<Meta::Managers::CurrencyAlias> Currencies() {
    return FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
}

// Copies the pointers into a list of its own, so a caller iterates a stable snapshot. Without the
// service the list is empty and the sections simply get no cards.
std::vector<const Model::Configs::IConfig*> ActivePlacements() {
    std::vector<const Model::Configs::IConfig*> active;
    if (auto service = FindService<IActiveOfferPlacements>(ServiceLocator::Instance())) {
        for (const auto* placement : service->ActivePlacements()) active.push_back(placement);
    }
    return active;
}

// Without a clock the time is 0, and the availability checks run against that instead of failing.
int64_t Now() {
    auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock != nullptr ? clock->Timestamp() : 0;
}

// Keeps a row only if both its class and its category match. The cast also drops null entries, and
// a row without a category counts as having an empty one. The result keeps the order of the input.
template <class TRow>
std::vector<const TRow*> OfCategory(const std::vector<const Model::Configs::IConfig*>& active,
                                    const std::string& category) {
    std::vector<const TRow*> rows;
    for (const auto* config : active) {
        const auto* row = dynamic_cast<const TRow*>(config);
        if (row != nullptr && row->Category().value_or(std::string()) == category) rows.push_back(row);
    }
    return rows;
}

template <class TRow>
void SortByCategoryOrder(std::vector<const TRow*>& rows) {
    // Stable, so rows with equal order keep the order the service gave them. Orders 2, 1, 1 become
    // the two rows of order 1 in their original sequence, then the row of order 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TRow* a, const TRow* b) { return a->CategoryOrder() < b->CategoryOrder(); });
}

// Last child of the section, at scale 1, so a section shows its cards in sort order.
void PlaceUnder(Platform::Component& controller, Platform::SceneNode* root) {
    auto* node = controller.Node();
    // A card without a section root is left where the pool put it.
    if (node == nullptr || root == nullptr) return;
    auto engine = Platform::Engine::Current();
    engine->SetParent(*node, root, false);
    // Must follow SetParent, because the child count then already includes this node. If the root
    // has four children after the move, the index is 3, the last place. Reused cards would
    // otherwise keep an older position among their siblings.
    engine->SetSiblingIndex(*node, static_cast<int32_t>(root->Children().size()) - 1);
    node->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The offer's class for the error, readable where the compiler can tell it.
std::string OfferClassName(const Meta::Managers::IShopOffer& offer) {
    // typeid on a reference to a polymorphic object names its actual class, not the interface.
    const char* mangled = typeid(offer).name();
    int status = 0;
    // With null buffers the function allocates the result with malloc, so it has to be released
    // with free and not delete. On failure it returns null, which free accepts, and the mangled
    // name is used instead.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

// Only a warning: one placement with a bad key costs one card, not the whole window.
void WarnNotFound(const std::optional<std::string>& key) {
    Logger()->Warning("Registered offer is not found: " + key.value_or(std::string()));
}

}  // namespace

float BankScrollTarget(float sectionHeight, float sectionAnchoredY, float viewportHeight, float contentHeight) {
    // The depth of the section's middle below the top of the content, as anchored positions grow
    // more negative downwards. Height 400 at y -1000 gives 200 + 1000 = 1200. Taking off half of
    // an 800 viewport leaves 800, which puts the section in the centre of the view.
    const float base = sectionHeight * 0.5f - sectionAnchoredY;
    float target = base - viewportHeight * 0.5f;
    // The order of the two clamps matters. With content 3000 and viewport 800, a target of 2600 is
    // cut to 2200, the furthest the view can go. With content 600 the upper limit is -200, and the
    // second clamp lifts it to 0, so content shorter than the viewport stays at the top.
    if (target > contentHeight - viewportHeight) target = contentHeight - viewportHeight;
    if (target < 0.0f) target = 0.0f;
    return target;
}

// ---- the bank

UIWindowBank::UIWindowBank() = default;

UIWindowBank::~UIWindowBank() {
    // The bus was given a raw pointer to this window, so it must be taken back before the object
    // goes away.
    if (subscribed_) Unsubscribe();
}

template <class T>
void UIWindowBank::AddPool(const std::shared_ptr<const Platform::NodeTemplate>& original) {
    // A template that is not assigned creates no pool. That only shows later, when PoolOf throws
    // for the first card of this kind.
    if (original == nullptr) return;
    // Keyed by controller class, so there is one pool per class. emplace keeps an entry that
    // already exists, so a repeated call does not replace a pool whose cards are in use.
    pools_.emplace(std::type_index(typeid(T)), std::make_unique<ComponentObjectPoolSceneNode<T>>(original, Node()));
}

template <class T>
ObjectPool<std::shared_ptr<T>>& UIWindowBank::PoolOf() {
    // The map stores pools of different card types behind a common base, and the cast recovers the
    // typed one. A missing pool and one of the wrong type both end in the exception. The returned
    // reference stays owned by the map.
    const auto found = pools_.find(std::type_index(typeid(T)));
    auto* pool = found != pools_.end() ? dynamic_cast<ObjectPool<std::shared_ptr<T>>*>(found->second.get()) : nullptr;
    if (pool == nullptr) {
        throw Ember::ArgumentException(
            Ember::Format("Unsupported type, pool is not found, type: {0}", Ember::ShortTypeName<T>()));
    }
    return *pool;
}

void UIWindowBank::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    // Each controller class that PlaceBank or PlaceSkins asks for needs an entry here. A new card
    // kind takes a template member, a line here, a branch in PlaceBank and a serialized name.
    AddPool<UIOfferBankChestController>(templateChest_);
    AddPool<UIOfferCurrencyController>(templateCurrency_);
    AddPool<UIOfferBankSubscriptionDemoController>(templateSubscriptionDemo_);
    AddPool<UIOfferBankTroopsController>(templateTroops_);
    AddPool<UIOfferBankHeroController>(templateHero_);
    AddPool<UIOfferBankSkinController>(templateSkin_);
}

void UIWindowBank::Activate() {
    UIWindowBase::Activate();
    ResetPosition();
}

void UIWindowBank::Subscribe() {
    // Makes repeated calls harmless. A second registration would otherwise rebuild the window more
    // than once per event.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventOffersChanged>(this, &UIWindowBank::OnOffersChanged);
}

void UIWindowBank::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventOffersChanged>(this, &UIWindowBank::OnOffersChanged);
}

// The event's data is not read: the whole window is rebuilt, and the scroll returns to the top
// even if the player was further down.
void UIWindowBank::OnOffersChanged(const Meta::BusEvents::EventOffersChanged&) { RefreshContent(true); }

void UIWindowBank::Start() {
    // The flag is set at the end of FirstShow and not here, so it means that the first layout has
    // finished, not that it was begun.
    if (isInitialized_) return;
    Tasks::Forget(FirstShow(weak_from_this()), Logger(), "The bank's first layout");
}

// The weak pointer is taken by value, so it lives in the coroutine's own frame. The window can be
// destroyed during either wait, so its members may only be touched after the check that follows
// each one.
Tasks::Task<void> UIWindowBank::FirstShow(std::weak_ptr<Platform::Component> self) {
    co_await Tasks::EndOfFrame();
    if (!Platform::IsAlive(self.lock().get())) co_return;
    if (auto scroll = scrollRect_.lock()) {
        // Forces the layout now instead of leaving it to a later pass. The scroll is reset a frame
        // after that, once the content has its real size.
        if (auto rect = Platform::RectTransform::Of(*scroll->Node())) Platform::LayoutRebuilder::RebuildNow(*rect);
    }
    co_await Tasks::EndOfFrame();
    if (!Platform::IsAlive(self.lock().get())) co_return;
    ResetPosition();
    isInitialized_ = true;
}

void UIWindowBank::ResetPosition() {
    auto scroll = scrollRect_.lock();
    if (auto content = scroll != nullptr ? scroll->Content() : nullptr) content->SetAnchoredPosition({0.0f, 0.0f});
}

const CurrencyVisibilitySet* UIWindowBank::CurrencyVisibilityEntries() {
    return CurrencySet({CurrencyVisibilityEntry::Coins, CurrencyVisibilityEntry::Gems, CurrencyVisibilityEntry::HuntMedal});
}

// The key is ignored, so every request gets the same target. The result is null once that node is
// gone.
std::shared_ptr<Platform::RectTransform> UIWindowBank::GetTarget(const std::string&) {
    return defaultParticleTarget_.lock();
}

bool UIWindowBank::SetContent(UISetupWindowBank& setup) {
    // Read before the refresh: a window that is just being opened starts at the top, while one
    // already on screen keeps its scroll position.
    const bool shouldResetPosition = !IsVisible();
    RefreshContent(shouldResetPosition);
    // Has to come after the refresh, since a section's position depends on the cards placed in it
    // and above it.
    if (setup.ScrollToCurrency != nullptr) ScrollToCurrency(setup.ScrollToCurrency, shouldResetPosition);
    return true;
}

void UIWindowBank::RefreshContent(bool shouldResetPosition) {
    // All cards go back before any is taken, so a refresh reuses them and does not show the same
    // offer twice.
    for (auto& [type, pool] : pools_) pool->ReleaseAll(true);
    // Taken once and handed on, so the category lists of one refresh are all built from the same
    // placements.
    const auto active = ActivePlacements();
    // Ties a placement's category string to the node its cards go under. The strings must match
    // the configs exactly: a row with any other category is not picked up by this loop.
    const std::pair<const char*, Platform::SceneNode*> sections[] = {
        {"Chest", rootChest_.Get()}, {"Gems", rootGems_.Get()}, {"Gold", rootGold_.Get()}, {"Pvp", rootPvp_.Get()}};
    for (const auto& [category, root] : sections) {
        auto rows = OfCategory<PlacementOfferBankConfig>(active, category);
        SortByCategoryOrder(rows);
        PlaceBank(rows, root);
    }
    // For these two categories only the presence of a placement counts. Their rows produce no
    // cards here and just switch the subscription pages on.
    const bool isDaruvAvailable = !OfCategory<PlacementOfferBankConfig>(active, "Daruv").empty();
    const bool isVipAvailable = !OfCategory<PlacementOfferBankConfig>(active, "Vip").empty();
    SetSubscriptions(isDaruvAvailable, isVipAvailable);
    SetSpecialOffers();
    SetPvp(active);
    SetSkins(active);
    if (shouldResetPosition) ResetPosition();
}

void UIWindowBank::PlaceBank(const std::vector<const PlacementOfferBankConfig*>& placements, Platform::SceneNode* root) {
    auto offers = Offers();
    for (const auto* placement : placements) {
        auto offer = offers != nullptr ? offers->GetOffer(placement->Offer().value_or(std::string())) : nullptr;
        // A key without a registered offer is skipped with a warning, and the remaining placements
        // still get their cards.
        if (offer == nullptr) {
            WarnNotFound(placement->Offer());
            continue;
        }
        std::shared_ptr<Platform::Component> controller;
        // The offer's class picks the card, not the section's category, so one section can mix
        // card kinds. Each branch uses the typed pool because SetContent belongs to the concrete
        // controller; only the node placement below is shared.
        if (dynamic_cast<Meta::Managers::BankOfferChest*>(offer.get()) != nullptr) {
            auto taken = PoolOf<UIOfferBankChestController>().Get();
            taken->SetContent(offer, placement);
            controller = taken;
        } else if (dynamic_cast<Meta::Managers::BankOfferCurrency*>(offer.get()) != nullptr) {
            auto taken = PoolOf<UIOfferCurrencyController>().Get();
            taken->SetContent(offer, placement);
            controller = taken;
        } else if (dynamic_cast<Meta::Managers::BankOfferDemoVip*>(offer.get()) != nullptr ||
                   dynamic_cast<Meta::Managers::BankOfferDemoDaruv*>(offer.get()) != nullptr) {
            // One content setter serves both demo forms, choosing by the offer's row.
            auto taken = PoolOf<UIOfferBankSubscriptionDemoController>().Get();
            taken->SetContent(offer, placement);
            controller = taken;
        } else if (dynamic_cast<Meta::Managers::BankOfferTroops*>(offer.get()) != nullptr) {
            auto taken = PoolOf<UIOfferBankTroopsController>().Get();
            taken->SetContent(offer, placement);
            controller = taken;
        } else if (dynamic_cast<Meta::Managers::BankOfferHero*>(offer.get()) != nullptr) {
            auto taken = PoolOf<UIOfferBankHeroController>().Get();
            taken->SetContent(offer, placement);
            controller = taken;
        } else {
            // Unlike a missing offer, an unsupported class stops the refresh: the exception leaves
            // the method and the later sections are not filled.
            throw Ember::NotImplementedException(Ember::Format("Unsupported type: {0}", OfferClassName(*offer)));
        }
        if (controller != nullptr) PlaceUnder(*controller, root);
    }
}

// The skins are placed in the order they are given. Neither caller sorts them, so they follow the
// order of the active placements.
void UIWindowBank::PlaceSkins(const std::vector<const PlacementOfferBankHeroSkinConfig*>& placements,
                              Platform::SceneNode* root) {
    auto offers = Offers();
    for (const auto* placement : placements) {
        auto offer = offers != nullptr ? offers->GetOffer(placement->Offer().value_or(std::string())) : nullptr;
        if (offer == nullptr) {
            WarnNotFound(placement->Offer());
            continue;
        }
        // An owned skin is dropped silently, since this is a normal state and not worth a warning.
        if (offer->IsBought()) continue;
        auto skin = std::dynamic_pointer_cast<Meta::Managers::BankOfferHeroSkin>(offer);
        if (skin == nullptr) {
            // The card reads the skin row of its offer; another kind has none to show.
            WarnNotFound(placement->Offer());
            continue;
        }
        auto controller = PoolOf<UIOfferBankSkinController>().Get();
        controller->SetContent(skin, placement);
        PlaceUnder(*controller, root);
    }
}

void UIWindowBank::SetSubscriptions(bool isDaruvAvailable, bool isVipAvailable) {
    const auto premium = UIWindowBankHelper::FindOfferPremiumCampaign();
    // The shared root shows as soon as one of the three panels has something to offer. With only a
    // premium campaign active, the root is on and both subscription pages are switched off below.
    NodeActivation::SetActive(subscriptionRoot_, premium.has_value() || isDaruvAvailable || isVipAvailable);
    // Holds pointers to the weak members, so the loop locks the members themselves and a page that
    // is not assigned is just skipped.
    const std::pair<std::weak_ptr<UIPageBankSubscriptionView>*, std::pair<bool, const char*>> pages[] = {
        {&vipSubscription_, {isVipAvailable, "vip"}}, {&daruvSubscription_, {isDaruvAvailable, "daruv"}}};
    for (const auto& [page, state] : pages) {
        auto view = page->lock();
        if (view == nullptr) continue;
        view->SetVisibility(state.first);
        view->SetSubscriptionType(state.second);
        // Takes no argument, so visibility and type have to be set first for the page to refresh
        // with them.
        view->RefreshContent();
    }
    if (auto view = premiumCampaign_.lock()) {
        view->SetVisibility(premium.has_value());
        // Called without a campaign too, with a null placement, so the view does not hold on to an
        // earlier one.
        view->SetContent(premium ? premium->Placement : nullptr, true);
    }
}

void UIWindowBank::SetSpecialOffers() {
    auto offers = Offers();
    std::shared_ptr<Meta::Managers::BankBeginnerOffer> beginner;
    std::shared_ptr<Meta::Managers::BankOfferDaily> daily;
    if (offers != nullptr) {
        // These come from the registered offers and not from the active placements. If there are
        // several of a kind, only the first is shown.
        const auto beginners = offers->GetOffersOfType<Meta::Managers::BankBeginnerOffer>();
        const auto dailies = offers->GetOffersOfType<Meta::Managers::BankOfferDaily>();
        if (!beginners.empty()) beginner = beginners.front();
        if (!dailies.empty()) daily = dailies.front();
    }
    // A bought beginner offer no longer counts, while a daily offer counts whether it is bought or
    // not. Beginner bought and no daily hides the whole block; beginner bought with a daily keeps
    // the block and hides only the beginner card.
    const bool showBeginner = beginner != nullptr && !beginner->IsBought();
    if (!showBeginner && daily == nullptr) {
        NodeActivation::SetActive(rootSpecialOffers_, false);
        return;
    }
    NodeActivation::SetActive(rootSpecialOffers_, true);
    if (auto controller = offerBeginnerBundleController_.lock()) {
        controller->SetVisibility(showBeginner);
        controller->SetContent(beginner);
    }
    if (auto controller = offerDailyController_.lock()) {
        controller->SetVisibility(daily != nullptr);
        // The daily card reads its row at once: it is only handed an offer that exists.
        if (daily != nullptr) controller->SetContent(daily);
    }
}

void UIWindowBank::SetPvp(const std::vector<const Model::Configs::IConfig*>& active) {
    // Stands for no known refresh time. It stays if the configs or the scheduler are missing, and
    // the section is then hidden.
    int64_t end = -1;
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    if (auto scheduler = FindService<Meta::Managers::SchedulerService>(ServiceLocator::Instance());
        scheduler != nullptr && alias != nullptr) {
        end = scheduler->GetNextRefresh(alias->PvpShopSchedule());
    }
    auto skins = OfCategory<PlacementOfferBankHeroSkinConfig>(active, "Pvp");
    // Counts placements and not the cards shown, so a row whose offer is bought or not registered
    // still counts.
    const size_t count = OfCategory<PlacementOfferBankConfig>(active, "Pvp").size() + skins.size();
    // Both conditions are needed: two bank rows and one skin with an end of -1 stay hidden,
    // because the timer would have nothing to count towards.
    const bool shown = count >= 1 && end > 0;
    NodeActivation::SetActive(pvpObject_, shown);
    if (!shown) return;
    if (auto timer = pvpCloudTimer_.lock()) timer->SetContent(Localization::Get("caption_refresh_in"), end);
    // Only the skins are placed here. The section's ordinary cards were already placed by
    // RefreshContent, even if the section ends up hidden.
    PlaceSkins(skins, rootPvpSkins_.Get());
}

void UIWindowBank::SetSkins(const std::vector<const Model::Configs::IConfig*>& active) {
    const auto skins = OfCategory<PlacementOfferBankHeroSkinConfig>(active, "Skin");
    const int64_t now = Now();
    auto& locator = ServiceLocator::Instance();
    // One available row opens the section, and then all skin rows are passed on, not just the
    // available ones. PlaceSkins still leaves out those that are bought or not registered.
    const bool isAvailable = std::any_of(skins.begin(), skins.end(), [&](const PlacementOfferBankHeroSkinConfig* row) {
        return row->IsAvailableForWidget(locator, now);
    });
    for (const auto& node : skinObjects_) NodeActivation::SetActive(node, isAvailable);
    if (isAvailable) PlaceSkins(skins, rootSkins_.Get());
}

void UIWindowBank::ScrollToCurrency(const Model::Configs::CurrencyConfig* currency, bool shouldResetPosition) {
    auto scroll = scrollRect_.lock();
    auto content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    // The cards were placed moments ago, so the sizes and positions read below would be stale
    // without a rebuild.
    if (auto rect = Platform::RectTransform::Of(*scroll->Node())) Platform::LayoutRebuilder::RebuildNow(*rect);
    // Gives a newly opened window a fixed start for the animation: it scrolls from the top. A
    // visible window scrolls from where it is.
    if (shouldResetPosition) ResetPosition();
    Platform::SceneNode* section = nullptr;
    if (auto alias = Currencies(); alias != nullptr && currency != nullptr) {
        // Currencies are compared by address, so this works only with the config objects
        // themselves, not with a copy of one.
        if (currency == alias->Hard()) {
            section = rootGems_.Get();
        } else if (currency == alias->Soft()) {
            section = rootGold_.Get();
        } else if (currency == alias->HuntMedal()) {
            section = rootPvp_.Get();
        }
    }
    auto viewport = scroll->Viewport();
    const float viewportHeight = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    const float contentHeight = content->GetRect().height;
    float target = 0.0f;
    if (auto rect = section != nullptr ? Platform::RectTransform::Of(*section) : nullptr) {
        target = BankScrollTarget(rect->GetRect().height, rect->AnchoredPosition().y, viewportHeight, contentHeight);
    } else {
        // No section matches, so the window scrolls to the top: with a viewport of 800 the raw
        // target is -400, which is clamped to 0.
        target = BankScrollTarget(0.0f, 0.0f, viewportHeight, contentHeight);
    }
    // Two running tweens would both write the content's position and pull it in different
    // directions.
    scrollTween_.Kill();
    // The tween can outlive the window, so it holds the content weakly. When that is gone, the
    // getter gives 0 and the setter does nothing.
    std::weak_ptr<Platform::RectTransform> moved = content;
    scrollTween_ = Platform::Tween::To(
        [moved] {
            auto rect = moved.lock();
            return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
        },
        [moved](float y) {
            // Keeps the current x, as only the vertical position is animated.
            if (auto rect = moved.lock()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        target, ScrollDuration);
    scrollTween_.SetEase(Platform::Ease::InOutSine);
}

const Platform::SerializedMembers<UIWindowBank>& UIWindowBank::Serialized() {
    using T = UIWindowBank;
    using M = Platform::SerializedMembers<T>;
    // Built once and shared by all instances. The strings are the names the members go by in the
    // resources, so a C++ member can be renamed freely, but changing a string breaks the link to
    // existing data.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::scrollRect_>("_scrollRect"),
                           M::Member<&T::defaultParticleTarget_>("_defaultParticleTarget"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::rootChest_>("_rootChest"),
                           M::Member<&T::rootGems_>("_rootGems"),
                           M::Member<&T::rootGold_>("_rootGold"),
                           M::Member<&T::rootPvp_>("_rootPvp"),
                           M::Member<&T::rootPvpSkins_>("_rootPvpSkins"),
                           M::Member<&T::rootSkins_>("_rootSkins"),
                           M::Member<&T::templateChest_>("_templateChest"),
                           M::Member<&T::templateCurrency_>("_templateCurrency"),
                           M::Member<&T::templateSubscriptionDemo_>("_templateSubscriptionDemo"),
                           M::Member<&T::templateTroops_>("_templateTroops"),
                           M::Member<&T::templateHero_>("_templateHero"),
                           M::Member<&T::templateSkin_>("_templateSkin"),
                           M::Member<&T::subscriptionRoot_>("_subscriptionRoot"),
                           M::Member<&T::vipSubscription_>("_vipSubscription"),
                           M::Member<&T::daruvSubscription_>("_daruvSubscription"),
                           M::Member<&T::premiumCampaign_>("_premiumCampaign"),
                           M::Member<&T::rootSpecialOffers_>("_rootSpecialOffers"),
                           M::Member<&T::offerBeginnerBundleController_>("_offerBeginnerBundleController"),
                           M::Member<&T::offerDailyController_>("_offerDailyController"),
                           M::Member<&T::pvpObject_>("_pvpObject"),
                           M::Member<&T::pvpCloudTimer_>("_pvpCloudTimer"),
                           M::Member<&T::skinObjects_>("_skinObjects")};
    return members;
}

// ---- the mini bank

UIWindowBankMini::UIWindowBankMini() = default;
UIWindowBankMini::~UIWindowBankMini() = default;

void UIWindowBankMini::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

const CurrencyVisibilitySet* UIWindowBankMini::CurrencyVisibilityEntries() {
    return CurrencySet({CurrencyVisibilityEntry::Gems, CurrencyVisibilityEntry::Coins});
}

std::shared_ptr<Platform::RectTransform> UIWindowBankMini::GetTarget(const std::string&) {
    return defaultParticleTarget_.lock();
}

// Returns a copy, so a later refresh does not change the caller's list. The cards in it may by
// then have gone back to the pool and show another offer.
std::vector<std::shared_ptr<UIOfferCurrencyController>> UIWindowBankMini::Listed() const { return listed_; }

bool UIWindowBankMini::SetContent(UISetupWindowBankMini& setup) {
    // The currency is required here, unlike the full bank's optional scroll target. Everything
    // below dereferences it, so the check has to come first.
    if (setup.Currency == nullptr) throw Ember::ArgumentNullException("The mini bank needs a currency", "Currency");
    SetCaptions(*setup.Currency);
    SetLobbyCurrency(*setup.Currency);
    SetPremiumCampaign(*setup.Currency);
    SetCurrencyOffers(*setup.Currency);
    return true;
}

void UIWindowBankMini::SetCaptions(const Model::Configs::CurrencyConfig& currency) {
    // The currency's key completes the text key, so each currency needs a text of its own. The
    // prefix must keep this exact spelling to match the text table.
    if (auto label = captionNotEnough_.lock()) label->SetText(Localization::Get("NotEnought_" + currency.Key()));
    auto alias = Currencies();
    auto label = captionBuyMore_.lock();
    if (alias == nullptr || label == nullptr) return;
    // The address is compared, which is why the currency is passed on by reference and never
    // copied.
    if (&currency == alias->Soft()) {
        label->SetText(Localization::Get("caption_bank_mini_buy_more_soft"));
    } else if (&currency == alias->Hard()) {
        label->SetText(Localization::Get("caption_bank_mini_buy_more_hard"));
    }
}

void UIWindowBankMini::SetLobbyCurrency(const Model::Configs::CurrencyConfig& currency) {
    const int64_t now = Now();
    auto& locator = ServiceLocator::Instance();
    const Model::Configs::PlacementOfferLobbyCurrencyConfig* found = nullptr;
    for (const auto* config : ActivePlacements()) {
        const auto* row = dynamic_cast<const Model::Configs::PlacementOfferLobbyCurrencyConfig*>(config);
        // The availability check depends on the time, so a placement can be active and still be
        // passed over here.
        if (row == nullptr || !row->IsAvailableForWidget(locator, now)) continue;
        const auto* first = row->Offer1Ref();
        // Only the first offer of the placement decides which currency it belongs to. The first
        // match wins, and later placements for the same currency are ignored.
        if (first != nullptr && first->CurrencyIdRef() == &currency) {
            found = row;
            break;
        }
    }
    NodeActivation::SetActive(lobbyCurrencyRoot_, found != nullptr);
    if (found == nullptr) return;
    // Its end-of-day expiry closes the lobby popup; here the content just stops counting.
    if (auto content = lobbyCurrency_.lock()) content->SetContent(*found, false);
}

void UIWindowBankMini::SetPremiumCampaign(const Model::Configs::CurrencyConfig& currency) {
    auto alias = Currencies();
    std::optional<UIWindowBankHelper::PremiumCampaignChoice> premium;
    // The campaign is only searched for when the hard currency is asked for. For any other
    // currency the optional stays empty, which hides the block.
    if (alias != nullptr && &currency == alias->Hard()) premium = UIWindowBankHelper::FindOfferPremiumCampaign();
    NodeActivation::SetActive(premiumCampaignRoot_, premium.has_value());
    if (!premium) return;
    if (auto view = premiumCampaign_.lock()) view->SetContent(premium->Placement, false);
}

void UIWindowBankMini::SetCurrencyOffers(const Model::Configs::CurrencyConfig& currency) {
    auto alias = Currencies();
    std::string category;
    if (alias != nullptr && &currency == alias->Hard()) {
        category = "Gems";
    } else if (alias != nullptr && &currency == alias->Soft()) {
        category = "Gold";
    }
    auto rows = OfCategory<PlacementOfferBankConfig>(ActivePlacements(), category);
    SortByCategoryOrder(rows);
    // Built at the first content and kept for later ones, so cards are reused between openings.
    // Without a template there is no pool and the list stays empty.
    if (pool_ == nullptr && currencyTemplate_ != nullptr) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIOfferCurrencyController>>(currencyTemplate_,
                                                                                            currencyRoot_.Get());
    }
    // Cleared before the early return and before the cards go back, so Listed() does not name
    // cards of an earlier currency.
    listed_.clear();
    if (pool_ == nullptr) return;
    pool_->ReleaseAll(true);
    auto offers = Offers();
    for (const auto* placement : rows) {
        auto offer = offers != nullptr ? offers->GetOffer(placement->Offer().value_or(std::string())) : nullptr;
        // Casting a null pointer gives null, so this one test covers both a missing offer and an
        // offer of another class. Either is skipped with a warning, where the full bank would
        // throw for a class it does not know.
        if (dynamic_cast<Meta::Managers::BankOfferCurrency*>(offer.get()) == nullptr) {
            WarnNotFound(placement->Offer());
            continue;
        }
        auto controller = pool_->Get();
        controller->SetContent(offer, placement);
        PlaceUnder(*controller, currencyRoot_.Get());
        listed_.push_back(controller);
    }
}

const Platform::SerializedMembers<UIWindowBankMini>& UIWindowBankMini::Serialized() {
    using T = UIWindowBankMini;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::defaultParticleTarget_>("_defaultParticleTarget"),
                           M::Member<&T::captionNotEnough_>("_captionNotEnough"),
                           M::Member<&T::captionBuyMore_>("_captionBuyMore"),
                           M::Member<&T::lobbyCurrencyRoot_>("_lobbyCurrencyRoot"),
                           M::Member<&T::lobbyCurrency_>("_lobbyCurrency"),
                           M::Member<&T::premiumCampaignRoot_>("_premiumCampaignRoot"),
                           M::Member<&T::premiumCampaign_>("_premiumCampaign"),
                           M::Member<&T::currencyRoot_>("_currencyRoot"),
                           M::Member<&T::currencyTemplate_>("_currencyTemplate")};
    return members;
}

void RegisterBankTypes() {
    static std::once_flag once;
    // Makes repeated calls harmless, also from several threads. If a registration throws, the flag
    // stays unset and the next call runs the whole block again.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // Comes first because the mini bank embeds the currency content that this call registers.
        RegisterLobbyOfferPopupTypes();
        ResourceTypes::Register<UIWindowBank>();
        ResourceTypes::Register<UIWindowBankMini>();
        UIManager::RegisterOverlayClass<UIWindowBank>();
        UIManager::RegisterOverlayClass<UIWindowBankMini>();
        UIManager::RegisterSetupClass<UISetupWindowBank>();
        UIManager::RegisterSetupClass<UISetupWindowBankMini>();
    });
}

}  // namespace Client
