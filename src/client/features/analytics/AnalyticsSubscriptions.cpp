/*
 * Builds the ordered table of named subscription steps and gives it to the analytics manager,
 * along with two callbacks that read the current battle and the top overlay on demand. The domain
 * handlers behind most rows live in one process-wide holder, and the rows point into it without
 * owning anything. Each call of SubscriptionTable replaces those handlers, which leaves the rows
 * of an earlier table dangling, so only the newest table may be run. RegisterAnalyticsFeature
 * keeps to this by building the table first, running it itself when the manager is already
 * initialized, and then replacing the manager's copy.
 */
#include "client/features/analytics/AnalyticsSubscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/features/analytics/ArmyAnalytics.h"
#include "client/features/analytics/BattleAnalytics.h"
#include "client/features/analytics/EconomyAnalytics.h"
#include "client/features/analytics/NavigationAnalytics.h"
#include "client/features/analytics/ProgressionAnalytics.h"
#include "client/features/analytics/SocialAnalytics.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Analytics {

namespace {

// Sets the manager's game-loaded flag; lives for the process like every subscription.
class GameLoadedListener final {
public:
    explicit GameLoadedListener(AnalyticsManager& manager) : manager_(manager) {}
    void OnGameLoaded(const EventGameLoaded&) { manager_.SetGameLoaded(true); }

private:
    AnalyticsManager& manager_;
};

// An overlay whose type isn't registered has no name, and the callers then report nothing for it.
std::optional<std::string> RegisteredTypeName(const UIOverlayBase& overlay) {
    if (const auto* type = Platform::ResourceTypes::Of(overlay)) return std::string(type->Name);
    return std::nullopt;
}

void SubscribeGameLoaded(AnalyticsManager& manager) {
    // One listener for the process: the manager is the process's own and nothing unsubscribes.
    static GameLoadedListener listener(manager);
    // The listener is bound to the manager of the first call; later calls return here without
    // binding it again.
    static bool subscribed = false;
    if (subscribed) return;
    ServiceBus::Instance().Subscribe<EventGameLoaded>(&listener, &GameLoadedListener::OnGameLoaded);
    subscribed = true;
}

void SubscribeOverlays(AnalyticsManager& manager) {
    const auto ui = UIManager::Instance();
    // Once per UI manager: a fresh client start makes a new one.
    static std::weak_ptr<UIManager> subscribedTo;
    // Without a UI manager nothing is marked, so a later call can still subscribe. The weak
    // pointer doesn't keep an old UI manager alive, and once that one is gone it locks to null and
    // never equals the new one.
    if (!ui || subscribedTo.lock() == ui) return;
    subscribedTo = ui;
    // The handlers hold the manager by reference, so it has to outlive the UI manager.
    ui->OnWindowActivated.Subscribe([&manager](UIOverlayWindowBase& window, const AnalyticsOverlayMetadata* metadata) {
        if (const auto name = RegisteredTypeName(window)) manager.OnOverlayActivated(*name, metadata);
    });
    ui->OnPopupActivated.Subscribe([&manager](UIOverlayBase& popup, const AnalyticsOverlayMetadata* metadata) {
        if (const auto name = RegisteredTypeName(popup)) manager.OnOverlayActivated(*name, metadata);
    });
}

// The promo code reports carry what happened, never the typed code: a code is as good as a
// voucher, and analytics is no place to keep one.
class PromoCodeReports final {
public:
    explicit PromoCodeReports(AnalyticsManager& manager) : manager_(manager) {}
    void OnPopup(const EventPromoCodePopup&) { Report("open"); }
    void OnActivated(const EventPromoCodeActivated&) { Report("success"); }
    // The event itself supplies the action text, so the different failures can be told apart
    // without the code.
    void OnFailed(const EventPromoCodeActivationFailed& event) { Report(event.AnalyticsAction()); }

private:
    void Report(const std::string& action) { manager_.TrackEvent("promocode ", {{"action", action}}); }
    AnalyticsManager& manager_;
};

void SubscribePromoCodes(AnalyticsManager& manager) {
    // Once per bus life: a wiped bus (a fresh start) takes the handlers again.
    static PromoCodeReports reports(manager);
    auto& bus = ServiceBus::Instance();
    // Removing before adding makes a repeated call harmless: on a bus that still has the handlers
    // they are replaced, not doubled. On the first call there is nothing to remove, so this relies
    // on the bus accepting that.
    bus.Unsubscribe<EventPromoCodePopup>(&reports, &PromoCodeReports::OnPopup);
    bus.Unsubscribe<EventPromoCodeActivated>(&reports, &PromoCodeReports::OnActivated);
    bus.Unsubscribe<EventPromoCodeActivationFailed>(&reports, &PromoCodeReports::OnFailed);
    bus.Subscribe<EventPromoCodePopup>(&reports, &PromoCodeReports::OnPopup);
    bus.Subscribe<EventPromoCodeActivated>(&reports, &PromoCodeReports::OnActivated);
    bus.Subscribe<EventPromoCodeActivationFailed>(&reports, &PromoCodeReports::OnFailed);
}

// A row whose handlers come with its domain's events.
AnalyticsManager::Subscription Row(const char* name) { return {name, [] {}}; }

// The domain handlers of the current registration; replaced by the next one.
struct DomainHandlers {
    // All six pointers are null when the registration had no locator.
    std::unique_ptr<ArmyAnalytics> Army;
    std::unique_ptr<EconomyAnalytics> Economy;
    std::unique_ptr<BattleAnalytics> Battle;
    std::unique_ptr<NavigationAnalytics> Navigation;
    std::unique_ptr<SocialAnalytics> Social;
    std::unique_ptr<ProgressionAnalytics> Progression;
};

DomainHandlers& Handlers() {
    // Never destroyed: at exit the bus its handlers unsubscribe from may be gone.
    static DomainHandlers* handlers = std::make_unique<DomainHandlers>().release();
    // The holder itself stays at one address while SubscriptionTable replaces its contents, so
    // code that runs later should ask Handlers() again instead of keeping a pointer from inside
    // it.
    return *handlers;
}

// Binds one handler to one of its subscribe methods; nothing is subscribed until the row is run.
template <class H>
AnalyticsManager::Subscription Row(const char* name, const std::unique_ptr<H>& handler, void (H::*subscribe)()) {
    // Without a handler the row keeps its name and does nothing, so the table has the same rows in
    // the same order with or without a locator.
    if (!handler) return Row(name);
    // A plain pointer, valid until the next SubscriptionTable call destroys the handler.
    H* target = handler.get();
    return {name, [target, subscribe] { (target->*subscribe)(); }};
}

std::function<void()>& ClanReportsSubscriber() {
    // Never destroyed, like the handlers: it may hold the composition root's handlers.
    static auto* subscriber = new std::function<void()>();
    return *subscriber;
}

}  // namespace

