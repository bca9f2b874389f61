/*
 * Runs a second, shadow battle beside the client's and compares the two after each step.
 * Initialize gathers the client's battle services and listens on the client bus; a war start then
 * builds a fresh service locator, a runner and the shadow's services in OnWarStarted. From there
 * the owner drives UpdateService and then LateUpdateService, which do nothing unless running_ is
 * set. log_ controls the hash comparison separately, so the shadow can go on stepping after
 * reporting has stopped. DropShadow releases what a war built, both before the next war and on
 * destruction.
 */
#include "client/battle/driver/BattleComparer.h"

#include <utility>
#include <vector>

#include "base/Format.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IBattleService.h"
#include "client/core/ServiceBus.h"
#include "config/IConfigManager.h"
#include "platform/Application.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

namespace {

constexpr int kShadowWorkers = 16;

}  // namespace

BattleComparer::BattleComparer(std::filesystem::path configsFolder) : configsFolder_(std::move(configsFolder)) {}

BattleComparer::~BattleComparer() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &BattleComparer::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &BattleComparer::OnWarEnded);
    DropShadow();
}

void BattleComparer::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clientLocator_ = &serviceLocator;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &BattleComparer::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &BattleComparer::OnWarEnded);
    originalBattlefieldOwner_ = serviceLocator.GetInstance<Battle::BattlefieldOwner>();
    originalBattleService_ = serviceLocator.GetInstance<Battle::IBattleService>();
    originalSystemsManager_ = serviceLocator.GetInstance<Battle::SystemsManager>();
    originalCommandsSystem_ = serviceLocator.GetInstance<Battle::CommandsSystem>();
    // A logger given through SetLogger before this call is kept; the client's fills in only when
    // none was set.
    if (!logger_) {
        logger_ = serviceLocator.GetInstance<Meta::Managers::ILogger>();
    }
}

void BattleComparer::OnWarStarted(Battle::EventWarManagerWarStarted& /*event*/) {
    const Meta::Modes::BattleInfo* info = originalBattleService_->GetBattleInfo();
    if (info == nullptr || info->Mode == Meta::Modes::BattleMode::TestBattle) {
        return;
    }
    // Releases the previous war's shadow while its locator and bus are still reachable; the
    // assignments below would overwrite them.
    DropShadow();
    const std::filesystem::path folder =
        configsFolder_.empty() ? Platform::Application::DataPath() / "Battle" / "Configs" : configsFolder_;
    battleServiceLocator_ = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    auto jobs = std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [](std::vector<std::function<void(int)>> steps) {
            return std::unique_ptr<Battle::IParallelJob>(
                std::make_unique<Battle::ParallelJob>(std::move(steps), kShadowWorkers));
        });
    // The logger and config manager are the client's own instances; the battle services resolved
    // below come from the shadow's own locator.
    Battle::ServerDependencies::CreateBattle(
        *battleServiceLocator_, logger_, clientLocator_->GetInstance<Model::Configs::IConfigManager>(),
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(folder.string()), std::move(jobs));
    systemsManager_ = battleServiceLocator_->GetInstance<Battle::SystemsManager>();
    battleService_ = battleServiceLocator_->GetInstance<Battle::IBattleService>();
    battlefieldOwner_ = battleServiceLocator_->GetInstance<Battle::BattlefieldOwner>();
    commandsSystem_ = battleServiceLocator_->GetInstance<Battle::CommandsSystem>();
    // Subscribes on the shadow's bus, not ServiceBus::Instance, so the ends of the two wars arrive
    // in different handlers.
    battleServiceLocator_->GetInstance<Battle::IBattleServiceBus>()->Subscribe<Battle::EventWarManagerWarEnded>(
        this, &BattleComparer::OnChildWarEnded);
    runner_ = std::make_unique<Battle::BattleRunner>();
    runner_->Initialize(*battleServiceLocator_, std::make_shared<const Meta::Modes::BattleInfo>(*info),
                        originalCommandsSystem_->CommandsQueue);
    // Set before StartWar, so a war that ends inside that call can clear it through
    // OnChildWarEnded without being overwritten.
    running_ = true;
    runner_->StartWar();
    // Non-owning and read once per war; the comparisons use this pointer until DropShadow clears
    // it.
    originalBattlefield_ = originalBattlefieldOwner_->CurrentBattlefield();
    log_ = true;
}

