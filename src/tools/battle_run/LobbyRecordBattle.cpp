#include "tools/battle_run/LobbyRecordBattle.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "client/battle/driver/BattleComparer.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/startup/modes/BossManager.h"
#include "client/startup/modes/LevelServiceClient.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "platform/Engine.h"
#include "services/ILogger.h"

namespace Ember {

LobbyRecordBattle::LobbyRecordBattle(std::string record, std::string commands, bool waitForStart)
    : recordText_(std::move(record)), commandsText_(std::move(commands)), waitForStart_(waitForStart) {}

LobbyRecordBattle::~LobbyRecordBattle() { Stop(); }

void LobbyRecordBattle::Start() {
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(recordText_));
    taps_ = Battle::ReadCommandLog(commandsText_);
    auto& locator = Client::ServiceLocator::Instance();
    // The campaign's rewards and level reports are the player's; a boss fight is finished and
    // paid by the boss hunt's manager against the game server. The other modes' finishes need
    // the lobby's own match-up, which a record does not have: their results give no rewards.
    finisher_ = std::make_shared<RecordingBattleFinisher>();
    std::shared_ptr<Client::IBattleServiceFinisherClient> finisher = finisher_;
    std::shared_ptr<Battle::IBattleReportServiceSessionStarter> starter = std::make_shared<RecordReportStarter>(info->Mode);
    if (info->Mode == Meta::Modes::BattleMode::Campaign) {
        auto level = locator.GetInstance<Client::Managers::LevelServiceClient>();
        finisher_->Inner = level;
        starter = level;
    } else if (info->Mode == Meta::Modes::BattleMode::HonorHunt) {
        auto boss = locator.GetInstance<Client::Managers::BossManager>();
        finisher = boss;
        starter = boss;
    }
    context_ = Battle::BattleContext::CreateFromInfo(info, locator, finisher, starter, nullptr);
    context_->StoredRecord = true;
    if (compareFolder_) {
        comparer_ = std::make_shared<Client::BattleComparer>(*compareFolder_);
        comparer_->SetLogger(std::make_shared<ClientBattleRun::CompareLog>(record_.CompareLines));
        comparer_->Initialize(locator);
    }
    Client::ServiceBus::Instance().Subscribe<Client::EventGameStateChanged>(this, &LobbyRecordBattle::OnGameStateChanged);
    subscribed_ = true;
    record_.Outcome.Mode = info->Mode;
    // One hash a step: room for a battle of the full step budget, so a frame allocates nothing.
    record_.StepHashes.reserve(DefaultBattleMaxSteps);
    // The lobby's set-up opens the game screen on it; a record that cannot be set up fails its run.
    Client::BattleServiceClient::Instance()->SetupContextOrThrow(context_);
}

bool LobbyRecordBattle::Current() const {
    return context_ != nullptr && Client::BattleServiceClient::Instance()->Context() == context_;
}

// The Start button of the game screen's set-up bar, as a tap on it would.
void LobbyRecordBattle::TapStart() {
    for (const auto& button : Platform::FindComponentsOfType<Client::UIButtonStartBattle>(*Platform::Engine::Current())) {
        if (button->Node() == nullptr || !button->Node()->ActiveInHierarchy()) continue;
        startTapped_ = true;
        button->PerformNormalClick();
        return;
    }
}

// The Battle state has started the war: its commands are the record's, from its first step.
void LobbyRecordBattle::OnGameStateChanged(const Client::EventGameStateChanged& e) {
    const auto& service = Client::BattleServiceClient::Instance();
    if (warBegun_ || e.CurrentGameState() != Client::GameState::Battle || !Current() || !service->IsWarRunning()) return;
    warBegun_ = true;
    auto commands = Client::ServiceLocator::Instance().GetInstance<Battle::CommandsSystem>();
    commands->CommandsQueue = Battle::CommandsSystem::Queue();
    for (const auto& [step, list] : taps_) {
        for (const auto& command : list) commands->ScheduleCommand(command, step);
    }
    record_.Commands = commands->CommandsQueue;
    if (context_->BattleInfo) {
        record_.LoggedBattleInfo =
            Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(*context_->BattleInfo);
    }
}

void LobbyRecordBattle::AfterFrame() {
    if (!subscribed_ || record_.Outcome.Finished || !Current()) return;
    if (!waitForStart_ && !startTapped_ && context_->State == Battle::BattleState::ReadyToStart) TapStart();
    auto& locator = Client::ServiceLocator::Instance();
    auto systems = Client::FindService<Battle::SystemsManager>(locator);
    if (!warBegun_ || !systems || systems->CurrentStep() == lastStep_ || systems->CurrentStep() <= 0) return;
    lastStep_ = systems->CurrentStep();
    auto owner = Client::FindService<Battle::BattlefieldService>(locator);
    const Battle::Battlefield* battlefield = owner ? owner->CurrentBattlefield() : nullptr;
    const int32_t hash = battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
    record_.StepHashes.push_back(hash);
    // Commands the HUD queued while the war ran belong to its input.
    if (auto commands = Client::FindService<Battle::CommandsSystem>(locator)) record_.Commands = commands->CommandsQueue;
    record_.Outcome.Steps = lastStep_;
    record_.Outcome.Hash = hash;
    // The shadow's step and job scheduling after the client's of this frame.
    if (comparer_) {
        comparer_->UpdateService(Battle::SystemsManager::TimeStep);
        comparer_->LateUpdateService();
    }
    const auto& service = Client::BattleServiceClient::Instance();
    if (!service->IsWarRunning()) {
        record_.Outcome.Finished = true;
        record_.Outcome.PlayerWin = service->WinnerGroup() == Battle::CharacterGroup::Player;
        if (auto report = Client::FindService<Client::BattleReportService>(locator)) {
            record_.ReportPlayer = ReportTotalsOf(report->GetSession(Battle::CharacterGroup::Player));
            record_.ReportEnemy = ReportTotalsOf(report->GetSession(Battle::CharacterGroup::Enemy));
        }
    }
}

void LobbyRecordBattle::Stop() {
    if (!subscribed_) return;
    subscribed_ = false;
    comparer_.reset();
    Client::ServiceBus::Instance().Unsubscribe<Client::EventGameStateChanged>(this, &LobbyRecordBattle::OnGameStateChanged);
}

}  // namespace Ember
