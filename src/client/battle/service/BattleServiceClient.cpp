/*
 * Carries a battle from set-up to its rewards on top of the base battle service. Set-up and hero
 * or squad events lead to ResetArmy, which rebuilds the armies and, once the location is in place,
 * marks the context ready. StartWar rebuilds once more, starts the base war, then queues commands
 * and reports the start. EndWar finishes after a timer and CancelWar at once, both through
 * FinishWithResult. These steps share context_, whose State gates them: WarFinished stops further
 * rebuilds. Optional collaborators come through Door and are skipped when absent.
 */
#include "client/battle/service/BattleServiceClient.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/Unit.h"
#include "client/battle/service/FinishFailures.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/battle/service/UISetupPopupBattleResult.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/GZipCompress.h"
#include "client/util/Localization.h"
#include "config/battle/IUnitStats.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/core/JWTUtils.h"
#include "meta/economy/VipService.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/DevicePreferences.h"
#include "records/modes/ModesCommands.h"

namespace Client {

using Battle::BattleContext;
using Battle::BattleResult;
using Battle::BattleState;
using FixMath::F64;
using Meta::Modes::BattleMode;

namespace {

const JsonConverters::JsonSerializer& DefaultJson() {
    static const JsonConverters::JsonSerializer serializer{JsonConverters::JsonSerializerSettings{}};
    return serializer;
}

// The "battleId" claim of the token as text; "null" when it is missing or null.
std::string BattleIdOf(const std::optional<std::string>& token) {
    if (!token) {
        return "null";
    }
    // Parsing throws for text that is no token. StartWar relies on this to fail before the war
    // begins.
    const boost::json::object payload = Meta::Utils::JWTUtils::ParseJWTPayload(*token);
    const boost::json::value* claim = payload.if_contains("battleId");
    if (claim == nullptr || claim->is_null()) {
        return "null";
    }
    // A string claim is returned without its JSON quotes, which serialize would keep; a claim of
    // another type, such as the number 42, becomes its JSON text, "42".
    return claim->is_string() ? std::string(claim->as_string()) : boost::json::serialize(*claim);
}

// The timer callback drops the returned task, so an exception that left this coroutine would have
// no one to report it; it is logged here instead. Context, result and log are taken by value
// because they must live in the coroutine frame across the await.
Tasks::Task<void> FinishWhenTimerFires(BattleServiceClient& service, std::shared_ptr<BattleContext> context,
                                       BattleResult result, std::shared_ptr<Meta::Managers::ILogger> log) {
    try {
        co_await service.FinishWithResult(std::move(context), result, std::nullopt, false);
    } catch (...) {
        log->LogError(Ember::Format("Finishing battle failed with exception {0}",
                                    Ember::ExceptionText(std::current_exception())));
    }
}

}  // namespace

// A null battlefield gives an empty text, the same as a side without matching units.
std::string BattleServiceClient::ArmyText(const Battle::Battlefield* battlefield, Battle::CharacterGroup group,
                                          bool activeOnly) {
    std::string text;
    if (battlefield == nullptr) {
        return text;
    }
    for (const Battle::Unit* unit : battlefield->Units) {
        if (unit == nullptr || unit->Group != group || (activeOnly && !unit->IsActive())) {
            continue;
        }
        // Testing the text and not the loop position keeps skipped units from leaving a stray
        // separator: if the first unit is filtered out, the second still starts the text without
        // "/".
        if (!text.empty()) {
            text += '/';
        }
        // A unit without config or stats still fills its five fields, with an empty key and level
        // 0, so unit 7 begins "7;;0;" and the health values keep their places.
        text += Ember::Format("{0};{1};{2};{3};{4}", unit->Id(), unit->Config ? unit->Config->Key() : std::string(),
                              unit->Stats ? unit->Stats->Level() : 0, unit->Health.ToString(),
                              unit->MaxHealth.ToString());
    }
    return text;
}

BattleServiceClient::BattleServiceClient() {
    ServiceBus& bus = ServiceBus::Instance();
    // The bus is given a plain this pointer, so each subscription made here needs its counterpart
    // in the destructor.
    bus.Subscribe<Meta::Managers::EventHeroActivated>(this, &BattleServiceClient::OnHeroActivated);
    bus.Subscribe<Meta::Managers::EventHeroDeactivated>(this, &BattleServiceClient::OnHeroDeactivated);
    bus.Subscribe<Meta::Managers::EventSquadsChangedBattlefield>(this,
                                                                  &BattleServiceClient::OnSquadsChangedBattlefield);
    bus.Subscribe<Meta::Managers::EventHeroPositionChanged>(this, &BattleServiceClient::OnHeroPositionChanged);
}

BattleServiceClient::~BattleServiceClient() {
    // Only instances other than the process's one get here.
    ServiceBus& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventHeroActivated>(this, &BattleServiceClient::OnHeroActivated);
    bus.Unsubscribe<Meta::Managers::EventHeroDeactivated>(this, &BattleServiceClient::OnHeroDeactivated);
    bus.Unsubscribe<Meta::Managers::EventSquadsChangedBattlefield>(this,
                                                                    &BattleServiceClient::OnSquadsChangedBattlefield);
    bus.Unsubscribe<Meta::Managers::EventHeroPositionChanged>(this, &BattleServiceClient::OnHeroPositionChanged);
}

const std::shared_ptr<BattleServiceClient>& BattleServiceClient::Instance() {
    // Never destroyed: at exit the buses and type names its destructor would unsubscribe
    // through are gone already.
    union Immortal {
        Immortal() : value(std::make_shared<BattleServiceClient>()) {}
        // A union does not destroy its members by itself, so this empty body leaves the shared
        // pointer's reference held until the process ends.
        ~Immortal() {}
        std::shared_ptr<BattleServiceClient> value;
    };
    static Immortal instance;
    return instance.value;
}

void BattleServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    BattleService::Initialize(serviceLocator);
    // The locator is not owned. It has to outlive every use through Door and the direct lookups,
    // until the next Initialize replaces it.
    locator_ = &serviceLocator;
    // The process keeps this service across start-ups; what it found through the last locator
    // went with that locator's scene.
    cameraSettings_.reset();
}

