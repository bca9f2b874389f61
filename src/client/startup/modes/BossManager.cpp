/*
 * Runs the boss mode from the season data to the rewards: it prepares the scene and the battle,
 * starts and finishes the battle through the start and finish managers, and turns the damage dealt
 * into rewards. SetupForBattle builds the context, the set-up event then records the boss in
 * currentBattle_, and the war start stamps its time. FinishBattle needs that record and leaves its
 * answer in lastFinishResult_, which ApplyRewards combines with the rewards made by
 * CreateRewardsAsync. Much of this reads the cached season, which Initialize begins to load and
 * which throws while it is not ready. Doors stand between the manager and the battle, so that
 * single calls can be replaced.
 */
#include "client/startup/modes/BossManager.h"

#include <chrono>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/setup/IBossPlayerAbilityUnitSource.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/features/boss/BossFinishBattleManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/features/boss/HonorHuntReminderSources.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/handlers/BossExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "client/util/UniqueTaskProcessor.h"
#include "config/IConfigManager.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/battle/BossConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "platform/time/Time.h"
#include "records/modes/ModesCommands.h"

namespace Client::Managers {
namespace {

using Meta::Modes::BattleMode;

std::shared_ptr<ILog> Log() { return LogManager::GetLogger("BossManager"); }

}  // namespace

BossManager::BossManager() = default;

// Removes the handlers a tear-down leaves in place as well, since each of them points at this
// object. A popupWatch_ of 0 means that no popup subscription was made.
BossManager::~BossManager() {
    Unsubscribe(true);
    if (auto manager = watchedManager_.lock(); manager && popupWatch_ != 0) {
        manager->OnPopupDeactivated.Unsubscribe(popupWatch_);
    }
}

void BossManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Reached under its own name and as the battle's boss source: set up once.
    if (initialized_ && locator_ == &locator) return;
    initialized_ = true;
    locator_ = &locator;
    seasons_ = locator.GetInstance<Boss::BossSeasonManager>();
    start_ = locator.GetInstance<Boss::BossStartBattleManager>();
    finish_ = locator.GetInstance<Boss::BossFinishBattleManager>();
    config_ = locator.GetInstance<Model::Configs::IConfigManager>();
    // The defaults look their services up when called, not here, so those services need not exist
    // yet. They hold the locator by reference, so it must outlive them.
    Doors defaults;
    defaults.CurrentLocation = [&locator]() -> AbstractBattleTypeLocation* {
        auto locations = locator.GetInstance<LocationManager>();
        return locations != nullptr ? locations->CurrentLocation() : nullptr;
    };
    // The manager comes in as an argument because a shared pointer to itself, captured in its own
    // member, would keep it alive for good.
    defaults.CreateContext = [&locator](std::shared_ptr<BossManager> self, std::string bossId) {
        return BattleContextShortcuts::CreateForBoss(locator, self, self, std::move(bossId));
    };
    defaults.ReturnFromBattleSettings = [&locator] { UIButtonReturnFromBattleSettings::Return(locator); };
    defaults.ReceivedDamage = [&locator] {
        auto bosses = locator.GetInstance<Battle::BattleBossManager>();
        return bosses != nullptr ? bosses->ReceivedDamage() : 0;
    };
    defaults.BossAbilityUnit = [&locator]() -> const Battle::Unit* {
        auto bosses = locator.GetInstance<Battle::BattleBossManager>();
        if (bosses == nullptr) return nullptr;
        // The answer is null in three cases: no boss manager, no current ability, or an ability
        // that brings no unit. The cast of a null ability is null too, so one check covers the
        // last two.
        const auto* source = dynamic_cast<const Battle::IBossPlayerAbilityUnitSource*>(bosses->CurrentAbility());
        return source != nullptr ? source->BossPlayerAbilityUnitSource() : nullptr;
    };
    defaults.RegisterBossAbilityUnit = [&locator](const Battle::Unit& unit) {
        if (auto report = locator.GetInstance<Battle::IBattleReportService>()) {
            report->RegisterUnit(unit, Battle::BattleReportUnitType::BossAbility);
        }
    };
    // Doors set before Initialize win over the defaults. They are moved aside, the defaults take
    // their place, and SetDoors lays the chosen ones on top: if only ReceivedDamage was set, the
    // other doors keep their defaults.
    Doors chosen = std::move(doors_);
    doors_ = std::move(defaults);
    SetDoors(std::move(chosen));

