#pragma once
// The set-up of one battle as the war manager reads and writes it. A shell for now: the
// fields the war manager uses; the battle setup fills in the per-mode construction.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleResult.h"
#include "battle/core/Factory.h"
#include "battle/setup/BattleCriteria.h"
#include "meta/modes/records/BattleInfo.h"
#include "battle/units/Battlefield.h"
#include "battle/units/UnitArmy.h"
#include "config/battle/IBattleFieldAbility.h"
#include "math/F64.h"
#include "meta/modes/records/BattleMode.h"

namespace Battle {

using ArmyFactory = IFactory<std::shared_ptr<UnitArmy>>;

struct ArenaContext {
    Meta::Modes::ArenaBattleType ArenaBattleType = Meta::Modes::ArenaBattleType::NotApplicable;
};

class BattleContext {
public:
    // A wall-clock range for reports only.
    struct DateTimeRange {
        std::optional<std::chrono::system_clock::time_point> Start;
        std::optional<std::chrono::system_clock::time_point> Finish;
    };

    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
    BattleState State = BattleState::NotReady;
    std::shared_ptr<const Meta::Modes::BattleInfo> Info;
    bool SwitchToBattleSettingsOnLoad = false;
    std::shared_ptr<ArmyFactory> PlayerUnitArmyFactory;
    std::shared_ptr<ArmyFactory> EnemyUnitArmyFactory;
    std::shared_ptr<IFinishBattleCriteria> FinishCriteria;
    std::shared_ptr<IStartBattleCriteria> StartCriteria;
    // Either may be absent.
    std::optional<BattlefieldAbilities> PlayerBattlefieldAbilities;
    std::optional<BattlefieldAbilities> EnemyBattlefieldAbilities;
    std::shared_ptr<TalentLevels> PlayerTalents;
    std::string EnemyFormation;
    int32_t EnemyArmyPower = 0;
    int32_t EnemyHeroLevel = 0;
    int32_t MoneyRewardFromBattle = 0;
    FixMath::F64 MoneyFromBattlefieldMultiplier = FixMath::F64::One;
    std::optional<Battle::ArenaContext> ArenaContext;
    DateTimeRange BattleSetupTime;
    DateTimeRange BattleTime;
};

}  // namespace Battle
