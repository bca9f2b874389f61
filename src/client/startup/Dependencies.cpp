/*
 * Fills a service locator from tables of rows, where each row pairs a name with a function that
 * registers something. The Register methods run a table from top to bottom, and some rows run a
 * whole table of their own. A row binds a type, maps an interface onto a type, hands over a
 * finished object, or leaves a factory that collects its arguments from the locator when the
 * service is requested. Such factories hold the locator by reference, so it must outlive them.
 * Order matters where a row resolves or wraps something; a row that just leaves a factory may
 * stand before the services it names.
 */
#include "client/startup/Dependencies.h"

#include <optional>
#include <memory>
#include <string>

#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/wiring/Dependencies.h"
#include "client/battle/BattleInfoBuilder.h"
#include "client/battle/MetaCellManager.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/battle/driver/FrameBoundParallelJob.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/FlagPlacementWorld.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/runtime/UnitHexAreaSystemClient.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/runtime/UnitExtraGoldAreaSystemClient.h"
#include "client/core/FindService.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/PlayerStateArmyRefill.h"
#include "client/battle/testbattle/TestBattleArmyFactory.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/EffectViewService.h"
#include "client/battle/views/EngineMoveFacade.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/battle/views/SpecialSystemClients.h"
#include "client/battle/views/UnitViewFactory.h"
#include "client/battle/views/ViewService.h"
#include "client/battle/views/ShaderGTimeUpdater.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/Globals.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/audio/AudioHeroesShowcaseManager.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/SfxService.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/ads/RateManager.h"
#include "client/features/analytics/CampaignOptimizationReporter.h"
#include "client/features/races/RaceNotificationSource.h"
#include "client/ui/framework/VirtualKeyboardService.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/startup/CriteriaUIHelper.h"
#include "client/features/quests/BattleQuestCriteriaManager.h"
#include "client/ui/modes/head_hunt/MissionsManager2Client.h"
#include "client/features/arena/ArenaReminderSources.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpLeagueWatcher.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/boss/BossFinishBattleManager.h"
#include "client/features/boss/BossLeaderBoardManager.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/startup/BattleHudSourceAdapters.h"
#include "client/startup/modes/BossManager.h"
#include "client/startup/modes/LibraryBattleService.h"
#include "battle/world/IBossManager.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "config/IConfigManager.h"
#include "client/features/player/CommunityServiceClient.h"
#include "client/features/player/AvatarCollection.h"
#include "client/startup/managers/GachaManager.h"
#include "client/ui/framework/AbstractPage.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/features/widgets/Widget.h"
#include "client/core/EngineLogger.h"
#include "client/net/GameCenterManager.h"
#include "client/core/GameServicesManager.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/features/clans/ClanChatMailShareService.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanCreateService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanJoinService.h"
#include "client/features/clans/ClanLeaveService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/analytics/AnrDiagnostician.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ChatArgumentService.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/ClanSearchService.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/features/player/MetaUIEventsListener.h"
#include "client/features/player/NewDayManagerClient.h"
#include "client/features/player/PlayerDataProvider.h"
#include "client/net/AuthHandshake.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/AuthManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "battle/kernel/IWallClock.h"
#include "client/features/skins/LobbySkinService.h"
#include "client/features/promo_codes/PromoCodesServiceClient.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/startup/WidgetFeatureSources.h"
#include "client/features/ads/AdsForChestsManager.h"
#include "client/features/lobby/ChampaignChestManagerClient.h"
#include "client/features/lobby/LocationSkinServiceClient.h"
#include "client/features/lobby/PassiveRewardManagerClient.h"
#include "client/features/lobby/VipServiceClient.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIPopupLocationSelect.h"
#include "client/startup/OfferPopupAutoOpenService.h"
#include "client/startup/PopupAutoOpenService.h"
#include "client/startup/ServicesCachePrewarmer.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "meta/army/HeroSkinManager.h"
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/battle/service/ReplayService.h"
#include "client/persistence/replay/CommandReplayService.h"
#include "client/persistence/replay/DummyValidators.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/startup/BattleServiceDoors.h"
#include "client/startup/DependenciesSettings.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/modes/ArenaManager.h"
#include "client/startup/modes/AutoBattleManager.h"
#include "client/ui/screens/UIPopupBattleResult.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/BattleReturnScreens.h"
#include "client/ui/screens/HomePageControllers.h"
#include "client/startup/modes/BattleAutoTestRunner.h"
#include "client/startup/modes/LevelServiceClient.h"
#include "client/startup/modes/RewardManagerClient.h"
#include "client/startup/TutorialGameView.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "client/ui/shop/services/OfferServiceClient.h"
#include "client/ui/shop/services/OneTimeOfferServiceClient.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOfferGift.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/ui/shop/troops_offer/UIOfferTroops.h"
#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"
#include "config/economy/PlacementOfferLobbyHeroConfig.h"
#include "config/economy/PlacementOfferLobbyTroopsConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "services/MetaUIClickAction.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/ui/shop/bank/LobbyOfferPopups.h"
#include "config/economy/PlacementOfferLobbyCurrencyConfig.h"
#include "config/economy/PlacementOfferLobbySelectableHeroConfig.h"
#include "meta/composition/Dependencies.h"
#include "services/MetaUIClickAction.h"
#include "meta/core/ISettingsLookup.h"