    auto& bus = ServiceBus::Instance();
    // The flags keep a repeated Initialize from subscribing twice. After a tear-down only the
    // first pair is subscribed again, as the second was never removed.
    if (!warSubscribed_) {
        warSubscribed_ = true;
        bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &BossManager::OnWarStarted);
        bus.Subscribe<EventBossSeasonExpired>(this, &BossManager::OnSeasonExpired);
    }
    if (!otherSubscribed_) {
        otherSubscribed_ = true;
        bus.Subscribe<BusEvents::Boss::EventBossMaxDamage>(this, &BossManager::OnMaxDamage);
        bus.Subscribe<Battle::EventBattleSetup>(this, &BossManager::OnBattleSetup);
    }
    // Both must exist before the prewarm below, which returns at once without them.
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
    cancellation_.emplace();
    // The task is dropped on purpose: set-up does not wait for the season, and readers see it
    // through CachedSeasonData.
    static_cast<void>(PrewarmCurrentSeason());
}

// An empty door leaves the present one in place, so a caller fills in just what it wants to
// replace.
void BossManager::SetDoors(Doors doors) {
    if (doors.CurrentLocation) doors_.CurrentLocation = std::move(doors.CurrentLocation);
    if (doors.CreateContext) doors_.CreateContext = std::move(doors.CreateContext);
    if (doors.ReturnFromBattleSettings) doors_.ReturnFromBattleSettings = std::move(doors.ReturnFromBattleSettings);
    if (doors.ReceivedDamage) doors_.ReceivedDamage = std::move(doors.ReceivedDamage);
    if (doors.BossAbilityUnit) doors_.BossAbilityUnit = std::move(doors.BossAbilityUnit);
    if (doors.RegisterBossAbilityUnit) doors_.RegisterBossAbilityUnit = std::move(doors.RegisterBossAbilityUnit);
}

void BossManager::TearDown() {
    // Lets a later Initialize with the same locator run in full.
    initialized_ = false;
    Unsubscribe(false);
    if (cancellation_) {
        // The refresh is cancelled before its source and the processor are disposed. Both members
        // end up null, which is how the season methods tell that the manager is torn down.
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
    if (taskProcessor_) {
        taskProcessor_->Dispose();
        taskProcessor_.reset();
    }
}

// Each flag is cleared with its handlers, so calling this again is harmless: after a TearDown the
// destructor removes just the remaining pair.
void BossManager::Unsubscribe(bool all) {
    auto& bus = ServiceBus::Instance();
    if (warSubscribed_) {
        warSubscribed_ = false;
        bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &BossManager::OnWarStarted);
        bus.Unsubscribe<EventBossSeasonExpired>(this, &BossManager::OnSeasonExpired);
    }
    // The damage cap and set-up handlers outlive a tear-down, not the manager.
    if (all && otherSubscribed_) {
        otherSubscribed_ = false;
        bus.Unsubscribe<BusEvents::Boss::EventBossMaxDamage>(this, &BossManager::OnMaxDamage);
        bus.Unsubscribe<Battle::EventBattleSetup>(this, &BossManager::OnBattleSetup);
    }
}

// ---- the season

Tasks::Task<void> BossManager::PrewarmCurrentSeason() {
    // Before Initialize and after TearDown there is nothing to run the refresh on.
    if (!taskProcessor_ || !cancellation_) co_return;
    auto run = taskProcessor_->Process(
        [this](Tasks::CancellationToken token) { return RefreshCurrentSeasonData(std::move(token)); },
        {cancellation_->Token()});
    // Only a cancellation is expected here, as RefreshCurrentSeasonData passes failures of the
    // request to its own silent handler.
    try {
        co_await run;
    } catch (const Ember::OperationCanceledException&) {
        // A newer refresh took over.
    }
}

void BossManager::OnSeasonExpired(const EventBossSeasonExpired&) {
    if (!taskProcessor_ || !cancellation_) return;
    // Uses the same processor as the prewarm, so an expiry and a prewarm do not refresh side by
    // side. A bus handler cannot wait, so the task is left to itself.
    auto run = taskProcessor_->Process(
        [this](Tasks::CancellationToken token) { return RefreshCurrentSeasonData(std::move(token)); },
        {cancellation_->Token()});
    static_cast<void>(run);
}