// Turns a failed lookup into null, so callers treat the service as optional. Only Ember exceptions
// are absorbed; others pass through. Services the battle cannot do without are fetched with
// locator_->GetInstance directly, where a failure does reach the caller.
template <class T>
std::shared_ptr<T> BattleServiceClient::Door() const {
    if (locator_ == nullptr) {
        return nullptr;
    }
    try {
        return locator_->GetInstance<T>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

// Without a context the duration is zero, so callers need no check of their own.
Battle::BattleContext::DateTimeRange::TimePoint::duration BattleServiceClient::BattleDuration() const {
    return context_ ? context_->BattleTime.Duration() : Battle::BattleContext::DateTimeRange::TimePoint::duration{};
}

Battle::BattleContext::DateTimeRange::TimePoint::duration BattleServiceClient::SetupDuration() const {
    return context_ ? context_->BattleSetupTime.Duration()
                    : Battle::BattleContext::DateTimeRange::TimePoint::duration{};
}

std::optional<std::string> BattleServiceClient::BossId() const {
    return context_ && context_->BattleInfo ? context_->BattleInfo->BossId : std::nullopt;
}

std::optional<std::string> BattleServiceClient::GetEnemySkinId(const std::string& unitConfigKey) const {
    std::string skin;
    if (context_ && context_->EnemySkins && context_->EnemySkins->TryGetValue(unitConfigKey, skin)) {
        return skin;
    }
    return std::nullopt;
}

// This handler and the three after it do the same: rebuild the armies and pass false, so the
// player stays on the current screen.
void BattleServiceClient::OnHeroActivated(const Meta::Managers::EventHeroActivated&) { ResetArmy(false); }
void BattleServiceClient::OnHeroDeactivated(const Meta::Managers::EventHeroDeactivated&) { ResetArmy(false); }
void BattleServiceClient::OnSquadsChangedBattlefield(const Meta::Managers::EventSquadsChangedBattlefield&) {
    ResetArmy(false);
}
void BattleServiceClient::OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged&) { ResetArmy(false); }

// Works through the first check in ResetArmy, which returns early on WarFinished. The context
// itself stays, and nothing is freed here.
void BattleServiceClient::Cancel() {
    if (context_) {
        context_->State = BattleState::WarFinished;
    }
}

// By the time the failure arrives here, SetupContextOrThrow has logged it and abandoned the
// battle; only the popup is left to do.
void BattleServiceClient::SetupContext(std::shared_ptr<BattleContext> context) {
    try {
        SetupContextOrThrow(std::move(context));
    } catch (...) {
        ShowSetupFailure(std::current_exception());
    }
}

void BattleServiceClient::SetupContextOrThrow(std::shared_ptr<BattleContext> context) {
    setupFailed_ = false;
    // While this is set, ResetArmy lets its exceptions through. The catch below then handles the
    // failure once, instead of ResetArmy abandoning the battle and opening a popup as well.
    settingUp_ = true;
    try {
        BattleService::SetupContext(std::move(context));
    } catch (...) {
        // The flag must drop on the failing path too. Left set, a later army change that fails
        // would throw into the event that caused it.
        settingUp_ = false;
        AbandonSetup(std::current_exception());
        throw;
    }
    settingUp_ = false;
}

bool BattleServiceClient::IsSetUp(const Battle::IBattleService& battle) {
    const auto* client = dynamic_cast<const BattleServiceClient*>(&battle);
    // A service of another type casts to null and counts as set up. So does a client that was
    // never given a battle, since the flag starts out false.
    return client == nullptr || !client->setupFailed_;
}

// Does nothing without a context or after the war is finished. Otherwise a failure takes one of
// two ways: during set-up it is thrown to SetupContextOrThrow, and at other times it is logged,
// abandoned and shown here. Callers outside a set-up therefore learn of it from the state, not
// from an exception.
void BattleServiceClient::ResetArmy(bool switchScreen) {
    if (!context_ || context_->State == BattleState::WarFinished) {
        return;
    }
    if (settingUp_) {
        // The set-up in progress answers for its failure.
        RebuildArmy(switchScreen);
        return;
    }
    // The player's own changes rebuild the armies too: a unit they name may be missing as well.
    try {
        RebuildArmy(switchScreen);
    } catch (...) {
        // Captured once so that the log and the popup report the same exception.
        const std::exception_ptr failure = std::current_exception();
        AbandonSetup(failure);
        ShowSetupFailure(failure);
    }
}

// Marks the set-up as failed, logs the record's keys, closes the context and then frees the
// resources. It copes with a missing context or battle info: absent keys are logged as empty
// strings.
void BattleServiceClient::AbandonSetup(const std::exception_ptr& failure) {
    setupFailed_ = true;
    const Meta::Modes::BattleInfo* info = GetBattleInfo();
    log_->LogError(Ember::Format("The battle of {0} cannot be set up (location '{1}', boss '{2}'): {3}",
                                 Meta::Modes::NameOfBattleMode(CurrentBattleMode()),
                                 info != nullptr ? info->LocationKey.value_or(std::string()) : std::string(),
                                 info != nullptr ? info->BossId.value_or(std::string()) : std::string(),
                                 Ember::ExceptionText(failure)));
    if (context_) {
        // Nothing rebuilds or starts the half-made battle; its mode still tells the way back.
        context_->State = BattleState::WarFinished;
    }
    FreeResources();
}

// The handler supplies the description and codes, and the callback puts them into the popup.
// Unlike PrintException, the button only leaves: the context is already finished here, so a
// ResetArmy would return at once.
void BattleServiceClient::ShowSetupFailure(const std::exception_ptr& failure) {
    StandardExceptionHandler handler(
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) {
            UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
                Localization::Get(SetupErrorCaptionKey), description, exception, codes, [this] { LeaveBattle(); },
                std::string()));
        },
        true);
    handler.Handle(failure);
}