namespace Client::Entry {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;
namespace M = Meta::Managers;

// Gives the argument-less template call the plain function shape that a table row stores, so that
// a row can hold its address.
template <class T>
void ByType(IServiceLocator& locator) {
    locator.Register<T>();
}

// A request for the interface is answered with the service registered as T, so both names lead to
// one object. T therefore needs a registration as well, though not always in the same table:
// ServicesRows maps ISaveDataProvider onto SaveService, which SaveServiceRows registers.
template <class TInterface, class T>
void Mapping(IServiceLocator& locator) {
    locator.RegisterInterface<TInterface, T>();
}

// The device's quest navigation, in place of the meta's stand-in that only the server keeps.
void RegisterCriteriaUIHelper(IServiceLocator& locator) {
    locator.Register<CriteriaUIHelper>();
    // Callers that know the interface and callers that know the class reach the same helper, and
    // so the same cancellation source for its boss-season trip.
    locator.RegisterInterface<M::ICriteriaUIHelper, CriteriaUIHelper>();
}

// The lobby's default widgets read the community, roulette and boss clients through the sources.
void RegisterWidgets(IServiceLocator& locator) {
    // The sources are registered before the widgets that read them, under the interface as well.
    locator.Register<WidgetFeatureSources>();
    locator.RegisterInterface<IWidgetFeatureSources, WidgetFeatureSources>();
    // Initialize is called inside the factory, so whoever receives the service gets it with its
    // locator already set. The factory captures the locator by reference and may run long after
    // this function has returned.
    locator.Register<WidgetsService>(std::function<std::shared_ptr<WidgetsService>()>([&locator] {
        auto widgets = std::make_shared<WidgetsService>();
        widgets->Initialize(locator);
        return widgets;
    }));
}

// The unlocks wait for the start-up entry's game-loaded flag; the popup lives with the screens.
void RegisterLocationSkinServiceClient(IServiceLocator& locator) {
    // The client is given two functions instead of the start-up entry and the UI manager
    // themselves. The first is asked again at each use and says no until an entry point exists and
    // reports the game as loaded; HasInstance is tested first so that Instance is not called too
    // early.
    locator.Register<LocationSkinServiceClient>(std::function<std::shared_ptr<LocationSkinServiceClient>()>([] {
        return std::make_shared<LocationSkinServiceClient>(
            [] { return Startup::EntryPoint::HasInstance() && Startup::EntryPoint::Instance()->IsGameLoaded(); },
            [](const Model::Configs::CampaignLocationSkinConfig& skin) {
                // The setup receives the address of the config row, not a copy, so the row must
                // live at least as long as the popup shows it.
                UIManager::Instance()->ActivatePopup<UIPopupLocationUnlocked>(
                    std::make_shared<UISetupPopupLocationUnlocked>(&skin));
            });
    }));
}

// The rate-us check reads where the player is from the screen controller.
void RegisterRateManager(IServiceLocator& locator) {
    // The position is read when the check asks, not when the manager is made, so it follows the
    // player around the lobby.
    locator.Register<RateManager>(std::function<std::shared_ptr<RateManager>()>([] {
        return std::make_shared<RateManager>([]() -> std::pair<ScreenIdentifier, PageIdentifier> {
            // Without a controller a fixed pair stands in for the position, so the caller always
            // has a screen and a page to compare.
            if (!UIScreenController::HasInstance()) return {ScreenIdentifier::Empty, PageIdentifier::Territory};
            const auto* screens = UIScreenController::Instance();
            return {screens->CurrentScreen(), screens->CurrentPage()};
        });
    }));
}

// The tutorial scripts read the screens and the battle through the game view.
void RegisterTutorialServiceClient(IServiceLocator& locator) {
    // The view is registered and mapped first, then the service whose scripts look for it through
    // ITutorialGameView.
    locator.Register<TutorialGameView>();
    locator.RegisterInterface<ITutorialGameView, TutorialGameView>();
    locator.Register<TutorialServiceClient>();
}

// The views also answer the sound effects' death clips.
void RegisterViewService(IServiceLocator& locator) {
    // One object answers both requests, so the sound effects ask the same views that the battle
    // shows.
    locator.Register<ViewService>();
    locator.RegisterInterface<IUnitDeathSfxSource, ViewService>();
}

// The portraits reach the collection through the framework's interface.
void RegisterAvatarCollection(IServiceLocator& locator) {
    locator.Register<AvatarCollection>();
    locator.RegisterInterface<IAvatarCollection, AvatarCollection>();
}

// The arena clients are made with the arena API client, and some with their neighbours.
template <class T>
void ArenaClient(IServiceLocator& locator) {
    // The request manager is looked up when the arena service is first wanted, not while the table
    // runs. That lets the server services be registered in a separate step, as long as it has run
    // before the first use.
    locator.Register<T>(std::function<std::shared_ptr<T>()>(
        [&locator] { return std::make_shared<T>(locator.GetInstance<Net::ServerRequestManager>()); }));
}

// Needs the region manager besides the request manager, so the plain ArenaClient helper does not
// fit. The region manager's row comes later in ServicesRows, which works because the lookup waits
// until the factory runs.
void RegisterPvpNicknameManager(IServiceLocator& locator) {
    locator.Register<Arena::PvpNicknameManager>(std::function<std::shared_ptr<Arena::PvpNicknameManager>()>([&locator] {
        return std::make_shared<Arena::PvpNicknameManager>(locator.GetInstance<Net::ServerRequestManager>(),
                                                           locator.GetInstance<Arena::PvpRegionManager>());
    }));
}

// For arena managers built from the request manager and the season manager. Making one of them
// brings the season manager into being first, so the season manager must not in turn ask for one
// of them while it is being made.
template <class T>
void RegisterWithSeasons(IServiceLocator& locator) {
    locator.Register<T>(std::function<std::shared_ptr<T>()>([&locator] {
        return std::make_shared<T>(locator.GetInstance<Net::ServerRequestManager>(),
                                   locator.GetInstance<Arena::PvpSeasonManager>());
    }));
}

// The league badges find leagues through the framework's interface.
void RegisterPvpSeasonManager(IServiceLocator& locator) {
    // The class has to be registered before the badges' interface can lead to it; both then share
    // one season manager and its state.
    ArenaClient<Arena::PvpSeasonManager>(locator);
    locator.RegisterInterface<IPvpLeagueFinder, Arena::PvpSeasonManager>();
}

// The player and matchmaking managers take the same two arguments, so they share one helper. Both
// rows stand above the season manager's row, which is fine because nothing is resolved until a
// request comes.
void RegisterPvpPlayerManager(IServiceLocator& locator) { RegisterWithSeasons<Arena::PvpPlayerManager>(locator); }
void RegisterPvpMatchmakingManager(IServiceLocator& locator) {
    RegisterWithSeasons<Arena::PvpMatchmakingManager>(locator);
}

// The server tables borrow the opponent details and the player's id; the room its names.
void RegisterPvpGlobalLeaderboardManager(IServiceLocator& locator) {
    // The order of the arguments is the constructor's order. The opponents, the player's id and
    // the season are resolved together when the table is first requested, although their rows come
    // later in ServicesRows.
    locator.Register<Arena::PvpGlobalLeaderboardManager>(
        std::function<std::shared_ptr<Arena::PvpGlobalLeaderboardManager>()>([&locator] {
            return std::make_shared<Arena::PvpGlobalLeaderboardManager>(
                locator.GetInstance<Net::ServerRequestManager>(), locator.GetInstance<Arena::PvpOpponentsManager>(),
                locator.GetInstance<Net::AuthInfoManager>(), locator.GetInstance<Arena::PvpSeasonManager>());
        }));
}

// Differs from the global table by the opponents manager, which this constructor does not take.
void RegisterPvpLastSeasonLeaderboardManager(IServiceLocator& locator) {
    locator.Register<Arena::PvpLastSeasonLeaderboardManager>(
        std::function<std::shared_ptr<Arena::PvpLastSeasonLeaderboardManager>()>([&locator] {
            return std::make_shared<Arena::PvpLastSeasonLeaderboardManager>(
                locator.GetInstance<Net::ServerRequestManager>(), locator.GetInstance<Net::AuthInfoManager>(),
                locator.GetInstance<Arena::PvpSeasonManager>());
        }));
}

// Built from the nicknames and the game configuration, with no request client. Since it asks for
// IConfigManager, it must not be requested before the configuration has been committed to Globals.
void RegisterPvpRoomManager(IServiceLocator& locator) {
    locator.Register<Arena::PvpRoomManager>(std::function<std::shared_ptr<Arena::PvpRoomManager>()>([&locator] {
        return std::make_shared<Arena::PvpRoomManager>(locator.GetInstance<Arena::PvpNicknameManager>(),
                                                       locator.GetInstance<Model::Configs::IConfigManager>());
    }));
}

// The arena's own row reads the cached power through the interface its layer can see.
void RegisterArmyPowerCalculatorClient(IServiceLocator& locator) {
    // The calculator and its cache interface are one object, so a power computed through the class
    // is the one the arena row reads.
    locator.Register<ArmyPowerCalculatorClient>();
    locator.RegisterInterface<IArmyPowerCache, ArmyPowerCalculatorClient>();
}

// The watcher reads the lobby page from the screen controller while one lives.
void RegisterAnrSimulator(IServiceLocator& locator) {
    // A finished object is handed over here, so the simulator exists from registration on and is
    // not made on demand.
    locator.Register<IAnrSimulator>(std::make_shared<AnrSimulatorFromDiagnostician>());
}

// One row registers both starters, although its name mentions just the boss one. They are made
// during registration and get the locator instead of the managers, because LibraryBattleService is
// registered further down in the same table.
void RegisterBattleHudStarters(IServiceLocator& locator) {
    locator.Register<IBossBattleStarter>(std::make_shared<Startup::BossBattleStarterFromManager>(locator));
    locator.Register<ILibraryBattleStarter>(std::make_shared<Startup::LibraryBattleStarterFromService>(locator));
}

// A chat restart refreshes the arena history and the clans page, which lie above the clan chat.
void RegisterChatListeningService(IServiceLocator& locator) {
    // The chat service knows neither the arena nor the lobby pages; it gets both refreshes as
    // hooks. The hooks look up their targets when called, so a chat service made early does not
    // force the vengeance service or the screens into being.
    locator.Register<ChatListeningService>(std::function<std::shared_ptr<ChatListeningService>()>([&locator] {
        ChatListeningService::Hooks hooks;
        hooks.RefreshArenaHistory = [&locator] { locator.GetInstance<Arena::PvpVengeanceService>()->GetHistory(true); };
        hooks.RefreshClansPage = [] {
            // The page is refreshed only if it is the one on view. The three tests run from the
            // outside in: a controller must exist, its current page must be the clans page, and
            // the page object must be there.
            if (!UIScreenController::HasInstance()) return;
            auto controller = UIScreenController::Instance();
            if (controller->CurrentPage() != PageIdentifier::Clans) return;
            if (auto page = controller->GetPage(PageIdentifier::Clans)) page->RefreshContent();
        };
        // The address policy is worked out when the service is made, so it includes the
        // configuration loaded up to that moment. The hooks are moved, as they are not needed here
        // afterwards.
        return std::make_shared<ChatListeningService>(ClientAddressPolicy(), std::move(hooks));
    }));
}

void RegisterPvpLeagueWatcher(IServiceLocator& locator) {
    locator.Register<Arena::PvpLeagueWatcher>(std::function<std::shared_ptr<Arena::PvpLeagueWatcher>()>([] {
        return std::make_shared<Arena::PvpLeagueWatcher>([]() -> std::optional<PageIdentifier> {
            // An empty result says that no lobby is present, which the watcher can tell apart from
            // a real page. The rate manager's source above answers the same situation with a fixed
            // page instead.
            if (!UIScreenController::HasInstance()) return std::nullopt;
            return UIScreenController::Instance()->CurrentPage();
        });
    }));
}

// The one-time offer reads the lobby from the screen controller and the card-draw scene.
void RegisterOneTimeOfferServiceClient(IServiceLocator& locator) {
    // Bundles three questions about the lobby so that the offer service does not depend on the UI
    // classes. Each is a function and is answered at the time of asking.
    Shop::LobbyStateSource lobby;
    lobby.CurrentScreen = [] {
        // Without a controller the value-initialised identifier is returned, which is the
        // enumerator with the value zero. The page question below does the same.
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen() : ScreenIdentifier{};
    };
    lobby.CurrentPage = [] {
        return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentPage() : PageIdentifier{};
    };
    // HasInstance guards the call: before the card-draw scene has a manager, the scene counts as
    // not visible.
    lobby.IsCardDrawSceneVisible = [] { return GachaManager::HasInstance() && GachaManager::Instance()->IsVisible(); };
    // The bundle is captured by copy, because the local variable is gone by the time the factory
    // runs.
    locator.Register<Shop::OneTimeOfferServiceClient>(std::function<std::shared_ptr<Shop::OneTimeOfferServiceClient>()>(
        [lobby] { return std::make_shared<Shop::OneTimeOfferServiceClient>(lobby); }));
}

// The lobby offer placements that open the hero offer windows and the troops offer scene.
void RegisterLobbyHeroClick(IServiceLocator& locator) {
    using Row = Model::Configs::PlacementOfferLobbyHeroConfig;
    // The action is keyed by its template argument: a placement of this config type finds this
    // action and no other. The setup gets the row's address, so the row must outlive the window.
    // The actions for the other placements work the same way.
    locator.Register<Meta::Utils::MetaUIClickAction<Row>>(std::make_shared<Meta::Utils::MetaUIClickAction<Row>>(
        [](const Row& row) { UIManager::Instance()->ActivateWindow<UIWindowHeroOffer>(std::make_shared<UISetupWindowHeroOffer>(&row)); }));
}

void RegisterHeroGiftClick(IServiceLocator& locator) {
    using Row = Model::Configs::PlacementLobbyOfferHeroGiftConfig;
    // The same pattern as for the hero offer, but for the gift's own row type and window, because
    // each placement type needs a registration of its own.
    locator.Register<Meta::Utils::MetaUIClickAction<Row>>(std::make_shared<Meta::Utils::MetaUIClickAction<Row>>(
        [](const Row& row) {
            UIManager::Instance()->ActivateWindow<UIWindowHeroOfferGift>(std::make_shared<UISetupWindowHeroOfferGift>(&row));
        }));
}

// The lobby placement opens the window with the way to the campaign allowed.
void RegisterPremiumCampaignClick(IServiceLocator& locator) {
    using Row = Model::Configs::PlacementOfferPremiumCampaignConfig;
    locator.Register<Meta::Utils::MetaUIClickAction<Row>>(std::make_shared<Meta::Utils::MetaUIClickAction<Row>>(
        [](const Row& row) {
            UIManager::Instance()->ActivateWindow<UIWindowPremiumCampaign>(
                std::make_shared<UISetupWindowPremiumCampaign>(&row, true));
        }));
}

void RegisterLobbyTroopsClick(IServiceLocator& locator) {
    using Row = Model::Configs::PlacementOfferLobbyTroopsConfig;
    locator.Register<Meta::Utils::MetaUIClickAction<Row>>(std::make_shared<Meta::Utils::MetaUIClickAction<Row>>(
        [](const Row& row) {
            // The troops offer is a scene and not a window, so the click goes through the wrapper
            // service. That service is taken from the process-wide locator, not from the one being
            // filled, and a click does nothing if it is not found there.
            if (auto scene = FindService<UIOfferTroops2WrapperService>(ServiceLocator::Instance())) {
                scene->ShowContent(UISetupPopupTroopsOffer(&row));
            }
        }));
}

template <class T, class TResult = T>
void Factory(IServiceLocator& locator, std::function<std::shared_ptr<TResult>()> factory) {
    locator.Register<T>(std::function<std::shared_ptr<T>()>([factory = std::move(factory)] { return factory(); }));
}

}  // namespace