// The clan row looks this function up when it runs, not when the table is built, so it may be set
// after the table but has to be set before the rows run. A later call replaces the earlier
// function.
void SetClanReportsSubscriber(std::function<void()> subscribe) { ClanReportsSubscriber() = std::move(subscribe); }

// Has a side effect beyond building the table: it destroys the handlers of the previous
// registration and makes new ones.
std::vector<AnalyticsManager::Subscription> SubscriptionTable(
    AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator* locator) {
    auto& handlers = Handlers();
    // The old handlers go before the new ones are made, so two sets never listen side by side and
    // report the same event twice.
    handlers = {};
    // Without a locator the rows built on domain handlers are inert, while game loaded, overlays
    // and promo codes still subscribe through the manager alone.
    if (locator != nullptr) {
        handlers.Army = std::make_unique<ArmyAnalytics>(manager, *locator);
        handlers.Economy = std::make_unique<EconomyAnalytics>(manager, *locator);
        handlers.Battle = std::make_unique<BattleAnalytics>(manager, *locator);
        handlers.Navigation = std::make_unique<NavigationAnalytics>(manager);
        handlers.Social = std::make_unique<SocialAnalytics>(locator);
        handlers.Progression = std::make_unique<ProgressionAnalytics>(manager, *locator);
    }
    const auto& army = handlers.Army;
    const auto& economy = handlers.Economy;
    const auto& battle = handlers.Battle;
    const auto& navigation = handlers.Navigation;
    const auto& social = handlers.Social;
    const auto& progression = handlers.Progression;
    // RegisterAnalyticsFeature runs the rows from top to bottom, so moving a row changes the order
    // in which handlers subscribe.
    return {
        Row("SubscribeAds", battle, &BattleAnalytics::SubscribeAds),
        // The level-change chests, then the pass's own reports.
        {"SubscribeBattlePass",
         [economy = economy.get(), progression = progression.get()] {
             // This step needs two handlers and Row takes just one, so it is written out with its
             // own null checks.
             if (economy) economy->SubscribeBattlePassChests();
             if (progression) progression->SubscribeBattlePass();
         }},
        Row("SubscribeChestAction", economy, &EconomyAnalytics::SubscribeChestAction),
        {"SubscribeClans",
         [] {
             // An empty function means that no clan reports were set, and calling it would throw.
             if (const auto& subscribe = ClanReportsSubscriber()) subscribe();
         }},
        Row("SubscribeCurrency", economy, &EconomyAnalytics::SubscribeCurrency),
        Row("SubscribeExpeditions", progression, &ProgressionAnalytics::SubscribeExpeditions),
        Row("SubscribeFormations", progression, &ProgressionAnalytics::SubscribeFormations),
        {"SubscribeGameLoaded", [&manager] { SubscribeGameLoaded(manager); }},
        // Before the overlays: the glory road's "open" comes before its window's "window_open".
        Row("SubscribeGloryRoad", progression, &ProgressionAnalytics::SubscribeGloryRoad),
        Row("SubscribeHeroCollection", progression, &ProgressionAnalytics::SubscribeHeroCollection),
        Row("SubscribeHeroTalents", army, &ArmyAnalytics::SubscribeHeroTalents),
        Row("SubscribeLevelFinish", battle, &BattleAnalytics::SubscribeLevelFinish),
        Row("SubscribeLocalNotifications", navigation, &NavigationAnalytics::SubscribeLocalNotifications),
        Row("SubscribeMails", social, &SocialAnalytics::SubscribeMails),
        Row("SubscribeBrambleSiege", battle, &BattleAnalytics::SubscribeBrambleSiege),
        Row("SubscribeNewUnit", army, &ArmyAnalytics::SubscribeNewUnit),
        {"SubscribeOverlays", [&manager] { SubscribeOverlays(manager); }},
        Row("SubscribePages", navigation, &NavigationAnalytics::SubscribePages),
        {"SubscribePromoCodes", [&manager] { SubscribePromoCodes(manager); }},
        Row("SubscribeQuests", progression, &ProgressionAnalytics::SubscribeQuests),
        // The race window's leaderboard tabs, then the race actions: before the reward line's
        // race progress bars.
        {"SubscribeRace",
         [navigation = navigation.get(), progression = progression.get()] {
             // The same null checks as in the battle pass row, since both pointers are null
             // without a locator.
             if (navigation) navigation->SubscribeRacePages();
             if (progression) progression->SubscribeRace();
         }},
        Row("SubscribeRewardLine", progression, &ProgressionAnalytics::SubscribeRewardLine),
        Row("SubscribeRoulette", economy, &EconomyAnalytics::SubscribeRoulette),
        Row("SubscribeSquads", army, &ArmyAnalytics::SubscribeSquads),
        Row("EventUnitKilled", battle, &BattleAnalytics::SubscribeUnitKilled),
        Row("EventHandshakeResponse", navigation, &NavigationAnalytics::SubscribeHandshakeResponse),
        Row("EventReturnedFromBattleSettings", battle, &BattleAnalytics::SubscribeReturnedFromBattleSettings),
        Row("EventHeroUpgraded", army, &ArmyAnalytics::SubscribeHeroUpgraded),
        Row("EventTransactionEnded", economy, &EconomyAnalytics::SubscribeTransactionEnded),
        Row("EventTransactionFailed", economy, &EconomyAnalytics::SubscribeTransactionFailed),
        Row("EventTransactionStarted", economy, &EconomyAnalytics::SubscribeTransactionStarted),
        Row("EventApplicationPauseChanged", navigation, &NavigationAnalytics::SubscribeApplicationPauseChanged),
        Row("EventAvatarChanged", social, &SocialAnalytics::SubscribeAvatarChanged),
        Row("EventNicknameChanged", social, &SocialAnalytics::SubscribeNicknameChanged),
        Row("EventHeroActivated", army, &ArmyAnalytics::SubscribeHeroActivated),
        Row("EventHeroPositionChanged", army, &ArmyAnalytics::SubscribeHeroPositionChanged),
        Row("EventSquadRemoved", army, &ArmyAnalytics::SubscribeSquadRemoved),
        Row("EventAbilityRebirth", battle, &BattleAnalytics::SubscribeAbilityRebirth),
        Row("EventPassiveReward", economy, &EconomyAnalytics::SubscribePassiveReward),
        Row("EventOfferScheduled", economy, &EconomyAnalytics::SubscribeOfferScheduled),
        Row("EventTimerFailed", navigation, &NavigationAnalytics::SubscribeTimerFailed),
    };
}