// Needs a context, which ResetArmy has checked. It clears what the previous army left behind, then
// hands over to OnLocationChanged, which builds the new armies once the location is there. A
// stored record skips the refill and keeps the army it was recorded with.
void BattleServiceClient::RebuildArmy(bool switchScreen) {
    if (auto refill = context_->StoredRecord ? nullptr : Door<IBattleArmyRefill>()) {
        // The refill works on a copy, so anyone still holding the previous battle info does not
        // see it change. Without any info it starts from an empty one.
        auto info = context_->BattleInfo ? std::make_shared<Meta::Modes::BattleInfo>(*context_->BattleInfo)
                                         : std::make_shared<Meta::Modes::BattleInfo>();
        refill->ResetPlayerArmy(*info);
        context_->BattleInfo = std::move(info);
    }
    // The context stays NotReady until OnLocationChanged has created the armies, so the half-built
    // stage is visible to whoever checks the state.
    context_->State = BattleState::NotReady;
    // Commands queued for the previous army are dropped here. This is why StartWar schedules the
    // opening commands after its own ResetArmy: scheduled earlier, they would be lost.
    locator_->GetInstance<Battle::CommandsSystem>()->CommandsQueue = Battle::CommandsSystem::Queue();
    ApplyCamera();
    FreeResources();
    // The report session opens before the armies exist; OnLocationChanged fills in the context
    // once they do.
    if (context_->BattleReportSessionStarter) {
        if (auto reports = Door<IBattleReportSessions>()) {
            reports->StartNewSession(*context_->BattleReportSessionStarter);
        }
    }
    bus_->Publish(Battle::EventWarManagerResetArmy{});
    // Captured by value because the location switch takes it as a callback, which must not depend
    // on this function's locals still being alive.
    auto onLocationChanged = [this, switchScreen] { OnLocationChanged(switchScreen); };
    if (auto locations = Door<IBattleLocationSwitch>()) {
        locations->SwitchLocation(CurrentBattleMode(), onLocationChanged);
    } else {
        // A client without 3D locations (the headless run) is at its location already.
        onLocationChanged();
    }
}