// Builds the list of addresses and allowed hosts that the network clients are constructed with.
// The result is a snapshot: each call reads the configuration and the settings again, and a client
// made before the configuration was loaded keeps the shorter list. With both settings present, the
// list has two entries before the configuration is loaded and four after it; duplicates are not
// removed. It stands outside the unnamed namespaces so that code in other source files can call
// it.
Net::ServiceAddressPolicy ClientAddressPolicy() {
    // The save service makes the game client before any configuration is loaded: the
    // settings' addresses serve then, and the credentials row joins them once it is there.
    std::vector<std::string> trusted;
    // The handshake and auth addresses come from the configuration, so they are read only once
    // Globals holds one.
    if (Globals::Instance().ConfigManager()) {
        const Net::AuthServiceSettings settings = Net::AuthServiceSettingsFromGlobals();
        trusted = {settings.HandshakeUrl, settings.AuthUrl};
    }
    std::string allowed;
    try {
        // Two cases are covered: a lookup that comes back null skips the block, and one that
        // throws is caught below. Either way the function still returns a policy.
        if (auto lookup = ServiceLocator::Instance().GetInstance<M::ISettingsLookup>()) {
            for (const auto name : {Net::HandshakeUrlSetting, Net::AuthUrlSetting}) {
                // A setting that is not present adds nothing, rather than an empty address. The
                // settings are added to the configured addresses and do not replace them.
                if (auto url = lookup->Find(std::string(name))) trusted.push_back(*url);
            }
            // A missing setting becomes an empty string, since the policy's constructor expects a
            // string in any case.
            allowed = lookup->Find(std::string(Net::ServiceAddressPolicy::AllowedHostsSetting)).value_or("");
        }
    } catch (const Ember::Exception&) {
        // No settings lookup: the configured hosts only.
    }
    return Net::ServiceAddressPolicy(trusted, allowed);
}

