#pragma once
// Boss battles: besides the side counts, over once the boss has taken more damage than the
// player's army power allows. The ceiling is fixed at the first check of each battle.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/kernel/Services.h"
#include "battle/setup/BattleCriteria.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class BattleBossManager;
class EventBattleFinished;
class IBattleService;
class IBattleServiceBus;

class BossFinishBattleCriteria final : public IFinishBattleCriteria, public virtual IServiceLocation {
public:
    struct State {
        int32_t MaxDamage = 0;
    };

    ~BossFinishBattleCriteria() override;

    void Initialize(IServiceLocator& locator) override;

    bool IsFinished(Battlefield& battlefield, CharacterGroup& winner) override;
    FinishBattleCheckStrategy CheckStrategy() const override { return FinishBattleCheckStrategy::Tick; }

    // The ceiling of the running battle; empty before its first check.
    const std::optional<State>& CurrentState() const { return state_; }

    void OnBattleFinished(const EventBattleFinished& event);

private:
    std::shared_ptr<BattleBossManager> bossManager_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    // Not owned: the war manager's context holds these criteria, and the locator owns both.
    IBattleService* battleService_ = nullptr;
    std::optional<State> state_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BossFinishBattleCriteria, "Battle.BossFinishBattleCriteria")