Tasks::Task<void> BossManager::RefreshCurrentSeasonData(Tasks::CancellationToken) {
    // The local copy keeps the season manager alive across the await, and no member of this object
    // is touched after it.
    auto seasons = seasons_;
    try {
        co_await seasons->RequestCurrentSeason();
    } catch (...) {
        // The refresh runs in the background, so a failure goes to the silent handler, not to the
        // popup that RunStart uses.
        BossExceptionHandlerSilent silent;
        ExceptionExtensionHandle::Handle(std::current_exception(), silent);
    }
}

// Never waits. With no request made yet it starts one and uses it only if it is complete at once;
// otherwise it throws and the caller has to come back later. Whatever reads the boss id or its
// config passes that exception on.
Net::NetGetBossSeasonInfoResult BossManager::CachedSeasonData() {
    auto current = seasons_->CurrentResult();
    if (!current) {
        static_cast<void>(seasons_->RequestCurrentSeason());
        current = seasons_->CurrentResult();
    }
    if (!current || !current->IsCompleted()) throw Ember::InvalidOperationException(SeasonNotReadyMessage);
    return current->Result();
}

// A season without a boss gives an empty id.
std::string BossManager::BossId() { return CachedSeasonData().BossId.value_or(""); }

// Looked up on each call instead of being kept, so the config follows a change of season. The
// icons and the player ability go through here and need a ready season too.
const Model::Configs::BossConfig* BossManager::GetCurrentBossConfig() {
    const std::string bossId = BossId();
    return config_->BossTable()->Item(bossId);
}

std::shared_ptr<const Platform::Sprite> BossManager::GetIcon() {
    return locator_->GetInstance<BundlesSpriteService>()->LoadSprite(GetCurrentBossConfig()->IconRef());
}

std::shared_ptr<const Platform::Sprite> BossManager::GetLobbyIcon() {
    return locator_->GetInstance<BundlesSpriteService>()->LoadSprite(GetCurrentBossConfig()->LobbyIconRef());
}

const Model::Configs::IAbility* BossManager::PlayerAbility() { return GetCurrentBossConfig()->PlayerAbilityIdRef(); }

// ---- scene and battle set-up

void BossManager::SetupScene() {
    // The callback holds the manager until the location has been switched. The rest of the scene
    // waits for it because SwitchLocationType throws unless a boss location is in place.
    auto self = shared_from_this();
    locator_->GetInstance<IBattleLocationSwitch>()->SwitchLocation(BattleMode::HonorHunt,
                                                                   [self] { self->OnLocationChanged(); });
}

void BossManager::OnLocationChanged() {
    auto settings = locator_->GetInstance<ICameraSettings>();
    auto table = settings != nullptr ? settings->BattleTypeCameraSettings() : nullptr;
    std::shared_ptr<const CameraSettingsProvider> provider;
    // The camera step is optional: with no settings, no entry for the mode or no camera service it
    // is left out, and the menu state still follows.
    if (table && table->TryGetValue(BattleMode::HonorHunt, provider) && provider) {
        if (auto camera = locator_->GetInstance<IBattleCameraTargets>()) camera->SetCameraTargets(provider->GetCameraSettings());
    }
    GameStateController::Instance().SwitchState(GameState::BattleTypeMenu);
    SwitchLocationType(false);
}

void BossManager::SetupForBattle(bool fromAdReplay, bool skipExpireBehaviour) {
    // A normal battle clears the replay mark and expires the earlier start. A replay after an ad
    // sets the mark and leaves the start alone. With skipExpireBehaviour neither is touched.
    if (!skipExpireBehaviour) {
        if (!fromAdReplay) {
            AdReplayUsed = false;
            start_->Expire();
        } else {
            AdReplayUsed = true;
        }
    }
    // Comes first because it throws outside a boss location, before a context has been made.
    SwitchLocationType(true);
    auto context = doors_.CreateContext(shared_from_this(), BossId());
    auto battle = locator_->GetInstance<Battle::IBattleService>();
    battle->SetupContext(std::move(context));
    // The game state moves on only if the battle service accepted the context.
    if (!BattleServiceClient::IsSetUp(*battle)) return;
    GameStateController::Instance().SwitchState(GameState::BattleSetup);
}

