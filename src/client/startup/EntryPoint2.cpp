/*
 * Builds the lobby's services and drives them every frame. OnCreate runs the manager steps once,
 * in list order, then turns the updatable types into two callback lists, which Update and
 * LateUpdate walk through the same guarded runner. Start schedules the game-loaded event and sets
 * up the battle prewarm. The shared state is the global service locator together with a few global
 * slots, such as those for audio and banner checks, which are filled on the way up. OnDestroy
 * empties slots first and tears the locator down last.
 */
#include "client/features/lobby/ChampaignChestManagerClient.h"
#include "client/startup/LobbyArrowPool.h"
#include "client/features/lobby/PassiveRewardManagerClient.h"
#include "client/features/lobby/VipServiceClient.h"
#include "client/features/quests/BattleQuestCriteriaManager.h"
#include "client/startup/OfferPopupAutoOpenService.h"
#include "client/startup/PopupAutoOpenService.h"
#include "client/startup/ServicesCachePrewarmer.h"
#include "client/startup/EntryPoint2.h"
#include "battle/setup/BattleTalentsService.h"
#include "client/startup/managers/BannerChecks.h"
#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/GachaManagerBuyCard.h"

#include <memory>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/EffectService.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/runtime/UnitHexAreaSystemClient.h"
#include "client/battle/runtime/UnitExtraGoldAreaSystemClient.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/battle/service/ReplayService.h"
#include "client/battle/views/EffectViewService.h"
#include "client/battle/views/ShaderGTimeUpdater.h"
#include "client/battle/views/SpecialSystemClients.h"
#include "client/core/CentralizedTimerService.h"
#include "client/startup/modes/ArenaManager.h"
#include "client/startup/modes/AutoBattleManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IAudioVolume.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/core/events/BusEvents.h"
#include "client/features/analytics/CampaignOptimizationReporter.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpLeagueWatcher.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/features/audio/AudioHeroesShowcaseManager.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/SfxService.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/features/player/MetaUIEventsListener.h"
#include "client/features/player/NewDayManagerClient.h"
#include "client/features/player/ProfileManagerClient.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/reminders/ModesRemindersManagerClient.h"
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/LobbyPrewarm.h"
#include "client/core/FramePrewarm.h"
#include "client/ui/framework/BackButtonHandler.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "client/ui/shop/services/OfferServiceClient.h"
#include "client/ui/shop/services/OneTimeOfferServiceClient.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/LevelService.h"
#include "platform/resources/ResourceTypes.h"
#include "client/core/MetricsWrapper.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::IServiceLocator;

// Gives every service type the same plain function signature, so a table row can hold it as a
// pointer. The concrete type is lost in the return value, which is why AddCallbacks has to cast
// back to the update interface at run time.
template <class T>
std::shared_ptr<IService> Resolve(IServiceLocator& locator) {
    return locator.GetInstance<T>();
}

// The settings' volume changes reach the lobby's audio manager while it lives.
class AudioManagerVolume final : public IAudioVolume {
public:
    // The reference is weak because the adapter sits in a global slot: a strong one would keep the
    // audio manager alive for as long as the slot is filled. A volume change that arrives after
    // the manager is gone does nothing.
    explicit AudioManagerVolume(std::weak_ptr<AudioManager> audio) : audio_(std::move(audio)) {}
    void RefreshVolume() override {
        if (auto audio = audio_.lock()) audio->RefreshVolume();
    }

private:
    std::weak_ptr<AudioManager> audio_;
};

// Features below the audio one play their clips through the lobby's audio manager.
class AudioManagerSfx final : public ISfxClipPlayer {
public:
    explicit AudioManagerSfx(std::weak_ptr<AudioManager> audio) : audio_(std::move(audio)) {}
    void PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay) override {
        // The lock holds the manager for the length of the call. With no manager left the clip is
        // dropped, not queued for a later one.
        if (auto audio = audio_.lock()) audio->PlaySFX(clip, delay);
    }

private:
    std::weak_ptr<AudioManager> audio_;
};

// Stands in for the plain resolver in the AudioManager row, because resolving this service must
// also fill three global slots. They are therefore filled when SetUpdates reaches that row, after
// the manager steps have run, so a step must not count on them. The first two slots get weak
// adapters, while the showcase manager is handed over directly.
std::shared_ptr<IService> ResolveAudioManager(IServiceLocator& locator) {
    auto audio = locator.GetInstance<AudioManager>();
    IAudioVolume::Install(std::make_shared<AudioManagerVolume>(audio));
    ISfxClipPlayer::Install(std::make_shared<AudioManagerSfx>(audio));
    IHeroShowcaseAudio::Install(locator.GetInstance<AudioHeroesShowcaseManager>());
    return audio;
}