namespace {

// The request manager for authentication is passed in by the factory, since the auth manager is
// not built from the locator alone. Its row stands directly before this one in ServicesRows.
void RegisterAuthManager(IServiceLocator& locator) {
    locator.Register<Net::AuthManager>(std::function<std::shared_ptr<Net::AuthManager>()>(
        [&locator] { return std::make_shared<Net::AuthManager>(locator.GetInstance<Net::AuthRequestManager>()); }));
}

void RegisterAuthHandshakeManager(IServiceLocator& locator) {
    // The policy is computed inside the factory. Computing it at registration would fix the
    // addresses too early and leave out a configuration loaded between registration and the first
    // handshake.
    locator.Register<Net::AuthHandshakeManager>(std::function<std::shared_ptr<Net::AuthHandshakeManager>()>([&locator] {
        return std::make_shared<Net::AuthHandshakeManager>(locator.GetInstance<Net::AuthHandshakeRequestManager>(),
                                                           ClientAddressPolicy());
    }));
}

void RegisterAssetDelivery(IServiceLocator& locator) {
    // The bundle prewarm reads the template and sprite tables of the current game data.
    locator.Register<AssetDeliveryService>(std::function<std::shared_ptr<AssetDeliveryService>()>([] {
        // The service receives a function that reads Globals on each call, not a configuration
        // pointer. After the game data has been replaced it therefore reads the new tables, where
        // a stored pointer would keep the old ones.
        return std::make_shared<AssetDeliveryService>(
            GameDataSource([]() -> std::shared_ptr<Model::Configs::IConfigManager> {
                return Globals::Instance().ConfigManager();
            }));
    }));
    // The bundled settings assets reach the same object through its interface.
    locator.RegisterInterface<IAssetDeliveryApi, AssetDeliveryService>();
}

void RegisterServerTime(IServiceLocator& locator) {
    // The server clock serves both its own type and the meta's interface.
    locator.Register<CloudTimeManager>(std::make_shared<CloudTimeManager>());
    // Both types must lead to one clock: two objects could hold different server times, and the
    // meta and the client would disagree about when something ends.
    locator.RegisterInterface<M::IServerTimeManager, CloudTimeManager>();
}

// Runs the whole registration of the meta layer as one row of ServicesRows. Its place in the table
// matters: the wrap of IRewardManager stands below it, because a wrapper needs the wrapped
// registration to exist.
void RegisterMeta(IServiceLocator& locator) { Meta::Dependencies::RegisterMeta(locator); }

void RegisterSaveServiceEntry(IServiceLocator& locator) {
    // The restart popup and the quit paths save through the same object.
    locator.Register<SaveService>();
    // The two interfaces lead to the registered SaveService itself, so a save asked for by the
    // restart popup and one asked for on quitting share its state. ServicesRows later adds a third
    // interface, ISaveDataProvider, to the same object.
    locator.RegisterInterface<ISaveAndExit, SaveService>();
    locator.RegisterInterface<IServerSave, SaveService>();
}

// Screens and services that know just the interface share the provider with those that know the
// class.
void RegisterPlayerDataProvider(IServiceLocator& locator) {
    locator.Register<PlayerDataProvider>();
    locator.RegisterInterface<IPlayerDataProvider, PlayerDataProvider>();
}

// A factory, not a mapping: the meta resolves the client wallet under its interface.
void RegisterWallet(IServiceLocator& locator) {
    // The factory passes the request on to the client wallet's own registration, so the meta and
    // the shop work on one wallet object and see the same balances.
    locator.Register<M::IPlayerWalletManager>(std::function<std::shared_ptr<M::IPlayerWalletManager>()>(
        [&locator] { return locator.GetInstance<Shop::PlayerWalletManagerClient>(); }));
}

// The client manager decorates the meta's reward manager, which it finds unwrapped.
void RegisterRewardManager(IServiceLocator& locator) {
    // Wrap puts the client manager in front of what is already registered under the interface. The
    // client manager must fetch the inner one by an unwrapped lookup; an ordinary one would lead
    // back to this factory and go round in a circle.
    locator.Wrap<M::IRewardManager>(std::function<std::shared_ptr<M::IRewardManager>()>(
        [&locator] { return locator.GetInstance<Managers::RewardManagerClient>(); }));
}

// The battle reaches the report through its own interface, the battle service client through
// its session door; the gameplay locator may be built without the services step.
void RegisterBattleReport(IServiceLocator& locator) {
    // ServicesRows registers the same class. With TryRegister this row can follow it on the same
    // locator, and can also stand alone on a locator that holds the battle's services without the
    // client's.
    locator.TryRegister<BattleReportService>();
    locator.RegisterInterface<Battle::IBattleReportService, BattleReportService>();
    locator.RegisterInterface<IBattleReportSessions, BattleReportService>();
}

// Lets the battle read the player's open cells without knowing the meta: the adapter is built
// around the meta's cell manager when the battle first asks for it.
void RegisterMetaCellManager(IServiceLocator& locator) {
    locator.Register<Battle::IMetaCellManager>(std::function<std::shared_ptr<Battle::IMetaCellManager>()>(
        [&locator] { return std::make_shared<MetaCellManager>(locator.GetInstance<Meta::Managers::CellManager>()); }));
}

// The sandbox's service over the battle's factories and its player army.
void RegisterTestBattleService(IServiceLocator& locator) {
    // The arguments are looked up when the sandbox service is first requested. Several of them
    // belong to the battle's registrations, which run in a different step, so resolving them here
    // would come too early.
    locator.Register<TestBattleService>(std::function<std::shared_ptr<TestBattleService>()>([&locator] {
        return std::make_shared<TestBattleService>(
            locator.GetInstance<TestBattleArmyFactory>(), locator.GetInstance<Battle::UnitFactory>(),
            locator.GetInstance<Battle::UnitSquadFactory>(), locator.GetInstance<Battle::BattlefieldService>(),
            locator.GetInstance<Battle::Setup::ArmyFactory>());
    }));
}

void RegisterFormationServiceClient(IServiceLocator& locator) {
    locator.Register<FormationServiceClient>();
    // The hero points manager serves the placed hero; without it, none is placed.
    locator.TryRegister(Meta::Core::ServiceLocation::ServiceType::Of<IHeroInstanceSource>(),
                        [&locator]() -> std::shared_ptr<Meta::Core::ServiceLocation::IService> {
                            if (auto points = FindService<Gameplay::HeroPointsManager>(locator)) return points;
                            return std::make_shared<NoHeroInstance>();
                        });
}

void RegisterAnalyticsManager(IServiceLocator& locator) {
    // Hands over the process-wide manager that exists outside the locator, so events reported
    // through the meta and those reported directly end up in the same place.
    locator.Register<M::IAnalyticsManager>(std::shared_ptr<M::IAnalyticsManager>(AnalyticsManager::Instance()));
}

void RegisterConfigManager(IServiceLocator& locator) {
    // Read at the first request, never earlier: nothing may resolve it before the commit.
    locator.Register<Model::Configs::IConfigManager>(std::function<std::shared_ptr<Model::Configs::IConfigManager>()>(
        [] { return Globals::Instance().ConfigManager(); }));
}

// This is a row that depends on its position: it resolves the dummy while the table is running, so
// the DummyMailValidationService row has to stand above it in MailRows.
void RegisterMailCollection(IServiceLocator& locator) {
    // One dummy, resolved now, in all five slots.
    auto dummy = locator.GetInstance<DummyMailValidationService>();
    locator.Register<M::MailValidationCollection>(
        std::function<std::shared_ptr<M::MailValidationCollection>()>([dummy] {
            // The collection takes five validators; passing one pointer five times is enough
            // because the same dummy serves each slot. The lambda holds its own reference, which
            // keeps the dummy alive until the factory has run.
            return std::make_shared<M::MailValidationCollection>(dummy, dummy, dummy, dummy, dummy);
        }));
}

void RegisterMatchmakingClient(IServiceLocator& locator) {
    // The policy is worked out as the client is made, so a later first request takes in more of
    // the configuration. The game and clan clients below follow the same rule and each get a
    // policy of their own.
    locator.Register<Net::ServerRequestManager>(std::function<std::shared_ptr<Net::ServerRequestManager>()>(
        [] { return std::make_shared<Net::ServerRequestManager>(ClientAddressPolicy()); }));
}

// Of the three clients this is the one the save service needs first, so its policy can be built
// without the credentials row.
void RegisterGameClient(IServiceLocator& locator) {
    locator.Register<Net::GameServerRequestManager>(std::function<std::shared_ptr<Net::GameServerRequestManager>()>(
        [] { return std::make_shared<Net::GameServerRequestManager>(ClientAddressPolicy()); }));
}

void RegisterClanClient(IServiceLocator& locator) {
    locator.Register<Net::ClanServerRequestManager>(std::function<std::shared_ptr<Net::ClanServerRequestManager>()>(
        [] { return std::make_shared<Net::ClanServerRequestManager>(ClientAddressPolicy()); }));
}

// Each call makes a new inner battle bus but ties it to the one client bus. Battle subscribers are
// thereby bound to this registration, while the client's listeners stay subscribed across battles.
void RegisterBattleBus(IServiceLocator& locator) {
    // Battle events reach the battle's own bus, then the client bus.
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(
        std::make_shared<BattleServiceBusClient>(std::make_shared<Battle::BattleServiceBus>(), ServiceBus::Instance())));
}