// Second half of a rebuild, run when the location is in place. Hero points are ensured before the
// armies are created, the report gets its context after that, and the screen switch comes last,
// when the battle is ready to be shown.
void BattleServiceClient::OnLocationChanged(bool switchScreen) {
    if (auto heroPoints = Door<IHeroPointsSource>()) {
        heroPoints->EnsureHeroPoints(false);
    }
    CreateArmies();
    if (context_->BattleReportSessionStarter) {
        if (auto reports = Door<IBattleReportSessions>()) {
            reports->UpdateContext(*context_);
        }
    }
    // Set before EventBattleSetup is published, so a subscriber that looks at the state already
    // finds the battle ready.
    context_->State = BattleState::ReadyToStart;
    context_->BattleSetupTime.SetStartTime(*clock_);
    bus_->Publish(Battle::EventBattleSetup{battlefieldService_->CurrentBattlefield()});
    if (switchScreen) {
        if (auto screens = Door<IBattleScreenSwitch>()) {
            screens->SwitchScreenToBattleSettings();
        }
    }
}

void BattleServiceClient::ApplyCamera() {
    const BattleMode mode = CurrentBattleMode();
    EventBattleServiceBeforeApplyCamera before(mode);
    // Published before the settings are read, so subscribers hear of the mode ahead of the camera
    // change.
    ServiceBus::Instance().Publish(before);
    // The lookup is cached, but only when it succeeds: a null result is tried again on the next
    // call.
    if (!cameraSettings_) {
        cameraSettings_ = Door<ICameraSettings>();
    }
    std::shared_ptr<const ICameraSettings::ProviderTable> table =
        cameraSettings_ ? cameraSettings_->BattleTypeCameraSettings() : nullptr;
    std::shared_ptr<const CameraSettingsProvider> provider;
    if (table && table->TryGetValue(mode, provider) && provider) {
        if (auto camera = Door<IBattleCameraTargets>()) {
            camera->SetCameraTargets(provider->GetCameraSettings());
        }
        // Stands outside the camera check on purpose of the warning below, which concerns missing
        // settings only: a mode with settings but no camera to move returns silently.
        return;
    }
    log_->LogWarning(Ember::Format("Camera settings are not defined for {0}", Meta::Modes::NameOfBattleMode(mode)));
}