// For services that only need to be asked for. The result is dropped here, so after the call the
// service lives only as long as the locator or some other owner keeps it.
template <class T>
void Touch(IServiceLocator& locator) {
    locator.GetInstance<T>();
}

// The default way to show an error popup, replaceable through SetShowErrorPopup. Captions and
// description arrive as localisation keys and are translated here, so callers must pass keys and
// not finished text. The button is gold in every case; the popup's own ButtonStyle is not read.
void DefaultShowErrorPopup(const EntryPoint2::ErrorPopup& popup) {
    auto setup = std::make_shared<UISetupPopupMessage>();
    setup->WindowCaption = EntryPoint::Translate(popup.CaptionKey);
    setup->WindowDescription = EntryPoint::Translate(popup.DescriptionKey);
    setup->ButtonOkCaption = EntryPoint::Translate(popup.OkCaptionKey);
    setup->ButtonOkStyle = UIButtonStyle::Gold;
    setup->ButtonOkCallback = popup.OkAction;
    setup->DisableNoClose = popup.DisableNoClose;
    UIManager::Instance()->ActivatePopup<UIPopupMessage>(setup);
}

// Resolves each type once and appends one callback per service, in the order of the types. The try
// block is inside the loop, so a type that throws or has the wrong interface is logged and left
// out while the rest still get their updates. For example, with three types where the second
// throws, the list grows by two and the third follows the first.
template <class TInterface>
void AddCallbacks(IServiceLocator& locator, const std::vector<EntryPoint2::UpdatableType>& types,
                  std::string_view interfaceName, void (TInterface::*call)(),
                  std::vector<EntryPoint2::UpdateCallback>& callbacks) {
    auto engine = Platform::Engine::Current();
    for (const auto& type : types) {
        try {
            // A resolver that returns null and a service that lacks the interface both end as a
            // null cast, so both produce the same "is not" message in the log.
            auto service = std::dynamic_pointer_cast<TInterface>(type.Resolve(locator));
            if (!service) {
                engine->LogError(Ember::Format("Type {0} is not {1}", type.Name, interfaceName));
                continue;
            }
            // The callback captures the service by shared pointer, which keeps it alive until the
            // list is cleared or the component is destroyed. The call through the member pointer
            // is still virtual, so the service's own override runs.
            callbacks.emplace_back([service, call] { ((*service).*call)(); });
        } catch (...) {
            engine->LogError(Ember::Format("SetUpdates exception: {0}", Ember::ExceptionText(std::current_exception())));
        }
    }
}

}  // namespace

// The row order is the order in which the services update within a frame, so moving a row changes
// which service sees another's work from the same frame. The name is used only in the log message
// for a wrong interface.
const std::vector<EntryPoint2::UpdatableType>& EntryPoint2::UpdatableTypes() {
    static const std::vector<UpdatableType> types{
        {"ChampaignChestManagerClient", &Resolve<ChampaignChestManagerClient>},
        {"ZoomService", &Resolve<ZoomService>},
        {"PassiveRewardManagerClient", &Resolve<PassiveRewardManagerClient>},
        {"ShaderGTimeUpdater", &Resolve<ShaderGTimeUpdater>},
        {"TransactionService", &Resolve<Shop::TransactionService>},
        {"SystemsManagerUpdater", &Resolve<SystemsManagerUpdater>},
        {"SaveService", &Resolve<SaveService>},
        {"AudioManager", &ResolveAudioManager},
        {"TutorialServiceClient", &Resolve<TutorialServiceClient>},
        {"BackgroundGPLinkTaskService", &Resolve<BackgroundGPLinkTaskService>},
        {"NewDayManagerClient", &Resolve<NewDayManagerClient>},
        {"OneTimeOfferServiceClient", &Resolve<Shop::OneTimeOfferServiceClient>},
    };
    return types;
}

// SystemsManagerUpdater is listed here as well as among the normal updates, so it has to implement
// both interfaces. It gets one call in each phase, through a different method.
const std::vector<EntryPoint2::UpdatableType>& EntryPoint2::LateUpdatableTypes() {
    static const std::vector<UpdatableType> types{
        {"SystemsManagerUpdater", &Resolve<SystemsManagerUpdater>},
        {"VfxService", &Resolve<VfxService>},
        {"BattleQuestCriteriaManager", &Resolve<BattleQuestCriteriaManager>},
    };
    return types;
}

