#include "ClientBattleRun.h"

#include <utility>

#include "BattleRunArguments.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/IBattleReportService.h"
#include "battle/kernel/IWallClock.h"
#include "battle/world/MoveService.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BattleServiceBusClient.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/EntryPoint2.h"
#include "client/ui/framework/GameStateController.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigManager.h"
#include "config/IConfigStoragePrewarmer.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/IEngine.h"
#include "services/ILogger.h"

namespace Ember {

namespace {

constexpr std::string_view BattleInfoPrefix = "BattleInfo: ";

// The run journals nothing: the meta state is not there.
class NoMetaCommands final : public Client::IClientCommandProcessor {
public:
    void ProcessInvocation(Client::ICommandInvocation&) override {}
};

// Reads the run's record after the lobby root's updates of each frame.
class StepProbe final : public Platform::Component {
public:
    explicit StepProbe(ClientBattleRun& run) : Platform::Component(Platform::ComponentUpdates::Update), run_(run) {}

protected:
    void Update() override { run_.AfterUpdate(); }

private:
    ClientBattleRun& run_;
};

// The lobby root's lists hold the step driver once the client's battle services are all
// registered; until then the run gives its root a list of the driver alone.
std::vector<Client::Startup::EntryPoint2::UpdatableType> DriverEntries() {
    return {{Client::SystemsManagerUpdater::OwnerName,
             [](Meta::Core::ServiceLocation::IServiceLocator& locator) -> std::shared_ptr<Meta::Core::ServiceLocation::IService> {
                 return locator.GetInstance<Client::SystemsManagerUpdater>();
             }}};
}

}  // namespace

// The battle's lines stay in the run; its errors reach the engine console.
class ClientBattleRun::Logger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string& message) override { Platform::Engine::Current()->LogError(message); }
    void Log(const std::string& message) override {
        if (message.rfind(BattleInfoPrefix, 0) == 0 && FirstBattleInfo.empty()) {
            FirstBattleInfo = message.substr(BattleInfoPrefix.size());
        }
    }
    void LogWarning(const std::string&) override {}

    std::string FirstBattleInfo;
};

ClientBattleData LoadClientBattleData(const std::filesystem::path& dataDir) {
    class Quiet final : public Meta::Managers::ILogger {
    public:
        void LogError(const std::string& message) override { Platform::Engine::Current()->LogError(message); }
        void Log(const std::string&) override {}
        void LogWarning(const std::string&) override {}
    };
    auto storage = std::make_shared<Config::FileConfigStorage>(dataDir / "configs",
                                                              std::make_shared<Config::CompletedPrewarmer>());
    auto configs = std::make_shared<Config::ConfigManager>(storage, nullptr, std::make_shared<Quiet>());
    Model::Configs::ConfigPrewarmer().Prewarm(*configs);
    auto container = std::make_shared<Battle::BattleConfigsContainer>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir / "battle" / "Configs").string()));
    container->Prewarm();
    return {configs, container};
}

RecordingBattleFinisher::~RecordingBattleFinisher() = default;

void RecordingBattleFinisher::CreateRewards(Battle::BattleContext&, const Battle::BattleResult&) {}

void RecordingBattleFinisher::ApplyRewards(bool, bool, bool, bool) {}

Client::Tasks::Task<RecordingBattleFinisher::Rewards> RecordingBattleFinisher::CreateRewardsAsync(
    Battle::BattleContext&, const Battle::BattleResult& battleResult) {
    Results.push_back(battleResult);
    return Client::Tasks::FromResult(Rewards(std::vector<Meta::Modes::MatchReward>()));
}

ClientBattleRun::ClientBattleRun(std::shared_ptr<Model::Configs::IConfigManager> configs,
                                 const Battle::BattleConfigsContainer& container, std::string record,
                                 std::string commands, int32_t workers, JobFactory jobs)
    : configs_(std::move(configs)),
      container_(container),
      recordText_(std::move(record)),
      commandsText_(std::move(commands)),
      workers_(workers),
      jobs_(std::move(jobs)),
      logger_(std::make_shared<Logger>()) {}

ClientBattleRun::~ClientBattleRun() { Stop(); }

