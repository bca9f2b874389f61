/*
 * Builds a boss row's derived data and answers lookups on it. EnsureLevels gathers levels, rewards
 * and ability infos together, and the public accessors return parts of that one result.
 * ValidateDamage works apart from it, on the row's threshold set.
 */
#include "config/battle/BossConfig.h"

#include <algorithm>

#include "config/LocalizationConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossAbilityInfoConfig.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/battle/BossDamageThresholdConfig.h"
#include "config/battle/BossDamageThresholdNestedConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

const BossConfig::BossDamageValidationResult BossConfig::BossDamageValidationResult::NotFound{false, 0};

// Returns a reference, so the value is a function-local static that outlives the call; all bosses
// share it.
const std::optional<std::string>& BossConfig::AttackType() const {
    static const std::optional<std::string> melee = "Melee";
    return melee;
}

const std::optional<std::string>& BossConfig::FactionId() const {
    static const std::optional<std::string> none = "";
    return none;
}

// The lambda fills a local Derived and must not call Levels(), BattleRewards() or the like, since
// these would enter derived_.Get again before it has a result.
const BossConfig::Derived& BossConfig::EnsureLevels() const {
    return derived_.Get([&] {
    IConfigManager& manager = Detail::RowManager(*this, "Levels");
    Derived derived;
    if (auto* rows = manager.BossLevelTable()) {
        for (auto&& entry : *rows) {
            BossLevelConfig* level = entry.second;
            // The null test must come first, as the next test dereferences the level. Ownership is
            // decided by row identity, not by comparing keys.
            if (level == nullptr || level->BossIdRef() != this) continue;
            derived.LevelStats.Add(level->Level(), level);
            derived.Levels.Add(level->Level(), level);
            // Taking the maximum makes the result independent of table order: levels 2, 5, 3 give
            // 5.
            derived.MaxLevel = std::max(derived.MaxLevel, level->Level());
        }
    }
    derived.BattleRewards = Detail::GatherChildren<BossBattleRewardConfig>(
        *this, "BattleRewards", &IConfigManager::BossBattleRewardTable, &BossBattleRewardConfig::BossIdRef);
    // A stable sort keeps tiers of equal Damage in gathered order. The comparison must stay
    // strict, since <= would break the ordering rule std::stable_sort relies on.
    std::stable_sort(derived.BattleRewards.begin(), derived.BattleRewards.end(),
                     [](const BossBattleRewardConfig* a, const BossBattleRewardConfig* b) {
                         return a->Damage() < b->Damage();
                     });
    derived.BossAbilityInfos = Detail::GatherChildren<BossAbilityInfoConfig>(
        *this, "BossAbilityInfos", &IConfigManager::BossAbilityInfoTable, &BossAbilityInfoConfig::BossIdRef);
    return derived;
    });
}

const BossConfig::LevelStatsMap& BossConfig::LevelStats() const { return EnsureLevels().LevelStats; }
const BossConfig::LevelsMap& BossConfig::Levels() const { return EnsureLevels().Levels; }
int32_t BossConfig::MaxLevel() const { return EnsureLevels().MaxLevel; }
const std::vector<BossBattleRewardConfig*>& BossConfig::BattleRewards() const { return EnsureLevels().BattleRewards; }
const std::vector<BossAbilityInfoConfig*>& BossConfig::BossAbilityInfos() const {
    return EnsureLevels().BossAbilityInfos;
}

// Linear search by row identity; the first match wins, and null means that this boss has no info
// for the ability.
BossAbilityInfoConfig* BossConfig::GetBossAbilityInfo(const AbilityInfoConfig* abilityInfo) const {
    for (BossAbilityInfoConfig* info : BossAbilityInfos()) {
        if (info->AbilityInfoIdRef() == abilityInfo) return info;
    }
    return nullptr;
}

// Relies on thresholds in ascending MaxPower order, because the loop stops at the first one above
// the player's power. With MaxPower 100, 200, 300 and MaxDamage 10, 20, 30, power 250 selects the
// second: damage 20 passes and 21 fails, both reporting the limit 20.
BossConfig::BossDamageValidationResult BossConfig::ValidateDamage(int32_t damage, int32_t playerPower) const {
    BossDamageThresholdConfig* set = BossDamageThresholdIdRef();
    if (set == nullptr) return BossDamageValidationResult::NotFound;
    const BossDamageThresholdNestedConfig* current = nullptr;
    for (const BossDamageThresholdNestedConfig* threshold : set->Thresholds()) {
        // The first threshold applies whatever the power; later ones from their MaxPower on.
        if (current != nullptr && playerPower < threshold->MaxPower()) break;
        current = threshold;
    }
    // Reached with null only when the set has no thresholds, since the first one is otherwise
    // taken.
    if (current == nullptr) return BossDamageValidationResult::NotFound;
    return {damage <= current->MaxDamage(), current->MaxDamage()};
}

// The space is added even when a part is missing, so a name without a description ends in a space.
std::string BossConfig::GetFullName() const {
    const LocalizationConfig* name = NameRef();
    const LocalizationConfig* description = DescriptionRef();
    return (name != nullptr ? name->Value() : std::string()) + " " +
           (description != nullptr ? description->Value() : std::string());
}

// These four collections are not in the member list, so they are named here; the walk reads them
// through the accessors, which triggers EnsureLevels.
EMBER_CONFIG_DECLARATION(BossConfig, EMBER_BOSS_MEMBERS, D::Children<&Self::LevelStats>("LevelStats"),
                         D::Children<&Self::Levels>("Levels"),
                         D::Children<&Self::BattleRewards>("BattleRewards"),
                         D::Children<&Self::BossAbilityInfos>("BossAbilityInfos"))

}  // namespace Model::Configs
