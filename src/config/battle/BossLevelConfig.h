#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnitStats.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class BossAbilityConfig;

// One level of a boss. A boss is one unit that cannot be killed by health; its combat
// figures are fixed here, its abilities come from the bossAbility rows of the level.
#define EMBER_BOSS_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                          \
    REF(BossConfig, BossId, BossTable)               \
    FIELD(int32_t, Level)                            \
    FIELD(int32_t, LevelupTimeInSeconds)

class BossLevelConfig final : public IConfig, public IUnitStats {
    EMBER_CONFIG_ROW(BossLevelConfig, "bossLevel", EMBER_BOSS_LEVEL_MEMBERS)

    int32_t Count() const override { return 1; }
    int32_t Health() const override { return std::numeric_limits<int32_t>::max(); }
    int32_t Attack() const override { return 0; }
    float AttackRange() const override { return 0.0f; }
    float MinAttackDistance() const override { return 0.0f; }
    int32_t AoeRadius() const override { return 0; }
    int32_t Defense() const override { return 0; }
    float MoveSpeed() const override { return 0.0f; }
    float Aspd() const override { return 0.0f; }
    float AttackCooldown() const override { return 0.0f; }
    int32_t Power() const override { return 0; }
    int32_t AoeAngle() const override { return 0; }
    int32_t MaxAttackers() const override { return 0; }
    IAbility* ActiveAbility() const override { return nullptr; }

    // The abilities of this level's bossAbility rows that resolve, in file order.
    const std::vector<IAbility*>& Abilities() const override;
    // The bossAbility rows behind Abilities.
    const std::vector<BossAbilityConfig*>& BossAbilities() const;
    // No row names a boss's default attack: each level has a placeholder of its own.
    IAbility* DefaultAbility() const override;

    std::string ToString() const { return "Key: " + Key(); }

private:
    void EnsureInitialized() const;

    OnceFlag initialized_;
    mutable std::vector<IAbility*> abilities_;
    mutable std::vector<BossAbilityConfig*> bossAbilities_;
    mutable std::unique_ptr<AbilityFakeConfig> defaultAbility_;
};

}  // namespace Model::Configs