// Rebuilds the armies from their present state before starting, so the war begins with what the
// player has now. The order matters: token check, rebuild, battle info, base start, and only then
// the commands and reports that belong to a running war.
void BattleServiceClient::StartWar() {
    if (!IsReadyToStart()) {
        // The exception is built only for its text; nothing is thrown, and the caller just sees
        // that no war started.
        log_->LogError(Ember::ExceptionText(
            std::make_exception_ptr(Ember::InvalidOperationException("War is not ready to start"))));
        return;
    }
    // An arena battle's token is read before anything starts: one that is no token fails
    // here, with its own error, instead of after the war has begun. A stored record's
    // opponent is no match the player was given: it reports no start.
    std::optional<std::string> arenaBattleId;
    if (CurrentBattleMode() == BattleMode::Arena && !context_->StoredRecord) {
        arenaBattleId = BattleIdOf(context_->BattleToken);
    }
    ResetArmy(false);
    // ResetArmy shows its own failures and returns normally, so the state has to be checked again.
    // The war also stays unstarted if the location callback has not yet made the context ready.
    if (!IsReadyToStart()) {
        return;
    }
    // Copied after ResetArmy, because the refill there may have replaced the battle info; an
    // earlier copy would bring back the old army.
    auto info = context_->BattleInfo ? std::make_shared<Meta::Modes::BattleInfo>(*context_->BattleInfo)
                                     : std::make_shared<Meta::Modes::BattleInfo>();
    // Without the server clock, the start time and VIP flag keep the values the info already had.
    if (auto serverClock = Door<CloudTimeManager>()) {
        info->BattleStartTime = serverClock->NotRewoundTimestamp();
        auto vip = Door<Meta::Managers::VipService>();
        info->IsVip = vip && vip->IsSubscription(serverClock->Timestamp());
    }
    // From here on the battle info is not null, which ReportArenaStart relies on when it
    // dereferences it.
    context_->BattleInfo = std::move(info);
    BattleService::StartWar();
    ScheduleOpeningCommands();
    JournalBattleStarted();
    if (arenaBattleId) {
        ReportArenaStart(*arenaBattleId);
    }
    LogBattleInfo();
}

void BattleServiceClient::ScheduleOpeningCommands() {
    const BattleMode mode = CurrentBattleMode();
    // The automatic test modes start with neither a flag nor the auto-ability command.
    if (mode == BattleMode::AutoTest || mode == BattleMode::AutoTestBoss) {
        return;
    }
    auto commands = locator_->GetInstance<Battle::CommandsSystem>();
    Platform::Vector3 flag;
    // Without a flag source the flag command is still scheduled, at the default vector's position.
    if (auto flagSource = Door<IPlayerFlagPositionSource>()) {
        flag = flagSource->FlagPosition();
    }
    // The interface's float coordinates are converted to the fixed-point type that the command
    // takes.
    const FixMath::F64Vec3 position(F64::FromFloat(flag.x), F64::FromFloat(flag.y), F64::FromFloat(flag.z));
    commands->ScheduleCommand(std::make_shared<Battle::PlaceFlagCommand>(position), -1);
    auto saves = Door<Meta::Managers::SaveData::ISaveDataProvider>();
    // Missing saves or settings count as auto-use switched off, so no command is scheduled.
    const SettingsData* settings = saves ? saves->Get<SettingsData>() : nullptr;
    if (settings != nullptr && settings->IsAutoUseAbility) {
        commands->ScheduleCommand(std::make_shared<Battle::AutoUseAbilityCommand>(true), -1);
    }
}

void BattleServiceClient::JournalBattleStarted() {
    // The mode's number selects its bit in the mask. For mode 3, 0x181e shifted right by 3 is
    // 0x303, whose lowest bit is 1, so the start is journaled; for mode 5 the shift gives 0xC0,
    // whose lowest bit is 0, so it is not.
    const auto raw = static_cast<int32_t>(CurrentBattleMode());
    // The mask covers modes 0 to 12 only; a wider shift would be undefined.
    if (raw < 0 || raw > 12 || ((BattleStartedModesMask >> raw) & 1U) == 0) {
        return;
    }
    ServiceLocatorExtensions::ProcessCommand(*locator_, Meta::CommandProcessor::Commands::Battle::BattleStartedCommand(CurrentBattleMode()));
}