void RegisterBattleService(IServiceLocator& locator) {
    // The one process-wide client, also as the flag target of the place-flag command; it
    // refills the player's army from the meta state and reaches the location manager and the
    // camera rig through its doors.
    locator.Register<BattleServiceClient>(BattleServiceClient::Instance());
    // The client is a process-wide object, so the interfaces lead to the same instance whichever
    // locator is being filled.
    locator.RegisterInterface<Battle::IBattleService, BattleServiceClient>();
    locator.RegisterInterface<Battle::IFlagPositionInput, BattleServiceClient>();
    // The arena flow's current opponent, which the arena start journals.
    locator.Register<IArenaOpponentSource>(std::shared_ptr<IArenaOpponentSource>(Managers::ArenaManager::Instance()));
    // The flow manager is made here and registered ready-made, next to the arena manager's shared
    // instance, which serves as the source of the current opponent.
    locator.Register<Arena::IArenaFlowManager>(std::make_shared<Managers::ArenaFlowManager>());
    locator.Register<PlayerStateArmyRefill>();
    locator.RegisterInterface<IBattleArmyRefill, PlayerStateArmyRefill>();
    // The switch is registered by its class and then mapped, as with the army refill above, so
    // that the battle client finds it through the interface and needs no knowledge of the location
    // manager.
    locator.Register<Startup::LocationSwitchFromManager>();
    locator.RegisterInterface<IBattleLocationSwitch, Startup::LocationSwitchFromManager>();
    locator.Register<IBattleCameraTargets>(std::make_shared<Startup::CameraTargetsFromController>());
    // Where leaving a battle's set-up goes, by its mode; the HUD's doors to the managers.
    locator.Register<IBattleReturn>(std::make_shared<BattleReturnScreens>());
    locator.Register<IBattleScreenSwitch>(std::make_shared<BattleSettingsScreenSwitch>());
    // The HUD's doors are one shared set of functions, not a service. Running this registration
    // again overwrites them, and those that capture the locator then point to the locator used
    // last. That locator must stay alive as long as the HUD can call them.
    auto& hud = BattleHudDoors::Current();
    // Returns null while no auto battle manager lives, so the HUD has to test the result before
    // using it.
    hud.AutoBattle = []() -> IAutoBattle* {
        return Managers::AutoBattleManager::HasInstance() ? Managers::AutoBattleManager::Instance() : nullptr;
    };
    // Assigns through the reference that the function returns, which makes the VIP window read its
    // ticket count from here. Without a manager the count is 0.
    UIWindowVip::TicketCountSource() = [] {
        return Managers::AutoBattleManager::HasInstance() ? Managers::AutoBattleManager::Instance()->TicketCount() : 0;
    };
    // The level service is looked up at the call, so installing the door does not create it. The
    // doors to the boss manager below are built the same way.
    hud.SetupCampaignArmies = [&locator] { locator.GetInstance<Managers::LevelServiceClient>()->SetupArmies(); };
    hud.SetupLastArenaContext = [] { Managers::ArenaManager::Instance()->SetupLastContext(); };
    // The home page's offer column reads the shop's placements.
    UISpecialOffersController::ServicePlacements() = [&locator] {
        std::vector<const Model::Configs::IConfig*> placements;
        // Copied one by one because the page expects a list of pointers to the base config type,
        // and a vector of one pointer type does not convert to a vector of another. The pointers
        // are borrowed: the placements must outlive the list that the page holds.
        for (const auto* placement : locator.GetInstance<Shop::OfferPlacementService>()->ActivePlacements()) {
            placements.push_back(placement);
        }
        return placements;
    };
    // The result popup's doors to the auto battle and the boss hunt.
    auto& result = BattleResultDoors::Current();
    result.OnBattleEnded = [](const Battle::BattleResult& battleResult) {
        // A battle that ends while no auto battle manager exists needs no follow-up, so the call
        // is skipped instead of creating one.
        if (Managers::AutoBattleManager::HasInstance()) Managers::AutoBattleManager::Instance()->OnBattleEnded(battleResult);
    };
    result.FinishBossBattle = [&locator] { return locator.GetInstance<Managers::BossManager>()->FinishBattle(); };
    // This getter and the setter after it work on one field of the boss manager, so the popup and
    // the boss mode cannot hold different answers to whether the ad replay has been used.
    result.IsBossAdReplayUsed = [&locator] { return locator.GetInstance<Managers::BossManager>()->AdReplayUsed; };
    result.SetBossAdReplayUsed = [&locator](bool used) { locator.GetInstance<Managers::BossManager>()->AdReplayUsed = used; };
    result.SetupBossForBattle = [&locator](bool fromAdReplay, bool skipExpireBehaviour) {
        locator.GetInstance<Managers::BossManager>()->SetupForBattle(fromAdReplay, skipExpireBehaviour);
    };
    result.IsBossSeasonAvailable = [&locator] {
        // Only the value Available counts as yes; any other availability state of the season means
        // no. The quest navigation compares in the same way.
        return locator.GetInstance<Boss::BossSeasonManager>()->SeasonAvailability() == Boss::BossSeasonAvailable::Available;
    };
}

void RegisterSystemsManagerUpdater(IServiceLocator& locator) {
    // The step driver skips its update once the start-up entry has closed the application.
    locator.Register<SystemsManagerUpdater>(std::function<std::shared_ptr<SystemsManagerUpdater>()>([] {
        auto updater = std::make_shared<SystemsManagerUpdater>();
        // The check is set before the updater is handed out, so its first step already respects
        // it.
        updater->SetApplicationClosedCheck([] {
            // Without an entry point the answer is false and the steps go on, so the updater also
            // works where a battle runs without the start-up entry.
            return Startup::EntryPoint::HasInstance() && Startup::EntryPoint::Instance()->IsGamePaused();
        });
        return updater;
    }));
}

template <class T>
void ViewFactory(IServiceLocator& locator) {
    // Serves the troop and boss view factories, which need just the template service. It is
    // resolved with the first request for the factory.
    locator.Register<T>(std::function<std::shared_ptr<T>()>(
        [&locator] { return std::make_shared<T>(locator.GetInstance<BundlesTemplateService>()); }));
}

// Heroes can wear skins, so their factory also takes the skin manager and does not fit the shared
// helper.
void RegisterHeroViewFactory(IServiceLocator& locator) {
    locator.Register<HeroViewFactory>(std::function<std::shared_ptr<HeroViewFactory>()>([&locator] {
        return std::make_shared<HeroViewFactory>(locator.GetInstance<BundlesTemplateService>(),
                                                 locator.GetInstance<Meta::Managers::HeroSkinManager>());
    }));
}

// The battle service ensures the points once a location is ready.
void RegisterHeroPointsManager(IServiceLocator& locator) {
    locator.Register<Gameplay::HeroPointsManager>();
    locator.RegisterInterface<IHeroPointsSource, Gameplay::HeroPointsManager>();
}

// The flag's tap reads the battle's world through it, and the battle service the flag's place.
// The sheep's row and the hex effect come from the hex settings asset.
void RegisterUnitHexArea(IServiceLocator& locator) {
    locator.Register<UnitHexAreaSystemClient>(std::function<std::shared_ptr<UnitHexAreaSystemClient>()>([] {
        // The settings asset is read when the battle first wants this client. RegisterServices
        // makes the asset types known before it runs its table, and the asset can be found only
        // after that.
        const auto settings = HexSettings::Instance();
        return std::make_shared<UnitHexAreaSystemClient>(settings->SummonResource(), settings->HexEffectTemplate());
    }));
}

void RegisterFlagPlacementWorld(IServiceLocator& locator) {
    // Three registrations, one object: the tap that sets the flag and the battle service that
    // reads its place have to see the same world.
    locator.Register<FlagPlacementWorld>();
    locator.RegisterInterface<IFlagPlacementWorld, FlagPlacementWorld>();
    locator.RegisterInterface<IPlayerFlagPositionSource, FlagPlacementWorld>();
}

// The client's own systems run in every step after the model's: the battle's list, then dust.
void WrapSystemsDelegate(IServiceLocator& locator) {
    using Delegate = Battle::SystemsManager::GetSystemsDelegate;
    // Replaces the battle's delegate by one that calls it and adds to its result. The battle's own
    // registration must already be in the locator, which RegisterGameplayServices ensures by
    // running it before the client's rows.
    locator.Wrap<Delegate>(std::function<std::shared_ptr<Delegate>()>([&locator] {
        // The unwrapped lookup is essential here: an ordinary request would return the wrapper
        // being built and never reach the battle's delegate.
        auto inner = locator.GetInstanceUnwrapped<Delegate>();
        // The inner delegate is captured by value, so the shared pointer keeps it alive as long as
        // the wrapper exists.
        return std::make_shared<Delegate>([inner, &locator] {
            // The list is a copy, so appending does not touch what the inner delegate holds and
            // repeated calls do not pile up: with ten systems from the battle, each call returns
            // eleven.
            auto systems = (*inner)();
            // Added at the end because the list order is the order of the step: the dust reads
            // what the other systems have just moved.
            systems.push_back(locator.GetInstance<UnitsBurstlessCrowdParticlesSystem>());
            return systems;
        });
    }));
}

// The battle asks for the season's boss through it; the mode controller is registered with
// the services, before the battle's rows run.
void RegisterBossManagerInterface(IServiceLocator& locator) {
    // Passes the request on to the client's BossManager, so the battle and the lobby's boss
    // screens work with the same object. The lookup waits until the battle asks.
    locator.Register<Battle::IBossManager>(std::function<std::shared_ptr<Battle::IBossManager>()>(
        [&locator] { return locator.GetInstance<Managers::BossManager>(); }));
}

void RegisterJobFactory(IServiceLocator& locator) {
    // What is registered is a function that makes jobs, not a job. The battle's kernel asks for it
    // by this type and thereby gets the client's frame-bound jobs without knowing the class.
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(FrameBoundParallelJob::Factory());
}

// Rows run strictly in table order on the calling thread. An exception from one row leaves the
// loop at once, so the rows above it stay registered and those below it do not run. The names in
// the rows play no part here.
void RunRows(const RegistrationTable& rows, IServiceLocator& locator) {
    for (const RegistrationRow& row : rows) row.Register(locator);
}

}  // namespace

// The loop itself is private to this source file; this method lets other code run a table of its
// own, or one of the tables below, on a locator of its choice.
void Dependencies::Run(const RegistrationTable& rows, IServiceLocator& locator) { RunRows(rows, locator); }

// The table is a local static, built at the first call and returned by reference from then on, so
// callers may keep the reference. The other table methods work the same way. Saving has a table of
// its own so that it can be registered without the large services table.
const RegistrationTable& Dependencies::SaveServiceRows() {
    static const RegistrationTable rows{
        {"SaveService", &RegisterSaveServiceEntry},
        {"JournalContainer", &ByType<JournalContainer>},
        {"JournalSaveService", &ByType<JournalSaveService>},
    };
    return rows;
}