// The row order is the start order, and a row that throws keeps all later rows from running, so a
// step must come after whatever it depends on. Rows with Touch only resolve the service; a service
// that also needs an explicit Initialize or InitializeSystem call has its own lambda.
const std::vector<EntryPoint2::ManagerStep>& EntryPoint2::ManagerSteps() {
    static const std::vector<ManagerStep> steps{
        {"LifetimePool2",
         [](IServiceLocator&) {
             // A missing pool object skips only its initialisation; the arrow pool is installed
             // either way.
             if (auto* pool = LifetimePool2::Instance()) pool->Initialize();
             // The lobby scenery's arrows come from these pools too.
             ILobbyArrowPool::Install(std::make_shared<LobbyArrowPool>());
         }},
        {"UIManager", [](IServiceLocator&) { UIManager::Instance()->Initialize(); }},
        {"GameStateController", [](IServiceLocator&) { GameStateController::Instance().Initialize(); }},
        {"ArenaManager", [](IServiceLocator& locator) { Managers::ArenaManager::Instance()->Initialize(locator); }},
        {"ModesRemindersManagerClient",
         [](IServiceLocator& locator) {
             // A null instance skips this step quietly. Without the check it would be
             // dereferenced, which the catch in InitializeManagers could not be relied on to
             // handle.
             if (auto* reminders = ModesRemindersManagerClient::Instance()) reminders->Initialize(locator);
         }},
        {"ProfileManagerClient", [](IServiceLocator& locator) { ProfileManagerClient::Instance().Initialize(locator); }},
        {"BattlefieldService", &Touch<Battle::BattlefieldService>},
        {"BattlePassManager", &Touch<Meta::Managers::BattlePassManager>},
        {"BattleQuestCriteriaManager",
         // Its first use subscribes it to the battle events.
         [](IServiceLocator& locator) { static_cast<void>(locator.GetInstance<BattleQuestCriteriaManager>()); }},
        {"PvpLeagueWatcher",
         [](IServiceLocator& locator) { locator.GetInstance<Arena::PvpLeagueWatcher>()->InitializeSystem(); }},
        {"LevelService", &Touch<Meta::Managers::LevelService>},
        {"PvpArenaDefenceRequestManager",
         [](IServiceLocator& locator) { locator.GetInstance<Arena::PvpArenaDefenceRequestManager>()->InitializeSystem(); }},
        {"SfxService", &Touch<SfxService>},
        {"Gameplay::HeroPointsManager", &Touch<Gameplay::HeroPointsManager>},
        {"HeroPointsVisibilityController", &Touch<HeroPointsVisibilityController>},
        {"CellVisualizer", &Touch<CellVisualizer>},
        {"ReplayService", [](IServiceLocator& locator) { locator.GetInstance<ReplayService>()->InitializeSystem(); }},
        {"LocalNotificationService", &Touch<LocalNotificationService>},
        {"EffectService", &Touch<Battle::EffectService>},
        {"EffectViewService", &Touch<EffectViewService>},
        {"BattleTalentsService", &Touch<Battle::BattleTalentsService>},
        {"BackgroundGPLinkTaskService", &Touch<BackgroundGPLinkTaskService>},
        {"ServicesCachePrewarmer", &Touch<ServicesCachePrewarmer>},
        {"OfferService", &Touch<Meta::Managers::OfferService>},
        {"OfferServiceClient", &Touch<Shop::OfferServiceClient>},
        {"OneTimeOfferServiceClient", &Touch<Shop::OneTimeOfferServiceClient>},
        {"TransactionService", &Touch<Shop::TransactionService>},
        {"MetaUIEventsListener", &Touch<MetaUIEventsListener>},
        {"OfferPlacementService", &Touch<Shop::OfferPlacementService>},
        {"BattlePassPlacementService", &Touch<Arena::BattlePassPlacementService>},
        {"OfferPopupAutoOpenService", &Touch<OfferPopupAutoOpenService>},
        {"PopupAutoOpenService", &Touch<PopupAutoOpenService>},
        {"ChatListeningService", &Touch<ChatListeningService>},
        {"BattleBossManager", &Touch<Battle::BattleBossManager>},
        {"OfferFlagPromoService",
         [](IServiceLocator& locator) { locator.GetInstance<Shop::OfferFlagPromoService>()->InitializeSystem(); }},
        {"VipServiceClient", [](IServiceLocator& locator) { locator.GetInstance<VipServiceClient>()->InitializeSystem(); }},
        {"RangeAttackServiceClient", &Touch<RangeAttackServiceClient>},
        {"DarknessRangeAttackServiceClient", &Touch<DarknessRangeAttackServiceClient>},
        {"FireGolemServiceClient", &Touch<FireGolemServiceClient>},
        {"UnitExtraGoldAreaSystemClient", &Touch<UnitExtraGoldAreaSystemClient>},
        {"UnitHexAreaSystemClient", &Touch<UnitHexAreaSystemClient>},
        {"WaterPuddlesSystemClient", &Touch<WaterPuddlesSystemClient>},
        {"StormCloudAoeSystemClient", &Touch<StormCloudAoeSystemClient>},
        {"UndeadAoeAttackServiceClient", &Touch<UndeadAoeAttackServiceClient>},
        {"MailServiceClient", &Touch<MailServiceClient>},
        {"RouletteServiceClient", &Touch<RouletteServiceClient>},
        {"BattlePassArenaServiceClient", &Touch<Arena::BattlePassArenaServiceClient>},
        {"CampaignOptimizationReporter", &Touch<CampaignOptimizationReporter>},
        {"RaceServiceClient", &Touch<Races::RaceServiceClient>},
        {"RaceLeaderboardServiceClient", &Touch<Races::RaceLeaderboardServiceClient>},
    };
    return steps;
}