// The metrics event and the start command go out for each reported battle; only the detailed
// snapshot depends on the analytics flag. StartWar calls this after the base start, so the armies,
// hash and systems state describe the war as begun.
void BattleServiceClient::ReportArenaStart(const std::string& battleId) {
    MetricsWrapper::Instance().ReportEvent("battle_info", {{"battle_id", battleId}});
    auto flags = Door<AuthFlagsService>();
    if (flags && flags->IsExtendedBattleAnalyticsEnabled()) {
        const Battle::Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
        boost::json::object info;
        // Passing false takes in inactive units too, so the text lists the whole side.
        info["player_army"] = ArmyText(battlefield, Battle::CharacterGroup::Player, false);
        info["enemy_army"] = ArmyText(battlefield, Battle::CharacterGroup::Enemy, false);
        info["battle_info_json"] = DefaultJson().Serialize(*context_->BattleInfo);
        info["battle_hashcode"] = battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
        info["systems_state"] = locator_->GetInstance<Battle::SystemsManager>()->CollectAdditionalInfo();
        Platform::Preferences::Current()->SetString(StartBattleAdditionalInfoKey,
                                                    GZipCompress::CompressString(boost::json::serialize(info)));
    }
    // Without an opponent source the command is still processed, with both the token and the
    // formation empty.
    auto opponent = Door<IArenaOpponentSource>();
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommand(opponent ? opponent->OpponentBattleToken() : std::nullopt,
                                                          opponent ? opponent->OpponentFormation() : std::nullopt));
}

void BattleServiceClient::LogBattleInfo() {
    if (!context_ || !context_->BattleInfo) {
        return;
    }
    // The token is a server credential: the log never shows it.
    Meta::Modes::BattleInfo shown = *context_->BattleInfo;
    // Only the local copy is masked; the context keeps its real token. A missing token stays
    // missing, so the log still tells the two cases apart.
    if (shown.BattleToken) {
        shown.BattleToken = "***";
    }
    log_->Log("BattleInfo: " + Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(shown));
}

BattleResult BattleServiceClient::EndWar(Battle::CharacterGroup winner) {
    BattleResult result = BattleService::EndWar(winner);
    LogBattleInfo();
    log_->Log(Ember::Format("{0} won on step {1}", Battle::EnumName(winner),
                            locator_->GetInstance<Battle::SystemsManager>()->CurrentStep()));
    // The caller gets the result at once, while the rewards and the popup follow after the delay.
    ScheduleFinish(result);
    return result;
}

void BattleServiceClient::ScheduleFinish(const BattleResult& result) {
    CentralizedTimerService* timers = CentralizedTimerService::Instance();
    // Without a timer service no finish is scheduled, so no rewards are requested for this result.
    if (timers == nullptr) {
        return;
    }
    // The result is captured by value: the parameter refers to a local of EndWar, which is gone
    // when the timer fires.
    timers->RegisterDelayed(
        FinishDelaySeconds, [this, result] { FinishWhenTimerFires(*this, context_, result, log_); }, std::string(),
        true);
}

BattleResult BattleServiceClient::CancelWar() {
    // The war's end clears model data that the jobs started in the last late update still
    // read: they end first.
    if (IsWarRunning()) {
        locator_->GetInstance<Battle::SystemsManager>()->CompleteJobs();
    }
    BattleResult result = BattleService::CancelWar();
    // A result that is not marked cancelled goes back to the caller without a finish.
    if (result.IsCancelled) {
        locator_->GetInstance<Battle::SystemsManager>()->UpdateService(F64::Zero);
        // Starts the finish without the delay EndWar uses and does not wait for it, so the result
        // is returned without the rewards being awaited.
        FinishWithResult(context_, result, std::nullopt, false);
    }
    return result;
}