void BossManager::OnBattleSetup(const Battle::EventBattleSetup& event) {
    auto battle = locator_->GetInstance<Battle::IBattleService>();
    // The event comes for battles of other modes as well, and those have no boss to look for.
    if (battle == nullptr || !Meta::Modes::IsBoss(battle->CurrentBattleMode())) return;
    Battle::UnitBoss* boss = nullptr;
    if (event.Battlefield != nullptr) {
        for (Battle::Unit* unit : event.Battlefield->Units) {
            if (unit != nullptr && unit->IsBoss()) {
                boss = dynamic_cast<Battle::UnitBoss*>(unit);
                break;
            }
        }
    }
    // Also reached when the first unit marked as a boss is not a UnitBoss, since the cast then
    // gives null.
    if (boss == nullptr) throw Ember::InvalidOperationException("The boss battle's battlefield has no boss unit");
    // This may be null if the unit's config is of another type; GetCurrentDamageReward then finds
    // no reward.
    const auto* config = dynamic_cast<const Model::Configs::BossConfig*>(boss->Config.get());
    // Replaces the record of the previous battle, so its start time is not carried over.
    currentBattle_.emplace(boss, config);
}

Tasks::Task<void> BossManager::StartBattle() {
    // Held until RunStart is done, because RunStart and its error callback use a bare this.
    auto self = shared_from_this();
    co_await self->RunStart();
}

Tasks::Task<void> BossManager::RunStart() {
    try {
        // Read inside the try, so a season that is not ready is handled in the same way as a
        // failed start.
        const auto season = CachedSeasonData();
        co_await start_->StartBattle(season.SeasonNumber);
    } catch (...) {
        BossExceptionHandler handler(
            [this](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
                ShowErrorPopupForStartBattleException(e, description, codes);
            },
            true);
        ExceptionExtensionHandle::Handle(std::current_exception(), handler);
    }
}

void BossManager::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    auto battle = locator_->GetInstance<Battle::IBattleService>();
    // The time is stamped only for a Honor Hunt battle that was set up. FinishBattle works out the
    // duration from it.
    if (battle != nullptr && battle->CurrentBattleMode() == BattleMode::HonorHunt && currentBattle_) {
        currentBattle_->StartTime = Platform::Time::UtcNow();
    }
    // Done in each mode, as the door answers null when there is no such unit. The doors need no
    // check here because Initialize fills them before it subscribes this handler.
    if (const Battle::Unit* unit = doors_.BossAbilityUnit()) doors_.RegisterBossAbilityUnit(*unit);
}

void BossManager::OnMaxDamage(const BusEvents::Boss::EventBossMaxDamage&) {
    const auto manager = UIManager::Instance();
    // If a message popup is already showing, whatever its text, this returns before time is
    // stopped, so a repeated event does not stack popups.
    if (manager->IsAnyPopupVisibleOf<UIPopupMessage>()) return;
    auto* time = GameTimeController::Instance();
    // Stops the battle until the player presses OK. The callback sets 1 under the same owner and
    // name, which is what lets time run again.
    if (time != nullptr) time->SetModifier(this, "BossManager", 0.0f);
    manager->ActivatePopup<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
        Localization::Get("caption_boss_damage_threshold"), Localization::Get("description_boss_damage_threshold"),
        Localization::Get("OK_Button_Name"), UIButtonStyle::Red,
        [this] {
            if (auto* clock = GameTimeController::Instance()) clock->SetModifier(this, "BossManager", 1.0f);
        },
        false));
}

// ---- rewards and the finish

int32_t BossManager::ReceivedDamage() const { return doors_.ReceivedDamage ? doors_.ReceivedDamage() : 0; }

const Model::Configs::BossBattleRewardConfig* BossManager::GetCurrentDamageReward() const {
    // Without a battle that was set up, or without its boss config, there is no reward. The config
    // is the battle's own, so a change of season meanwhile does not alter the reward.
    if (!currentBattle_ || currentBattle_->BossConfig == nullptr) return nullptr;
    return Meta::Managers::BossRewardsManager::GetDamageReward(ReceivedDamage(), *currentBattle_->BossConfig);
}