void ClientBattleRun::Start() {
    using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(recordText_));
    Battle::CommandsSystem::Queue taps = Battle::ReadCommandLog(commandsText_);

    auto& locator = Client::ServiceLocator::Instance();
    locator.Wipe();
    container_.Register(locator);
    Battle::Dependencies::Register(locator);
    locator.Register<Meta::Managers::ILogger>(std::shared_ptr<Meta::Managers::ILogger>(logger_));
    locator.Register<Model::Configs::IConfigManager>(configs_);
    const int32_t workers = workers_;
    JobFactory jobs = jobs_ ? jobs_ : JobFactory([workers](std::vector<std::function<void(int)>> steps) {
        return std::unique_ptr<Battle::IParallelJob>(std::make_unique<Battle::ParallelJob>(std::move(steps), workers));
    });
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(
        std::make_shared<Battle::IParallelJob::ParallelJobFactory>(std::move(jobs)));
    locator.Register<Battle::IBattleServiceBus>(std::shared_ptr<Battle::IBattleServiceBus>(
        std::make_shared<Client::BattleServiceBusClient>(std::make_shared<Battle::BattleServiceBus>(),
                                                         Client::ServiceBus::Instance())));
    locator.Register<Battle::MoveService>();
    locator.RegisterInterface<Battle::IMoveService, Battle::MoveService>();
    locator.Register<Battle::AnimationService>();
    locator.RegisterInterface<Battle::IAnimationService, Battle::AnimationService>();
    locator.Register<Battle::DummyBattleReportService>();
    locator.RegisterInterface<Battle::IBattleReportService, Battle::DummyBattleReportService>();
    service_ = std::make_shared<Client::BattleServiceClient>();
    locator.Register<Client::BattleServiceClient>(service_);
    locator.RegisterInterface<Battle::IBattleService, Client::BattleServiceClient>();
    locator.RegisterInterface<Battle::IFlagPositionInput, Client::BattleServiceClient>();
    locator.Register<Battle::IWallClock>(std::make_shared<Battle::SystemWallClock>());
    locator.Register<Client::IClientCommandProcessor>(std::make_shared<NoMetaCommands>());
    locator.Register<Client::AuthFlagsService>(std::make_shared<Client::AuthFlagsService>());
    locator.Register<Client::CloudTimeManager>(std::make_shared<Client::CloudTimeManager>());
    locator.Register<Client::SystemsManagerUpdater>();
    locator.GetInstance<Battle::BattlefieldService>();
    locator.GetInstance<Battle::BattleTalentsService>();
    locator.GetInstance<Client::BattleServiceClient>();
    systems_ = locator.GetInstance<Battle::SystemsManager>();
    Client::CentralizedTimerService::Instance();

    auto& engine = *Platform::Engine::Current();
    root_ = &engine.CreateNode("UISetup");
    auto entry = std::make_shared<Client::Startup::EntryPoint2>();
    entry->SetTypes(DriverEntries(), DriverEntries());
    entry->SetManagerSteps({});
    engine.AddComponent(*root_, entry);
    engine.AddComponent(*root_, std::make_shared<StepProbe>(*this));

    // The mode's set-up, then the Battle game state starts the war.
    service_->SetupContext(Battle::BattleContext::CreateFromInfo(info, locator, finisher_, nullptr, nullptr));
    Client::GameStateController::Instance().SwitchState(Client::GameState::Battle);
    auto commands = locator.GetInstance<Battle::CommandsSystem>();
    for (const auto& [step, list] : taps) {
        for (const auto& command : list) {
            commands->ScheduleCommand(command, step);
        }
    }
    record_.Commands = commands->CommandsQueue;
    record_.LoggedBattleInfo = logger_->FirstBattleInfo;
    record_.Outcome.Mode = info->Mode;
    // One hash a step: room for a battle of the full step budget, so a frame allocates nothing.
    record_.StepHashes.reserve(BattleRunOptions::DefaultMaxSteps);
    started_ = true;
}

void ClientBattleRun::AfterUpdate() {
    if (!started_ || !systems_ || systems_->CurrentStep() == lastStep_ || record_.Outcome.Finished) {
        return;
    }
    lastStep_ = systems_->CurrentStep();
    auto owner = Client::ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>();
    const Battle::Battlefield* battlefield = owner ? owner->CurrentBattlefield() : nullptr;
    const int32_t hash = battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
    record_.StepHashes.push_back(hash);
    record_.Outcome.Steps = lastStep_;
    record_.Outcome.Hash = hash;
    if (!service_->IsWarRunning()) {
        record_.Outcome.Finished = true;
        record_.Outcome.PlayerWin = service_->WinnerGroup() == Battle::CharacterGroup::Player;
    }
}

bool ClientBattleRun::IsDone() const { return record_.Outcome.Finished && !finisher_->Results.empty(); }

void ClientBattleRun::Stop() {
    if (!started_) {
        return;
    }
    started_ = false;
    if (service_ && service_->IsWarRunning()) {
        service_->CancelWar();
    }
    Client::GameStateController::Instance().SwitchState(Client::GameState::Menu);
    if (root_ != nullptr) {
        auto engine = Platform::Engine::Current();
        engine->Destroy(*root_);
        // The lobby root tears the locator down while it is still wired.
        if (auto* headless = dynamic_cast<Platform::HeadlessEngine*>(engine.get())) {
            headless->EndFrame();
        }
        root_ = nullptr;
    }
    systems_.reset();
    Client::ServiceLocator::Instance().Wipe();
    Client::ServiceBus::Instance().Wipe();
    service_.reset();
}

}  // namespace Ember
