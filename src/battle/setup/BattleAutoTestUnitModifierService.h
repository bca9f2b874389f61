#pragma once
// The four switches a test battle puts on its units: invulnerable, rooted, harmless default
// attack and one-shot. Each is applied or removed only when its wanted value changes, so a
// switch repeated by later entries takes effect once.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/content/BattleAutoTestData.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattleAutoTestHelper.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class ModifierService;
class StatService;
class Unit;

class BattleAutoTestUnitModifierService : public virtual IServiceLocation {
public:
    using UnitAction = std::function<void(Unit&)>;
    // (apply, remove).
    using ModifierActions = std::pair<UnitAction, UnitAction>;
    using ModifierTable = Utils::OrderedCollections::OrderedDictionary<std::string, ModifierActions>;

    // The order in which an entry's switches are compared, applied and removed.
    static constexpr std::array<std::string_view, 4> ModifierOrder{"GodMode", "DontMove", "NoDamageDefaultAbility",
                                                                   "OneShot"};
    static constexpr float OneShotAttackMultiplier = 1000000.0F;
    static constexpr float NoDamageAttackMultiplier = 0.0F;

    void Initialize(IServiceLocator& locator) override;

    // Brings the unit's switches to the entry's values; a unit not created yet is left alone.
    void ApplyModifier(const BattleAutoTestUnitModifiersData& modifier, BattleAutoTestHelper::UnitInfo& unitInfo);

    const ModifierTable& Modifiers() const { return modifiers_; }

private:
    static bool BattleAutoTestUnitModifiersData::*Flag(std::string_view name);

    std::shared_ptr<StatService> statService_;
    std::shared_ptr<ModifierService> modifierService_;
    ModifierTable modifiers_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleAutoTestUnitModifierService, "Battle.BattleAutoTestUnitModifierService")