// Asks the engine for both update phases, since each has its own callback list. The tables are
// copied from the shared static ones, so the setters below change this object alone.
EntryPoint2::EntryPoint2()
    : Platform::Component(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate),
      updatableTypes_(UpdatableTypes()),
      lateUpdatableTypes_(LateUpdatableTypes()),
      managerSteps_(ManagerSteps()),
      showErrorPopup_(&DefaultShowErrorPopup) {}

EntryPoint2::~EntryPoint2() = default;

const Platform::SerializedMembers<EntryPoint2>& EntryPoint2::Serialized() {
    static const Platform::SerializedMembers<EntryPoint2> members{};
    return members;
}

// Takes effect only when called before OnCreate, because SetUpdates reads these lists once and
// works from the resolved callbacks afterwards. Both lists are replaced as a whole; an empty one
// leaves that phase without table services.
void EntryPoint2::SetTypes(std::vector<UpdatableType> updatable, std::vector<UpdatableType> lateUpdatable) {
    updatableTypes_ = std::move(updatable);
    lateUpdatableTypes_ = std::move(lateUpdatable);
}

void EntryPoint2::SetManagerSteps(std::vector<ManagerStep> steps) { managerSteps_ = std::move(steps); }

// An empty function is allowed: a failed manager step is then logged without a popup.
void EntryPoint2::SetShowErrorPopup(ShowErrorPopup show) { showErrorPopup_ = std::move(show); }

// Needs no object, so the timer that calls it holds no pointer to this component. The event is a
// named variable because handlers such as the one in EntryPoint take it by non-const reference.
void EntryPoint2::CallOnLoadingCompleted() {
    EventGameLoaded event;
    ServiceBus::Instance().Publish(event);
}

// The managers come before the updates, so that services are initialised before their first
// callback can run. InitializeManagers catches what its steps throw, so a failed step does not
// keep SetUpdates from running.
void EntryPoint2::OnCreate() {
    Platform::Engine::Current()->DontDestroyOnLoad(*Node());
    InitializeManagers();
    SetUpdates();
    InstallBannerChecks(true);
    // The auto battle switch lives with the lobby's scene from its start, so the battle HUD and the
    // result popup find it; one kept from an earlier lobby takes this lobby's services.
    if (Platform::ResourceTypes::Find(Ember::TypeName<Managers::AutoBattleManager>()) != nullptr) {
        // Has its own try block so that a failure here is logged and the card-draw set-up below
        // still gets its turn.
        try {
            if (auto* autoBattle = Managers::AutoBattleManager::Instance()) autoBattle->Initialize(ServiceLocator::Instance());
        } catch (...) {
            Platform::Engine::Current()->LogError(Ember::ExceptionText(std::current_exception()));
        }
    }
    // The card-draw scenes listen from the lobby on and are kept across scene loads, so the first
    // granted drop or bought card already finds them. Programs that register no card-draw types
    // (the battle harnesses) start without them.
    if (Platform::ResourceTypes::Find(Ember::TypeName<GachaManager>()) == nullptr) return;
    // This part is reached only when GachaManager is registered, so a program that registers
    // GachaManagerBuyCard alone starts neither. Because of the early return above, a step that
    // every program needs must be placed before that check.
    try {
        GachaManager::Instance();
        if (Platform::ResourceTypes::Find(Ember::TypeName<GachaManagerBuyCard>()) != nullptr) {
            GachaManagerBuyCard::Instance();
        }
    } catch (...) {
        Platform::Engine::Current()->LogError(Ember::ExceptionText(std::current_exception()));
    }
}