void BossManager::CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    // The task can be dropped because CreateRewardsAsync does its work before it returns; the
    // result stays in lastRewards_.
    static_cast<void>(CreateRewardsAsync(battleContext, battleResult));
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> BossManager::CreateRewardsAsync(
    Battle::BattleContext&, const Battle::BattleResult& battleResult) {
    if (battleResult.IsCancelled) return Tasks::FromResult(Rewards());
    // From here on a list exists even if the damage earns nothing. ApplyRewards asks whether there
    // is a list, not whether it has entries.
    lastRewards_.emplace();
    if (const auto* reward = GetCurrentDamageReward()) {
        const auto* alias = config_->Alias();
        auto match = locator_->GetInstance<Meta::Managers::MatchRewardsManager>();
        // An amount of zero makes no entry: 500 soft and 0 medals give a list of one.
        if (reward->SoftReward() > 0) {
            lastRewards_->push_back(match->CreateReward(*alias->SoftCurrencyIdRef(), reward->SoftReward(), false));
        }
        if (reward->HuntMedalReward() > 0) {
            lastRewards_->push_back(
                match->CreateReward(*alias->HuntMedalCurrencyIdRef(), reward->HuntMedalReward(), false));
        }
    }
    // The caller gets a copy, so lastRewards_ stays in place until ApplyRewards clears it.
    return Tasks::FromResult(Rewards(*lastRewards_));
}

// The damage is read once, at the moment of the call, and not again after the awaits.
Tasks::Task<void> BossManager::FinishBattle() { return FinishBattle(ReceivedDamage()); }

Tasks::Task<void> BossManager::FinishBattle(int32_t damage) {
    auto self = shared_from_this();
    // One copy of the season serves the whole finish, so the boss id and the season number belong
    // together even if the season changes during the awaits.
    const auto season = CachedSeasonData();
    const std::string token = co_await start_->StartBattle(season.SeasonNumber);
    // Checked after the await, as this is where the record is first needed.
    if (!currentBattle_) throw Ember::InvalidOperationException("No boss battle was set up");
    // Without a stamped start the battle counts as having just begun and lasts about 0 seconds.
    // The cast drops fractions, so 95.8 seconds are sent as 95.
    const auto started = currentBattle_->StartTime.value_or(Platform::Time::UtcNow());
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Platform::Time::UtcNow() - started);
    std::string bossId = season.BossId.value_or("");
    const auto durationSeconds = static_cast<int32_t>(elapsed.count());
    const auto result = co_await finish_->FinishBattle(token, std::move(bossId), damage, season.SeasonNumber,
                                                       durationSeconds);
    // Set only when both calls succeeded. A failure goes to whoever awaits this task and leaves
    // the former result in place.
    lastFinishResult_ = result;
}

Tasks::Task<void> BossManager::FakeFinishEvent(int32_t damage) {
    // Checked before the start is expired, so a call without a battle changes nothing.
    if (!currentBattle_) throw Ember::InvalidOperationException("The test finish needs a boss battle set up");
    // Expires the start as a normal set-up does, then sends the given damage down the same path as
    // a real finish.
    start_->Expire();
    co_await FinishBattle(damage);
}

void BossManager::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    // Needs both the rewards and an answer from FinishBattle. The command takes the boss, damage,
    // time and signature from that answer; the list only shows that rewards are due.
    if (lastRewards_ && lastFinishResult_) {
        ServiceLocatorExtensions::ProcessCommand(
            *locator_, Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand(
                           lastFinishResult_->BossConfigKey, lastFinishResult_->Damage, isPlayerWin,
                           lastFinishResult_->Timestamp, lastFinishResult_->Signature, useAds, useX2, useX4));
    }
    // Cleared whether or not a command was sent, so a second call does nothing until new rewards
    // are made.
    lastRewards_.reset();
}

// ---- the lobby mark

std::shared_ptr<Boss::HonorHuntRewardsReminderSource> BossManager::GetReminderSourceRewards() {
    // Made on first use and then kept. GetReminderSource puts this same object in its list, so a
    // refresh by a screen reaches the lobby mark as well.
    if (rewardsSource_ == nullptr) {
        rewardsSource_ = std::make_shared<Boss::HonorHuntRewardsReminderSource>(*locator_);
        // Counted once here; the screens refresh it when they show it.
        rewardsSource_->Refresh();
    }
    return rewardsSource_;
}

