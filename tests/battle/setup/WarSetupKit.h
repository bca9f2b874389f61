#pragma once
// The war kit with the boss fight's services: the boss finish criteria, a battlefield that
// answers the time limit as the battlefield service does, and boss battles set up by id.

#include <memory>
#include <string>

#include "../kit/WarKit.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BossFinishBattleCriteria.h"
#include "battle/world/BusEvents.h"

namespace Battle::TestKit {

struct WarSetupKit : WarKit {
    WarSetupKit() {
        Locator.Register<BossFinishBattleCriteria>();
        Bus->Subscribe<BusEvents::EventBattleTimePassed>(this, &WarSetupKit::OnTimePassed);
        Bus->Subscribe<BusEvents::Boss::EventBossMaxDamage>(this, &WarSetupKit::OnBossMaxDamage);
    }
    ~WarSetupKit() {
        Bus->Unsubscribe<BusEvents::EventBattleTimePassed>(this, &WarSetupKit::OnTimePassed);
        Bus->Unsubscribe<BusEvents::Boss::EventBossMaxDamage>(this, &WarSetupKit::OnBossMaxDamage);
    }

    // Sets up a battle of that mode and boss; the returned record stays writable.
    std::shared_ptr<Meta::Modes::BattleInfo> Setup(Meta::Modes::BattleMode mode, const std::string& bossId = {},
                                                   int32_t playerPower = 0) {
        auto context = std::make_shared<BattleContext>();
        context->Mode = mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        info->BossId = bossId;
        info->PlayerArmyPower = playerPower;
        context->BattleInfo = info;
        War->SetupContext(context);
        return info;
    }

    // Steps until the war ends or the limit is reached; the number of steps taken.
    int StepWhileRunning(int limit) {
        int steps = 0;
        while (War->IsWarRunning() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    std::shared_ptr<BossFinishBattleCriteria> BossCriteria() { return Locator.GetInstance<BossFinishBattleCriteria>(); }

    int TimePassed = 0;
    int BossMaxDamage = 0;

private:
    // The battlefield service's answer: the enemy wins.
    void OnTimePassed(const BusEvents::EventBattleTimePassed&) {
        ++TimePassed;
        Bus->Publish(EventBattleFinished{Battlefields->CurrentBattlefield(), CharacterGroup::Enemy});
    }
    void OnBossMaxDamage(const BusEvents::Boss::EventBossMaxDamage&) { ++BossMaxDamage; }
};

}  // namespace Battle::TestKit
