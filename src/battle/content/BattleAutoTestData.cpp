/*
 * Adds up one side's hero-collection bonuses and writes a single collection level as text,
 * changing nothing.
 */
#include "battle/content/BattleAutoTestData.h"

#include "base/Format.h"

namespace Battle {

std::pair<FixMath::F64, FixMath::F64> BattleAutoTestData::GetTotalBonus(CharacterGroup group) const {
    // A group other than Player takes the enemy list. An empty list gives (0, 0); health bonuses
    // of 5 and 10 give 15.
    const auto& levels = group == CharacterGroup::Player ? PlayerHeroCollections : EnemyHeroCollections;
    FixMath::F64 health = FixMath::F64::Zero;
    FixMath::F64 attack = FixMath::F64::Zero;
    for (const HeroCollectionLevelData& level : levels) {
        health = health + level.HealthBonus;
        attack = attack + level.AttackBonus;
    }
    return {health, attack};
}

std::string HeroCollectionLevelData::ToString() const {
    return Ember::Format("{0} {1}lvl ({2}% hp, {3}% atk)", HeroCollectionId.value_or(""), Level,
                         HealthBonus.ToString(), AttackBonus.ToString());
}

}  // namespace Battle