void RegisterAnalyticsFeature(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator* locator) {
    // Comes first because it replaces the handlers: from here on the rows held by the manager are
    // out of date, until SetSubscriptions swaps them.
    auto table = SubscriptionTable(manager, locator);
    // On the first start the manager isn't initialized yet, so the rows are only stored here and
    // not run.
    if (manager.IsInitialized()) {
        // A later start of the client in this process: the previous handlers are gone and
        // Initialize does not run again.
        for (const auto& row : table) {
            // A row may carry an empty function, which would throw if called.
            if (row.Subscribe) row.Subscribe();
        }
    }
    // Has to follow the loop, because the move gives the table away.
    manager.SetSubscriptions(std::move(table));
    manager.SetWindowTableBuilder([] {
        // The inner function asks for the battle handler at each call instead of capturing it, so
        // it stays valid after a later registration has replaced the handlers.
        return BuildWindowTable([]() -> AnalyticsPayload {
            // The statistics popup shows the battle of the current registration.
            const auto& battle = Handlers().Battle;
            // Without a battle handler the payload is empty.
            return battle ? battle->CreateLevelFinishPayload("") : AnalyticsPayload{};
        });
    });
    // Looks up the UI manager at each call, so a new one made by a fresh start is picked up
    // without registering again.
    manager.SetTopOverlaySource([]() -> std::optional<std::string> {
        const auto ui = UIManager::Instance();
        if (!ui) return std::nullopt;
        const auto top = ui->GetTopOverlay();
        // An overlay can still be on top after it was destroyed; it then counts as none.
        if (!top || top->IsDestroyed()) return std::nullopt;
        // An unregistered type also gives no name, so the caller sees the same empty answer as
        // with no overlay at all.
        return RegisteredTypeName(*top);
    });
}

}  // namespace Client::Analytics