// These clients are kept apart from the services because other services take them as constructor
// arguments. The table may be run before or after ServicesRows, since those arguments are looked
// up on request, but it must have run before the first such service is used.
const RegistrationTable& Dependencies::ServerServicesRows() {
    static const RegistrationTable rows{
        {"ServerRequestManager", &RegisterMatchmakingClient},
        {"ServerRequestSynchronizationContext", &ByType<Net::ServerRequestSynchronizationContext>},
        {"GameServerRequestManager", &RegisterGameClient},
        {"ClanServerRequestManager", &RegisterClanClient},
    };
    return rows;
}

// A row's place matters in a few spots. The client's reward manager is wrapped after RegisterMeta,
// which brings the manager it wraps. The mappings onto classes of this table stand below the row
// of their class. The mail, roulette, battle pass, race and offer click rows each run a further
// table at that point. Rows that leave a factory can name services from anywhere in the table, as
// the nickname manager does with the region manager.
const RegistrationTable& Dependencies::ServicesRows() {
    // The dummy classes fill interfaces that the meta asks for, and each is registered by class
    // and then mapped. Removing one of these pairs does not fail here but at the moment the meta
    // first requests the interface.
    static const RegistrationTable rows{
        {"ConfigPathStorage", &ByType<ConfigPathStorage>},
        {"AuthRequestManager", &ByType<Net::AuthRequestManager>},
        {"AuthManager", &RegisterAuthManager},
        {"BackgroundGPLinkTaskService", &ByType<BackgroundGPLinkTaskService>},
        {"BackgroundGameCenterLinkTaskService", &ByType<BackgroundGameCenterLinkTaskService>},
        {"ServicesCachePrewarmer", &ByType<ServicesCachePrewarmer>},
        {"AuthHandshakeRequestManager", &ByType<Net::AuthHandshakeRequestManager>},
        {"AuthHandshakeManager", &RegisterAuthHandshakeManager},
        {"GameServicesManager", &ByType<GameServicesManager>},
        {"GameCenterManager", &ByType<GameCenterManager>},
        {"ICameraSettings", &RegisterCameraSettings},
        {"ZoomService", &ByType<ZoomService>},
        {"ShaderGTimeUpdater", &ByType<ShaderGTimeUpdater>},
        {"UIArmyCellManager", &ByType<UIArmyCellManager>},
        {"TransactionService", &ByType<Shop::TransactionService>},
        {"PlayerDataProvider", &RegisterPlayerDataProvider},
        {"OfferPlacementService", &ByType<Shop::OfferPlacementService>},
        {"IActiveOfferPlacements", &Mapping<IActiveOfferPlacements, Shop::OfferPlacementService>},
        {"BattlePassPlacementService", &ByType<Arena::BattlePassPlacementService>},
        {"BossManager", &ByType<Managers::BossManager>},
        {"BossSeasonManager", &ByType<Boss::BossSeasonManager>},
        {"BossSeasonProgressManager", &ByType<Boss::BossSeasonProgressManager>},
        {"BossSeasonConfigManager", &ByType<Boss::BossSeasonConfigManager>},
        {"BossLeaderBoardManager", &ByType<Boss::BossLeaderBoardManager>},
        {"BossStartBattleManager", &ByType<Boss::BossStartBattleManager>},
        {"BossFinishBattleManager", &ByType<Boss::BossFinishBattleManager>},
        {"UserInfoManager", &ByType<Boss::UserInfoManager>},
        // Not in the step's list: the clan chat's names and avatars come through it.
        {"IUserInfoSource", &Mapping<Net::IUserInfoSource, Boss::UserInfoManager>},
        // Not in the step's list either: the battle HUD's boss and library starts.
        {"IBossBattleStarter", &RegisterBattleHudStarters},
        // And the developer tools' stall button.
        {"IAnrSimulator", &RegisterAnrSimulator},
        {"ClanManager", &ByType<ClanManager>},
        {"ClanMyClanService", &ByType<ClanMyClanService>},
        {"ClanInfoService", &ByType<ClanInfoService>},
        {"ClanMatchingService", &ByType<ClanMatchingService>},
        {"ClanCreateService", &ByType<ClanCreateService>},
        {"ClanJoinService", &ByType<ClanJoinService>},
        {"ClanLeaveService", &ByType<ClanLeaveService>},
        {"ChatListeningService", &RegisterChatListeningService},
        {"ClanChatHistoryService", &ByType<ClanChatHistoryService>},
        {"ClanChatMessageService", &ByType<ClanChatMessageService>},
        {"ClanMembersService", &ByType<ClanMembersService>},
        {"ClanManageService", &ByType<ClanManageService>},
        {"ClanSearchService", &ByType<ClanSearchService>},
        {"ClanChestPointsService", &ByType<ClanChestPointsService>},
        {"ClanChestService", &ByType<ClanChestService>},
        {"PvpNicknameManager", &RegisterPvpNicknameManager},
        {"PvpRoomManager", &RegisterPvpRoomManager},
        {"PvpPlayerManager", &RegisterPvpPlayerManager},
        {"PvpGlobalLeaderboardManager", &RegisterPvpGlobalLeaderboardManager},
        {"PvpOpponentsManager", &ArenaClient<Arena::PvpOpponentsManager>},
        {"PvpRegionManager", &ByType<Arena::PvpRegionManager>},
        {"PvpMatchmakingManager", &RegisterPvpMatchmakingManager},
        {"PvpSeasonManager", &RegisterPvpSeasonManager},
        {"PvpLeagueWatcher", &RegisterPvpLeagueWatcher},
        {"PvpLimitManager", &ArenaClient<Arena::PvpLimitManager>},
        {"PvpLastSeasonLeaderboardManager", &RegisterPvpLastSeasonLeaderboardManager},
        {"AuthInfoManager", &ByType<Net::AuthInfoManager>},
        {"AuthFlagsService", &ByType<AuthFlagsService>},
        {"CommunityServiceClient", &ByType<CommunityServiceClient>},
        {"PvpVengeanceService", &ArenaClient<Arena::PvpVengeanceService>},
        {"PvpArenaDefenceRequestManager", &ArenaClient<Arena::PvpArenaDefenceRequestManager>},
        {"VengeanceArenaReminderSourceService", &ByType<Arena::VengeanceArenaReminderSourceService>},
        {"AudioManager", &ByType<AudioManager>},
        {"AudioHeroesShowcaseManager", &ByType<AudioHeroesShowcaseManager>},
        {"AssetDeliveryService", &RegisterAssetDelivery},
        {"BundlesTemplateService", &ByType<BundlesTemplateService>},
        {"BundlesSpriteService", &ByType<BundlesSpriteService>},
        {"AvatarCollection", &RegisterAvatarCollection},
        {"CellVisualizer", &ByType<CellVisualizer>},
        {"HeroPointsVisibilityController", &ByType<HeroPointsVisibilityController>},
        {"HealthBarManager", &ByType<HealthBarManager>},
        {"VfxService", &ByType<VfxService>},
        {"SfxService", &ByType<SfxService>},
        {"TutorialServiceClient", &RegisterTutorialServiceClient},
        {"WidgetsService", &RegisterWidgets},
        {"OfferPopupAutoOpenService", &ByType<OfferPopupAutoOpenService>},
        {"PopupAutoOpenService", &ByType<PopupAutoOpenService>},
        {"LocalNotificationService", &ByType<LocalNotificationService>},
        {"TroopViewFactory", &ViewFactory<TroopViewFactory>},
        {"HeroViewFactory", &RegisterHeroViewFactory},
        {"BossViewFactory", &ViewFactory<BossViewFactory>},
        {"ReplayService", &ByType<ReplayService>},
        {"TestBattleArmyFactory", &ByType<TestBattleArmyFactory>},
        {"TestBattleService", &RegisterTestBattleService},
        {"FormationServiceClient", &RegisterFormationServiceClient},
        {"PromoCodesServiceClient", &ByType<PromoCodesServiceClient>},
        {"BattleReportService", &ByType<BattleReportService>},
        {"LocationManager", &RegisterLocationManager},
        {"LobbySkinService", &ByType<LobbySkinService>},
        {"TempleFuseService", &ByType<TempleFuseService>},
        {"VirtualKeyboardService", &ByType<VirtualKeyboardService>},
        {"ChatArgumentService", &ByType<ChatArgumentService>},
        {"RewardManagerClient", &ByType<Managers::RewardManagerClient>},
        {"NewDayManagerClient", &ByType<NewDayManagerClient>},
        {"PlayerWalletManagerClient", &ByType<Shop::PlayerWalletManagerClient>},
        {"IServerTimeManager", &RegisterServerTime},
        {"BattleAutoTestRunner", &ByType<BattleAutoTestRunner>},
        {"AdsForChestsManager", &ByType<AdsForChestsManager>},
        {"ArmyPowerCalculatorClient", &RegisterArmyPowerCalculatorClient},
        {"MailServiceClient", &ByType<MailServiceClient>},
        {"UIOfferTroops2WrapperService", &ByType<UIOfferTroops2WrapperService>},
        {"Meta::Dependencies::RegisterMeta", &RegisterMeta},
        {"ISaveDataProvider", &Mapping<M::SaveData::ISaveDataProvider, SaveService>},
        {"ChampaignChestManagerClient", &ByType<ChampaignChestManagerClient>},
        {"PassiveRewardManagerClient", &ByType<PassiveRewardManagerClient>},
        {"OfferServiceClient", &ByType<Shop::OfferServiceClient>},
        {"OfferServiceScheduleClient", &ByType<Shop::OfferServiceScheduleClient>},
        {"OneTimeOfferServiceClient", &RegisterOneTimeOfferServiceClient},
        {"VipServiceClient", &ByType<VipServiceClient>},
        {"LocationSkinServiceClient", &RegisterLocationSkinServiceClient},
        {"LevelServiceClient", &ByType<Managers::LevelServiceClient>},
        {"MissionsManager2Client", &ByType<HeadHunt::MissionsManager2Client>},
        {"IMissionsManager2Client", &Mapping<IMissionsManager2Client, HeadHunt::MissionsManager2Client>},
        {"MetaUIEventsListener", &ByType<MetaUIEventsListener>},
        {"OfferFlagPromoService", &ByType<Shop::OfferFlagPromoService>},
        {"BattleQuestCriteriaManager", &ByType<BattleQuestCriteriaManager>},
        {"ICriteriaUIHelper", &RegisterCriteriaUIHelper},
        {"BufferedBusPublisher", &ByType<BufferedBusPublisher>},
        {"IBusPublisher", &Mapping<Meta::Core::Bus::IBusPublisher, BufferedBusPublisher>},
        {"ClientCommandTimeManager", &ByType<ClientCommandTimeManager>},
        {"ICommandTimeManager", &Mapping<M::ICommandTimeManager, ClientCommandTimeManager>},
        {"EngineLogger", &ByType<EngineLogger>},
        {"ILogger", &Mapping<M::ILogger, EngineLogger>},
        {"IPlayerWalletManager", &RegisterWallet},
        {"IRewardManager", &RegisterRewardManager},
        {"IAnalyticsManager", &RegisterAnalyticsManager},
        {"CampaignOptimizationReporter", &ByType<CampaignOptimizationReporter>},
        {"DummyQuestPointWatcher", &ByType<DummyQuestPointWatcher>},
        {"IQuestPointWatcher", &Mapping<M::IQuestPointWatcher, DummyQuestPointWatcher>},
        {"DummyJWTokenValidator", &ByType<DummyJWTokenValidator>},
        {"IJWTokenValidator", &Mapping<M::IJWTokenValidator, DummyJWTokenValidator>},
        {"DummySignatureValidator", &ByType<DummySignatureValidator>},
        {"ISignatureValidator", &Mapping<M::ISignatureValidator, DummySignatureValidator>},
        {"DummyPvpExtraBattles", &ByType<DummyPvpExtraBattles>},
        {"IPvpExtraBattles", &Mapping<M::IPvpExtraBattles, DummyPvpExtraBattles>},
        {"DummyPromoCodesConsumeService", &ByType<DummyPromoCodesConsumeService>},
        {"IPromoCodesConsumeService", &Mapping<M::IPromoCodesConsumeService, DummyPromoCodesConsumeService>},
        {"DummyArenaBattleRunner", &ByType<DummyArenaBattleRunner>},
        {"IArenaBattleRunner", &Mapping<M::IArenaBattleRunner, DummyArenaBattleRunner>},
        {"DummyPvpFormationValidator", &ByType<DummyPvpFormationValidator>},
        {"IPvpEnemyFormationValidator", &Mapping<M::IPvpEnemyFormationValidator, DummyPvpFormationValidator>},
        {"DummyOfferScheduleValidator", &ByType<DummyOfferScheduleValidator>},
        {"IOfferScheduleValidator", &Mapping<M::IOfferScheduleValidator, DummyOfferScheduleValidator>},
        // Not in the step's list: without it the first offer payout on the device finds no validator.
        {"DummyOfferPurchaseValidator", &ByType<DummyOfferPurchaseValidator>},
        {"IOfferPurchaseValidator", &Mapping<M::IOfferPurchaseValidator, DummyOfferPurchaseValidator>},
        {"LibraryBattleService", &ByType<Managers::LibraryBattleService>},
        {"CommandReplayService", &ByType<CommandReplayService>},
        {"MailClientWrapperService", &ByType<MailClientWrapperService>},
        {"GoogleCmpService", &ByType<GoogleCmpService>},
        {"RateManager", &RegisterRateManager},
        {"IRateManager", &Mapping<IRateManager, RateManager>},
        {"ClientCommandProcessor", &ByType<ClientCommandProcessor>},
        {"IClientCommandProcessor", &Mapping<IClientCommandProcessor, ClientCommandProcessor>},
        {"ServerConfigRewardsRequester", &ByType<ServerConfigs::ServerConfigRewardsRequester>},
        {"AnalyticsStatDataEnhancerService", &ByType<AnalyticsStatDataEnhancerService>},
        {"RegisterMail", &Dependencies::RegisterMail},
        {"RegisterRoulette", &Dependencies::RegisterRoulette},
        {"RegisterBattlePass", &Dependencies::RegisterBattlePass},
        {"RegisterRace", &Dependencies::RegisterRace},
        {"IConfigManager", &RegisterConfigManager},
        {"MetaOfferUIClickDependencies::Register", &MetaOfferUIClickDependencies::Register},
        {"IBossModeManager", &Mapping<Boss::IBossModeManager, Managers::BossManager>},
        // Not in the step's list: the battle's grid reads the player's open cells through it.
        {"IMetaCellManager", &RegisterMetaCellManager},
    };
    return rows;
}