// Runs one attempt. A first network failure creates a waiter and opens the retry popup; each retry
// is a new call carrying the same waiter. Say the first attempt and retry 1 fail on the network
// and retry 2 succeeds: retry 2 sets the waiter to true, and both earlier calls, suspended on it,
// resume and end.
Tasks::Task<void> BattleServiceClient::FinishWithResult(std::shared_ptr<BattleContext> context, BattleResult result,
                                                        std::optional<Tasks::TaskCompletionSource<bool>> waiter,
                                                        bool retry) {
    // A first attempt resets the count and discards any waiter passed in; only a retry continues
    // an existing chain.
    if (retry) {
        ++context->RetryCount;
    } else {
        context->RetryCount = 0;
        waiter.reset();
    }
    // The exception is kept and handled after the try block because C++ does not allow co_await
    // inside a catch handler, and the network branch has to wait.
    std::exception_ptr failure;
    try {
        IBattleServiceFinisherClient::Rewards rewards;
        // Without a client finisher the rewards stay empty, so no popup opens and the attempt
        // still counts as a success.
        if (auto finisher = std::dynamic_pointer_cast<IBattleServiceFinisherClient>(context->BattleServiceFinisher)) {
            rewards = co_await finisher->CreateRewardsAsync(*context, result);
        }
        if (rewards) {
            UIManager::Instance()->ActivatePopupByName(
                UISetupPopupBattleResult::PopupName,
                std::make_shared<UISetupPopupBattleResult>(result, std::move(*rewards), context->BattleServiceFinisher),
                // At once: the battle's end does not wait on a template load.
                ActivationSettings(false));
        }
        if (waiter) {
            waiter->TrySetResult(true);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return;
    }
    log_->LogError("FinishWithResult exception: " + Ember::ExceptionText(failure));
    if (FinishFailures::IsNetworkFailure(failure)) {
        // Only the first failure creates the waiter. A failed retry reuses the one it was given,
        // so the earlier calls wait for the same outcome.
        if (!waiter) {
            waiter.emplace();
        }
        // Both popup callbacks hold copies of this source, and the code depends on the copies
        // sharing one completion state.
        Tasks::TaskCompletionSource<bool> shared = *waiter;
        auto setup = std::make_shared<UISetupPopupNetworkError>(
            [this, context, result, shared] { FinishWithResult(context, result, shared, true); },
            [this, shared]() mutable {
                // Settled before the army is reset and the battle left, so cancelling also
                // releases every attempt still waiting.
                shared.TrySetResult(false);
                ResetArmy(true);
                LeaveBattle();
            },
            Localization::Get("description_network_error"), true);
        UIManager::Instance()->ActivatePopup<UIPopupNetworkError>(std::move(setup));
        // Only completion matters here; whether the waiter ended with true or false is not read.
        co_await shared.GetTask();
        co_return;
    }
    // A failure that is not a network one ends the chain. The waiter must be settled here, or the
    // earlier attempts would stay suspended.
    if (waiter) {
        waiter->TrySetResult(false);
    }
    // A 404 answer to a retry: the first attempt has been settled already.
    if (FinishFailures::FailedResponseCode(failure) != 404 || context->RetryCount < 1) {
        // A 404 with RetryCount 0 reaches this handler and is shown; a 404 with RetryCount 1 has
        // only been logged above. Any other code, such as 500, is shown on every attempt.
        StandardExceptionHandler handler(
            [this](const std::exception_ptr& exception, const std::string& description,
                   const std::vector<std::string>& codes) { PrintException(exception, description, codes); },
            true);
        handler.Handle(failure);
    }
}

void BattleServiceClient::PrintException(const std::exception_ptr& exception, const std::string& description,
                                         const std::vector<std::string>& codes) {
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_finish_battle_error"), description, exception, codes,
        [this] {
            // The army is rebuilt before leaving, so the player goes back to a renewed battle
            // set-up and not to the fought one.
            ResetArmy(true);
            LeaveBattle();
        },
        std::string()));
}

void BattleServiceClient::LeaveBattle() {
    // Before Initialize there is no locator to return through, and the call does nothing.
    if (locator_ != nullptr) {
        UIButtonReturnFromBattleSettings::Return(*locator_);
    }
}

}  // namespace Client