// Only a cancelled war stops the shadow here. After a normal end it keeps stepping, so
// LateUpdateService can still notice a shadow war that outlives the client's.
void BattleComparer::OnWarEnded(Battle::EventWarManagerWarEnded& event) {
    if (event.BattleResult.IsCancelled) {
        running_ = false;
    }
}

void BattleComparer::OnChildWarEnded(Battle::EventWarManagerWarEnded& /*event*/) {
    if (logger_) logger_->Log("Child war ended");
    running_ = false;
}

void BattleComparer::UpdateService(FixMath::F64 deltaTime) {
    if (!running_) {
        return;
    }
    // The commands the player scheduled since the last step reach the shadow too.
    commandsSystem_->CommandsQueue = originalCommandsSystem_->CommandsQueue;
    systemsManager_->UpdateService(deltaTime);
    // Runs after the step and before the comparison, so a change made by the hook shows up in the
    // same step's result.
    if (fault_ && battlefieldOwner_->CurrentBattlefield() != nullptr) {
        fault_(*battlefieldOwner_->CurrentBattlefield());
    }
    if (!log_ || !logger_) {
        return;
    }
    if (ShadowWarRunning() != ClientWarRunning()) {
        logger_->LogError(Ember::Format("Battle not finished at step {0}", ShadowStep()));
    }
    if (BattlefieldsDiffer()) {
        logger_->LogError(Ember::Format("Battle state hash diff update {0}", ShadowStep()));
    }
}

void BattleComparer::LateUpdateService() {
    if (!running_) {
        return;
    }
    systemsManager_->LateUpdateService();
    // The client's war is over but the shadow's is not: report it once and stop, since clearing
    // running_ makes later calls return early.
    if (ShadowWarRunning() && !ClientWarRunning()) {
        if (logger_) logger_->LogError(Ember::Format("Battle not finished at step {0}", ShadowStep()));
        running_ = false;
    }
    if (log_ && BattlefieldsDiffer()) {
        // Also silences the checks in UpdateService, which returns early without log_; the shadow
        // itself keeps stepping.
        log_ = false;
        if (logger_) logger_->LogError(Ember::Format("Battle state hash diff late update {0}", ShadowStep()));
    }
}

bool BattleComparer::BattlefieldsDiffer() const {
    const Battle::Battlefield* shadow = battlefieldOwner_ ? battlefieldOwner_->CurrentBattlefield() : nullptr;
    if (shadow == nullptr || originalBattlefield_ == nullptr) {
        // With a battlefield missing there is nothing to hash: two nulls count as equal, one null
        // as a difference.
        return shadow != originalBattlefield_;
    }
    return !Battle::BattlefieldHashCalculator::Compare(*originalBattlefield_, *shadow);
}

bool BattleComparer::ShadowWarRunning() const { return battleService_ && battleService_->IsWarRunning(); }

bool BattleComparer::ClientWarRunning() const { return originalBattleService_ && originalBattleService_->IsWarRunning(); }

int32_t BattleComparer::ShadowStep() const { return systemsManager_ ? systemsManager_->CurrentStep() : 0; }

void BattleComparer::DropShadow() {
    running_ = false;
    if (!battleServiceLocator_) {
        return;
    }
    // The bus comes from the locator, so unsubscribing must precede TearDown. The runner then
    // finishes before the services are let go, and the locator goes last.
    battleServiceLocator_->GetInstance<Battle::IBattleServiceBus>()->Unsubscribe<Battle::EventWarManagerWarEnded>(
        this, &BattleComparer::OnChildWarEnded);
    if (runner_) {
        runner_->Finish();
    }
    runner_.reset();
    commandsSystem_.reset();
    battlefieldOwner_.reset();
    battleService_.reset();
    systemsManager_.reset();
    battleServiceLocator_->TearDown();
    battleServiceLocator_.reset();
    originalBattlefield_ = nullptr;
}

}  // namespace Client