// The dummy validator must stay in front of MailValidationCollection, because that row resolves it
// immediately. The remaining rows may be moved, as long as each mapping stays with its class.
const RegistrationTable& Dependencies::MailRows() {
    static const RegistrationTable rows{
        {"DummyMailValidationService", &ByType<DummyMailValidationService>},
        {"IMailValidationService", &Mapping<M::IMailValidationService, DummyMailValidationService>},
        {"MailValidationCollection", &RegisterMailCollection},
        // The mail's letter shares reach the clan chat through this interface.
        {"ClanChatMailShareService", &ByType<ClanChatMailShareService>},
        {"IClanChatMailShareService", &Mapping<Net::IClanChatMailShareService, ClanChatMailShareService>},
    };
    return rows;
}

// Keeps the roulette's client, its schedule and its validator together. The quest navigation finds
// RouletteServiceClient through this table and treats the roulette as locked when it has not been
// run.
const RegistrationTable& Dependencies::RouletteRows() {
    static const RegistrationTable rows{
        {"RouletteServiceClient", &ByType<RouletteServiceClient>},
        {"RouletteServiceScheduleClient", &ByType<RouletteServiceScheduleClient>},
        {"DummyRouletteValidator", &ByType<DummyRouletteValidator>},
        {"IRouletteValidator", &Mapping<M::IRouletteValidator, DummyRouletteValidator>},
    };
    return rows;
}

// The normal pass and the arena pass are separate services with separate rows; of the two, the
// arena pass has a validator interface that is filled here.
const RegistrationTable& Dependencies::BattlePassRows() {
    static const RegistrationTable rows{
        {"BattlePassServiceClient", &ByType<Arena::BattlePassServiceClient>},
        {"BattlePassArenaServiceClient", &ByType<Arena::BattlePassArenaServiceClient>},
        {"DummyBattlePassArenaValidator", &ByType<DummyBattlePassArenaValidator>},
        {"IBattlePassArenaValidator", &Mapping<M::IBattlePassArenaValidator, DummyBattlePassArenaValidator>},
    };
    return rows;
}

// Each of the three dummies is followed by the interface it fills. The notification source comes
// after the race clients it reads, so the table can be read from top to bottom.
const RegistrationTable& Dependencies::RaceRows() {
    static const RegistrationTable rows{
        {"RaceServiceScheduleClient", &ByType<Races::RaceServiceScheduleClient>},
        {"RaceServiceClient", &ByType<Races::RaceServiceClient>},
        {"RaceLeaderboardServiceClient", &ByType<Races::RaceLeaderboardServiceClient>},
        {"DummyRaceValidator", &ByType<DummyRaceValidator>},
        {"IRaceValidator", &Mapping<M::IRaceValidator, DummyRaceValidator>},
        {"DummyRacePointsValidator", &ByType<DummyRacePointsValidator>},
        {"IRacePointsValidator", &Mapping<M::IRacePointsValidator, DummyRacePointsValidator>},
        {"DummyRacePointWatcher", &ByType<DummyRacePointWatcher>},
        {"IRacePointWatcher", &Mapping<M::IRacePointWatcher, DummyRacePointWatcher>},
        // Not in the step's list: what the race banners read of the race clients.
        {"RaceNotificationSource", &ByType<Races::RaceNotificationSource>},
        {"IRaceNotificationSource", &Mapping<IRaceNotificationSource, Races::RaceNotificationSource>},
    };
    return rows;
}