std::shared_ptr<IReminderSource> BossManager::GetReminderSource() {
    if (reminderSource_ == nullptr) {
        const auto* alias = config_->Alias();
        // With no alias table the unlock source is still made, with null content.
        const auto* content = alias != nullptr ? alias->ContentBossIdRef() : nullptr;
        reminderSource_ = std::make_shared<FirstActiveReminderSource>(std::vector<std::shared_ptr<IReminderSource>>{
            std::make_shared<ContentUnlockReminderSource>(content),
            std::make_shared<Boss::HonorHuntAttemptsReminderSource>(*locator_), GetReminderSourceRewards()});
    }
    return reminderSource_;
}

// ---- the session starter

void BossManager::EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) { meta.BossId = BossId(); }

// Both sides carry the id of the season's boss, and both need the season to be ready.
void BossManager::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) { meta.BossId = BossId(); }

// ---- the location and the popups

void BossManager::SwitchLocationType(bool isBattle) {
    // A missing door, no current location and a location of another kind all end as null here and
    // throw the same exception.
    auto* location = dynamic_cast<BossLocation*>(doors_.CurrentLocation ? doors_.CurrentLocation() : nullptr);
    if (location == nullptr) throw Ember::InvalidOperationException(NotBossLocationMessage);
    location->SwitchType(isBattle);
}

void BossManager::ShowErrorPopupForStartBattleException(const std::exception_ptr& exception,
                                                        const std::string& description,
                                                        const std::vector<std::string>& codes) {
    // The game is paused before the popup appears. Its OK button leads to Return, which gives the
    // battle up.
    GameStateController::Instance().SwitchState(GameState::Pause);
    ShowErrorPopup(exception, description, codes, [this] { Return(); });
}

void BossManager::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                 const std::vector<std::string>& codes, std::function<void()> okAction) {
    Log()->Error(Ember::ExceptionText(exception));
    // The log gets each failure, the popup just the first of its type while that one is
    // remembered: two failures of one type in a row give two log entries and one popup, and a
    // failure of another type gets its own.
    if (previousShownException_ && Handlers::DynamicType(previousShownException_) == Handlers::DynamicType(exception)) return;
    previousShownException_ = exception;
    // Watches before the popup opens, so that its closing cannot be missed.
    WatchErrorPopupClosing();
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_internal_error"), description, exception, codes,
        [this, okAction = std::move(okAction)] { CompleteExceptionHandle(okAction); }, std::string()));
}

// The popup may close without its OK (the back key, another close of all popups): the
// remembered failure goes with it, so that type is shown again next time.
void BossManager::WatchErrorPopupClosing() {
    const auto manager = UIManager::Instance();
    // One subscription is enough for each UI manager. If the manager has been replaced, the watch
    // moves to the new one and the old one, if still alive, is released.
    if (watchedManager_.lock() == manager && popupWatch_ != 0) return;
    if (auto previous = watchedManager_.lock(); previous && popupWatch_ != 0) {
        previous->OnPopupDeactivated.Unsubscribe(popupWatch_);
    }
    watchedManager_ = manager;
    popupWatch_ = manager->OnPopupDeactivated.Subscribe([this](UIOverlayBase& overlay) {
        // The exact type is compared, so closing some other popup does not clear the remembered
        // failure.
        if (std::type_index(typeid(overlay)) == std::type_index(typeid(UIPopupException))) {
            previousShownException_ = nullptr;
        }
    });
}

void BossManager::CompleteExceptionHandle(const std::function<void()>& okAction) {
    // Forgotten first, so the same type can be shown again straight away. The action runs last,
    // after the popups are closed, so a popup it opens is not closed with them.
    previousShownException_ = nullptr;
    UIManager::Instance()->CloseAllPopups();
    if (okAction) okAction();
}

void BossManager::Return() {
    // The war is cancelled before the screens go back. A missing battle service or door is
    // skipped.
    if (auto battle = locator_->GetInstance<Battle::IBattleService>()) battle->CancelWar();
    if (doors_.ReturnFromBattleSettings) doors_.ReturnFromBattleSettings();
}

}  // namespace Client::Managers
