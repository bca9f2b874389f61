#include "config/battle/AbilitySummonConfig.h"

#include <algorithm>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySummonLookups.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

namespace {

// The summon rows whose characteristics this thread is building, outermost first. A troop
// whose abilities summon it again would otherwise describe itself without end.
thread_local std::vector<const AbilitySummonConfig*> describing;

class DescribingScope {
public:
    explicit DescribingScope(const AbilitySummonConfig& row) {
        if (std::find(describing.begin(), describing.end(), &row) != describing.end()) {
            throw Ember::GameDesignException(Ember::Format(
                "Table '{0}', row '{1}': the summoned troop's abilities summon it again.", row.TableName, row.Key()));
        }
        describing.push_back(&row);
    }
    ~DescribingScope() { describing.pop_back(); }
    DescribingScope(const DescribingScope&) = delete;
    DescribingScope& operator=(const DescribingScope&) = delete;
};

}  // namespace

EMBER_CONFIG_DECLARATION(AbilitySummonConfig, EMBER_ABILITY_SUMMON_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonConfig::GetCharacteristics(int32_t level) const {
    const TroopsLevelConfig& troop =
        Detail::SummonedTroopLevel(TableName, Key_, SummonedTroopId_, SummonedTroopIdRef(), level);
    std::vector<SpellDescriptionValue> values{
        {"abilityEffect_skeletonCount", static_cast<float>(troop.Count()), DescriptionValueType::Integer},
        {"abilityEffect_skeletonHP", static_cast<float>(troop.Health()), DescriptionValueType::Integer},
        {"abilityEffect_skeletonAttack", static_cast<float>(troop.Attack()), DescriptionValueType::Integer},
        {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer}};
    // Then what the summoned squad itself can do at the same level.
    DescribingScope scope(*this);
    for (const IAbility* ability : troop.Abilities()) {
        std::vector<SpellDescriptionValue> own = ability->GetCharacteristics(level);
        values.insert(values.end(), own.begin(), own.end());
    }
    return values;
}

SpellDescriptionValue AbilitySummonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
