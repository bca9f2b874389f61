#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

class BossAbilityConfig;

// One level of a boss. A boss is one unit that cannot be killed by health; its combat
// figures are fixed here, its abilities come from the bossAbility rows of the level.
#define EMBER_BOSS_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                          \
    REF(BossConfig, BossId, BossTable)               \
    FIELD(int32_t, Level)                            \
    FIELD(int32_t, LevelupTimeInSeconds)

class BossLevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossLevelConfig, "bossLevel", EMBER_BOSS_LEVEL_MEMBERS)

    int32_t Count() const { return 1; }
    int32_t Health() const { return std::numeric_limits<int32_t>::max(); }
    int32_t Attack() const { return 0; }
    float AttackRange() const { return 0.0f; }
    float MinAttackDistance() const { return 0.0f; }
    int32_t AoeRadius() const { return 0; }
    int32_t Defense() const { return 0; }
    float MoveSpeed() const { return 0.0f; }
    float Aspd() const { return 0.0f; }
    float AttackCooldown() const { return 0.0f; }
    int32_t Power() const { return 0; }
    int32_t AoeAngle() const { return 0; }
    int32_t MaxAttackers() const { return 0; }
    IAbility* ActiveAbility() const { return nullptr; }

    // The abilities of this level's bossAbility rows that resolve, in file order.
    const std::vector<IAbility*>& Abilities() const;
    // The bossAbility rows behind Abilities.
    const std::vector<BossAbilityConfig*>& BossAbilities() const;
    // No row names a boss's default attack: each level has a placeholder of its own.
    IAbility* DefaultAbility() const;

    std::string ToString() const { return "Key: " + Key(); }

private:
    void EnsureInitialized() const;

    mutable bool initialized_ = false;
    mutable std::vector<IAbility*> abilities_;
    mutable std::vector<BossAbilityConfig*> bossAbilities_;
    mutable std::unique_ptr<AbilityFakeConfig> defaultAbility_;
};

}  // namespace Model::Configs