// Meant to run after the battle's own registration, on the same locator. Some rows put client
// versions behind battle interfaces, such as animation and movement; the row for
// GetSystemsDelegate wraps an existing registration and depends on that order. The boss manager is
// looked up on request and comes from ServicesRows, so that table must have run before a boss
// battle asks for it.
const RegistrationTable& Dependencies::BattleServicesClientRows() {
    static const RegistrationTable rows{
        {"IBattleConfigManagerDataProvider", &RegisterBattleConfigManager},
        {"IBattleServiceBus", &RegisterBattleBus},
        {"IBattleService", &RegisterBattleService},
        {"SystemsManagerUpdater", &RegisterSystemsManagerUpdater},
        {"IBossManager", &RegisterBossManagerInterface},
        {"IBattleReportService", &RegisterBattleReport},
        {"RangeAttackServiceClient", &ByType<RangeAttackServiceClient>},
        {"DarknessRangeAttackServiceClient", &ByType<DarknessRangeAttackServiceClient>},
        {"FireGolemServiceClient", &ByType<FireGolemServiceClient>},
        {"UnitExtraGoldAreaSystemClient", &ByType<UnitExtraGoldAreaSystemClient>},
        {"UnitHexAreaSystemClient", &RegisterUnitHexArea},
        {"WaterPuddlesSystemClient", &ByType<WaterPuddlesSystemClient>},
        {"StormCloudAoeSystemClient", &ByType<StormCloudAoeSystemClient>},
        {"PullClawsSystemClient", &ByType<PullClawsSystemClient>},
        {"UndeadAoeAttackServiceClient", &ByType<UndeadAoeAttackServiceClient>},
        {"IParallelJob::ParallelJobFactory", &RegisterJobFactory},
        {"UnitsBurstlessCrowdParticlesSystem", &ByType<UnitsBurstlessCrowdParticlesSystem>},
        {"SystemsManager::GetSystemsDelegate", &WrapSystemsDelegate},
        {"ViewService", &RegisterViewService},
        {"AnimationServiceClient", &ByType<AnimationServiceClient>},
        {"IAnimationService", &Mapping<Battle::IAnimationService, AnimationServiceClient>},
        {"EngineMoveFacade", &ByType<EngineMoveFacade>},
        {"IMoveService", &Mapping<Battle::IMoveService, EngineMoveFacade>},
        {"EffectViewService", &ByType<EffectViewService>},
        {"DummyBossBattleFinisher", &ByType<DummyBossBattleFinisher>},
        {"IBossBattleFinisher", &Mapping<M::IBossBattleFinisher, DummyBossBattleFinisher>},
        {"Gameplay::HeroPointsManager", &RegisterHeroPointsManager},
        // Not in the step's list: the flag's tap and the battle service's flag door.
        {"FlagPlacementWorld", &RegisterFlagPlacementWorld},
        // Not in the step's list: the battle record a mode's context is built on (an arena fight).
        {"IBattleInfoBuilder",
         [](IServiceLocator& locator) { locator.Register<IBattleInfoBuilder>(std::make_shared<BattleInfoBuilder>()); }},
    };
    return rows;
}

// A lobby widget of the placement opens its popup with the placement.
template <class TRow, class TPopup, class TSetup>
void LobbyOfferClick(IServiceLocator& locator) {
    // The row type is the key under which the click finds its action, while the other two
    // parameters say what opens. TSetup must have a constructor that takes a pointer to the row.
    // Placements that open a window or a scene have functions of their own above.
    locator.Register<Meta::Utils::MetaUIClickAction<TRow>>(
        std::make_shared<Meta::Utils::MetaUIClickAction<TRow>>([](const TRow& placement) {
            // The popup's setup keeps to the given placement by address, so the config that owns
            // it must not be released while the popup is open.
            UIManager::Instance()->ActivatePopup<TPopup>(std::make_shared<TSetup>(&placement));
        }));
}

// One row per placement config type that can be clicked in the lobby. To make a further placement
// clickable, add a row with its type here: LobbyOfferClick is enough if it opens a popup, while a
// window or a scene needs its own function.
const RegistrationTable& MetaOfferUIClickDependencies::Rows() {
    static const RegistrationTable rows{
        {"PlacementLobbyOfferHeroGiftConfig", &RegisterHeroGiftClick},
        {"PlacementOfferLobbyCurrencyConfig",
         &LobbyOfferClick<Model::Configs::PlacementOfferLobbyCurrencyConfig, UIPopupOfferLobbyCurrency,
                          UISetupPopupOfferLobbyCurrency>},
        {"PlacementOfferLobbyHeroConfig", &RegisterLobbyHeroClick},
        {"PlacementOfferLobbySelectableHeroConfig",
         &LobbyOfferClick<Model::Configs::PlacementOfferLobbySelectableHeroConfig, UIPopupOfferLobbyHeroSelection,
                          UISetupPopupOfferLobbyHeroSelection>},
        {"PlacementOfferLobbyTroopsConfig", &RegisterLobbyTroopsClick},
        {"PlacementOfferPremiumCampaignConfig", &RegisterPremiumCampaignClick},
    };
    return rows;
}

// Has the shape of a row function, which is how ServicesRows runs this whole table as one of its
// rows.
void MetaOfferUIClickDependencies::Register(IServiceLocator& locator) { RunRows(Rows(), locator); }

void MetaCommandsWrapper::Wrap(IServiceLocator&) {}

// Each step takes the locator as an argument, so a separate locator can be filled without touching
// the process-wide one.
void Dependencies::RegisterSaveService(IServiceLocator& locator) { RunRows(SaveServiceRows(), locator); }
void Dependencies::RegisterServerServices(IServiceLocator& locator) { RunRows(ServerServicesRows(), locator); }
void Dependencies::RegisterServices(IServiceLocator& locator) {
    // The settings assets the services read are known before any of them is made.
    RegisterAssetTypes();
    // The asset types come first because a service made from this table may load its settings
    // asset at once, and an unknown type could not be loaded.
    RunRows(ServicesRows(), locator);
}
// This and the next three methods are entered in ServicesRows by address. Calling them again after
// RegisterServices on the same locator would run their rows a second time.
void Dependencies::RegisterMail(IServiceLocator& locator) { RunRows(MailRows(), locator); }
void Dependencies::RegisterRoulette(IServiceLocator& locator) { RunRows(RouletteRows(), locator); }
void Dependencies::RegisterBattlePass(IServiceLocator& locator) { RunRows(BattlePassRows(), locator); }
void Dependencies::RegisterRace(IServiceLocator& locator) { RunRows(RaceRows(), locator); }
// Adds the client's part alone. It relies on the battle's services being there already, so
// RegisterGameplayServices is the usual way in.
void Dependencies::RegisterBattleServicesClient(IServiceLocator& locator) {
    RunRows(BattleServicesClientRows(), locator);
}

// Takes the concrete locator core, which the battle's registration functions are called with, and
// passes it on as the plain interface to the client's rows.
void Dependencies::RegisterGameplayServices(ServiceLocatorCore& locator) {
    // The battle registers first. The client's rows then map its interfaces to the client's
    // classes and wrap its systems delegate, and the wrap needs the inner delegate to be there.
    Battle::Dependencies::Register(locator);
    Battle::Dependencies::RegisterSharedDataRegistries(locator);
    RegisterBattleServicesClient(locator);
    // The battle reports' time ranges read the host's wall clock.
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
}

// The versions without an argument fill the process-wide locator. It suits the factories and doors
// that hold their locator by reference, because it is not a local object that could go out of
// scope before they are called.
void Dependencies::RegisterSaveService() { RegisterSaveService(ServiceLocator::Instance()); }
void Dependencies::RegisterServerServices() { RegisterServerServices(ServiceLocator::Instance()); }
void Dependencies::RegisterServices() { RegisterServices(ServiceLocator::Instance()); }
// Run this after RegisterServices when the full client is started: battle rows such as
// IBossManager look for services from that table as soon as a battle asks for them.
void Dependencies::RegisterGameplayServices() { RegisterGameplayServices(ServiceLocator::Instance()); }

}  // namespace Client::Entry
