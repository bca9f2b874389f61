#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnit.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class BossAbilityInfoConfig;
class BossBattleRewardConfig;
class BossLevelConfig;

// A boss of the boss mode: one huge unit fought for BattleTimer seconds, whose fights pay by
// damage tier and are capped by the player's army power.
#define EMBER_BOSS_MEMBERS(FIELD, REF, IDLIST)                                          \
    FIELD(std::string, Key)                                                             \
    REF(LocalizationConfig, Name, LocalizationTable)                                    \
    REF(LocalizationConfig, Description, LocalizationTable)                             \
    FIELD(float, CollisionRadius)                                                       \
    REF(ResourceBundleTemplateConfig, BattleTemplate, ResourceBundleTemplateTable)      \
    FIELD(int32_t, BattleTimer)                                                         \
    REF(IAbility, PlayerAbilityId, AbilityTable)                                        \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)                    \
    REF(ResourceBundleSpriteConfig, LobbyIcon, ResourceBundleSpriteTable)               \
    REF(ResourceBundleSpriteConfig, BackgroundInfoImage, ResourceBundleSpriteTable)     \
    REF(ResourceBundleTemplateConfig, LocationTemplateId, ResourceBundleTemplateTable)  \
    REF(BossDamageThresholdConfig, BossDamageThresholdId, BossDamageThresholdTable)

class BossConfig final : public IConfig, public IUnit {
    EMBER_CONFIG_ROW(BossConfig, "boss", EMBER_BOSS_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, BossLevelConfig*>;

    // Whether a fight may deal a damage figure, and the cap it was held to.
    class BossDamageValidationResult {
    public:
        constexpr BossDamageValidationResult(bool isValid, int32_t maxDamage)
            : isValid_(isValid), maxDamage_(maxDamage) {}
        constexpr bool IsValid() const { return isValid_; }
        constexpr int32_t MaxDamage() const { return maxDamage_; }
        static const BossDamageValidationResult NotFound;

        friend constexpr bool operator==(const BossDamageValidationResult&,
                                         const BossDamageValidationResult&) = default;

    private:
        bool isValid_;
        int32_t maxDamage_;
    };

    // Always null: a boss has no rarity.
    const std::optional<std::string>& RarityId() const override { return rarityId_; }
    RarityConfig* RarityIdRef() const override { return nullptr; }

    // The boss's name key.
    const std::optional<std::string>& SquadInfoName() const override { return Name(); }
    int32_t Order() const override { return 1; }
    const std::optional<std::string>& AttackType() const override;
    int32_t KillReward() const override { return 0; }
    ::Meta::Army::SquadType SquadType() const override { return ::Meta::Army::SquadType::BOSS; }
    int32_t StoppingDistance() const override { return 0; }
    int32_t NavigationPriority() const override { return 0; }
    int32_t NavigationMask() const override { return 0; }
    bool IsEngagementMovement() const override { return false; }
    // The boss does not steer.
    bool IsNavigationStatic() const override { return true; }
    RowClass Class() const override { return RowClass::Boss; }
    const std::optional<std::string>& FactionId() const override;

    // The levels of this boss (bossLevel rows whose BossIdRef is this row), by Level; a level
    // given twice fails the build, on this and every later call.
    const LevelStatsMap& LevelStats() const override;
    const LevelsMap& Levels() const;
    // The highest level; 0 without levels.
    int32_t MaxLevel() const override;
    // The damage tiers by ascending Damage; equal ones keep file order.
    const std::vector<BossBattleRewardConfig*>& BattleRewards() const;
    const std::vector<BossAbilityInfoConfig*>& BossAbilityInfos() const;

    // This boss's presentation of an ability description (matched by identity), or null.
    BossAbilityInfoConfig* GetBossAbilityInfo(const AbilityInfoConfig* abilityInfo) const;

    // The cap of the last threshold whose MaxPower the player's power reaches, or of the
    // first when it reaches none of the later ones; NotFound without thresholds.
    BossDamageValidationResult ValidateDamage(int32_t damage, int32_t playerPower) const;

    // The translated name, one space, the translated description. A text whose row is missing
    // counts as empty.
    std::string GetFullName() const;

private:
    // Levels, rewards and ability infos, built together and stored only once complete.
    struct Derived {
        LevelStatsMap LevelStats;
        LevelsMap Levels;
        int32_t MaxLevel = 0;
        std::vector<BossBattleRewardConfig*> BattleRewards;
        std::vector<BossAbilityInfoConfig*> BossAbilityInfos;
    };
    const Derived& EnsureLevels() const;
    std::optional<std::string> rarityId_;
    OnceValue<Derived> derived_;
};

}  // namespace Model::Configs
