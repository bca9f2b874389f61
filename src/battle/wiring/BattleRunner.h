#pragma once
// Plays one recorded battle without a view: sets it up from its input record exactly as the
// device did, replays the player's commands at their steps and reports whether it finished,
// who won and the battlefield hash. Works on a locator wired by ServerDependencies::
// CreateBattle, one locator per battle; a runner and its locator belong to one thread.
//
// Order of calls: Initialize, StartWar, Step until it returns false or the caller's budget
// is spent (reading BattlefieldHash after each step to compare step by step), the results,
// Finish. After Finish, Initialize sets up the next battle on the same locator: a sound
// battle then plays exactly as it did on a fresh one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/input/CommandsSystem.h"
#include "battle/kernel/Services.h"
#include "records/modes/BattleInfo.h"

namespace Battle {

class BattleRandom;
class BattlefieldOwner;
class IBattleService;
class SystemsManager;

class BattleRunner {
public:
    // The record and the command log as JSON text (the battle JSON settings). Malformed text,
    // a command "$type" outside the three known ones or an unsupported mode fails, and then
    // nothing is set up.
    void Initialize(IServiceLocator& serviceLocator, std::string_view battleInfo, std::string_view rawUserInput);
    void Initialize(IServiceLocator& serviceLocator, std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                    std::string_view rawUserInput);
    void Initialize(IServiceLocator& serviceLocator, std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                    CommandsSystem::Queue battleCommands);

    void StartWar();
    // One full update cycle of TimeStep; true while the war still runs after it. Does nothing
    // and returns false once the war is over.
    bool Step();
    // Cancels a running war, then completes the last step's jobs.
    void Finish();

    // The war is not running (finished or cancelled).
    bool IsFinished() const;
    bool IsPlayerWin() const;
    int32_t BattlefieldHash() const;
    // No job of the last step is still running.
    bool StepCompleted() const;

private:
    IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<SystemsManager> systemsManager_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

}  // namespace Battle
