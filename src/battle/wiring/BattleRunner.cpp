/*
 * Plays a battle by delegating to services fetched from the locator. The two text overloads of
 * Initialize parse their input and hand it to the last one, which stores the services, builds the
 * context, seeds the random source and fills the command queue. Step then moves the war on by one
 * fixed time step per call, and Finish ends it. The service pointers are null until Initialize has
 * run, so it must come before every other call.
 */
#include "battle/wiring/BattleRunner.h"

#include <utility>

#include "base/Exceptions.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandLog.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IBattleService.h"

namespace Battle {

using Utils::JsonConverters::BattleInfoJsonSettings;

void BattleRunner::Initialize(IServiceLocator& serviceLocator, std::string_view battleInfo,
                              std::string_view rawUserInput) {
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(battleInfo));
    Initialize(serviceLocator, std::move(info), rawUserInput);
}

void BattleRunner::Initialize(IServiceLocator& serviceLocator, std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                              std::string_view rawUserInput) {
    CommandsSystem::Queue commands = ReadCommandLog(rawUserInput);
    Initialize(serviceLocator, std::move(battleInfo), std::move(commands));
}

void BattleRunner::Initialize(IServiceLocator& serviceLocator, std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                              CommandsSystem::Queue battleCommands) {
    // Checked before any member is assigned, so a null record leaves the runner with the services
    // it already had.
    if (!battleInfo) {
        throw Ember::ArgumentNullException("battleInfo");
    }
    serviceLocator_ = &serviceLocator;
    systemsManager_ = serviceLocator.GetInstance<SystemsManager>();
    battleService_ = serviceLocator.GetInstance<IBattleService>();
    battleRandom_ = serviceLocator.GetInstance<BattleRandom>();
    battlefieldOwner_ = serviceLocator.GetInstance<BattlefieldOwner>();

    // Copied out first, because the record is moved into CreateFromInfo below and may be null
    // afterwards.
    const int32_t seed = battleInfo->Seed;
    std::shared_ptr<BattleContext> context =
        BattleContext::CreateFromInfo(std::move(battleInfo), serviceLocator, nullptr, nullptr, nullptr);
    // The set-up reseeds with 0, so the record's seed never changes the battle; the device
    // does the same.
    battleRandom_->SetSeed(seed);
    battleService_->SetupContext(std::move(context));
    // Replaces the whole queue, so commands left from an earlier battle on this locator do not
    // carry over.
    serviceLocator.GetInstance<CommandsSystem>()->CommandsQueue = std::move(battleCommands);
}

void BattleRunner::StartWar() { battleService_->StartWar(); }

bool BattleRunner::Step() {
    if (IsFinished()) {
        return false;
    }
    systemsManager_->FullUpdateCycle(SystemsManager::TimeStep);
    // Asked again because this cycle may have ended the war. A war that ends in its third cycle
    // gives true, true, false, and a fourth call runs no cycle.
    return !IsFinished();
}

void BattleRunner::Finish() {
    if (battleService_->IsWarRunning()) {
        battleService_->CancelWar();
    }
    // Completes the jobs the last cycle started; steps once more only while the battlefield is active.
    systemsManager_->UpdateService(FixMath::F64::Zero);
}

bool BattleRunner::IsFinished() const { return !battleService_->IsWarRunning(); }

bool BattleRunner::IsPlayerWin() const {
    // The winner side decides, also in a boss battle, whose war result counts every fight as won.
    return IsFinished() && battleService_->WinnerGroup() == CharacterGroup::Player;
}

// Gives 0 while there is no current battlefield.
int32_t BattleRunner::BattlefieldHash() const {
    const Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    return battlefield == nullptr ? 0 : BattlefieldHashCalculator::Calculate(*battlefield);
}

bool BattleRunner::StepCompleted() const { return systemsManager_->StepCompleted(); }

}  // namespace Battle