// One try block surrounds the whole loop, so the first failure ends it. If the fourth default
// step, ArenaManager, throws, the three before it stay initialised, ModesRemindersManagerClient
// and everything after it are not run, and one error is logged and one popup shown.
void EntryPoint2::InitializeManagers() {
    auto& locator = ServiceLocator::Instance();
    try {
        for (const ManagerStep& step : managerSteps_) {
            step.Initialize(locator);
        }
    } catch (...) {
        // The rest stays uninitialised; the update lists are built all the same.
        const auto error = std::current_exception();
        Platform::Engine::Current()->LogError(Ember::ExceptionText(error));
        ErrorPopup popup;
        popup.CaptionKey = "caption_internal_error";
        popup.DescriptionKey = "description_internal_error";
        popup.OkCaptionKey = "caption_exit";
        popup.ButtonStyle = "Gold";
        popup.DisableNoClose = false;
        popup.OkAction = [] { Platform::Application::Quit(); };
        if (showErrorPopup_) showErrorPopup_(std::move(popup));
    }
}

// Fixes the order within a frame: the clock first, then the table services, then the back button.
// With the default tables and no failures that makes 1 + 12 + 1 = 14 update callbacks and 3 late
// ones. Clearing both lists first means a repeated call does not make a service update twice per
// frame.
void EntryPoint2::SetUpdates() {
    auto& locator = ServiceLocator::Instance();
    updates_.clear();
    lateUpdates_.clear();
    // Unlike the table services, the clock is looked up again every frame and not captured, so
    // this list does not keep it alive, and a frame without one is simply skipped.
    updates_.emplace_back([] {
        if (auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>()) clock->UpdateManager();
    });
    AddCallbacks<IServiceLocationUpdate>(locator, updatableTypes_, "IServiceLocationUpdate",
                                         &IServiceLocationUpdate::UpdateService, updates_);
    // The callback is the handler's only owner, so it lives exactly as long as its entry in the
    // list.
    auto backButton = std::make_shared<BackButtonHandler>();
    updates_.emplace_back([backButton] { backButton->Update(); });
    AddCallbacks<IServiceLocationLateUpdate>(locator, lateUpdatableTypes_, "IServiceLocationLateUpdate",
                                             &IServiceLocationLateUpdate::LateUpdateService, lateUpdates_);
}

void EntryPoint2::Start() {
    // Counted by the timer service's frames, not the wall clock.
    if (auto* timers = CentralizedTimerService::Instance()) {
        // With no timer service nothing is scheduled, and the game-loaded event is not published
        // from here.
        timers->RegisterDelayed(GameLoadedDelay, &EntryPoint2::CallOnLoadingCompleted, "", false);
    }
    // While the lobby waits for the player, so that Start's frame does not read it all.
    setUpPrewarm_ = std::make_unique<FramePrewarm>(*Platform::Engine::Current(), 1);
    // The prewarm object is kept in a member because it has to outlive Start; held in a local
    // variable it would be destroyed on return.
    AddBattleSetUpPrewarm(*setUpPrewarm_, ServiceLocator::Instance());
}

// Each callback has its own try block, so a service that throws loses only its own turn and the
// ones after it still run. It stays in the list and is called again next frame, so a lasting
// failure is logged and reported every frame. The list is walked in place: a callback must not
// cause SetUpdates to run, since that would clear the vector under the loop.
void EntryPoint2::Run(const std::vector<UpdateCallback>& callbacks) {
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            const std::string text = Ember::ExceptionText(std::current_exception());
            Platform::Engine::Current()->LogError(text);
            MetricsWrapper::Instance().ReportError(text);
        }
    }
}

void EntryPoint2::Update() { Run(updates_); }

void EntryPoint2::LateUpdate() { Run(lateUpdates_); }

void EntryPoint2::OnDestroy() {
    // The slots filled at start-up hold the audio services, which reach the UI manager and its
    // popups: they go with the locator, not at the process's exit.
    IHeroShowcaseAudio::Install(nullptr);
    ISfxClipPlayer::Install(nullptr);
    // Undoes the call with true in OnCreate.
    InstallBannerChecks(false);
    // Last, so that the slots are emptied while the locator's services still exist. The callback
    // lists are not cleared here; they release their services when the component itself is
    // destroyed.
    ServiceLocator::Instance().TearDown();
}

}  // namespace Client::Startup
