#include "battle/world/Damage.h"

#include "base/Format.h"
#include "battle/world/Unit.h"

namespace Battle {

namespace {

// A missing unit or type prints as nothing, as the composite format does with null.
std::string UnitText(const Unit* unit) { return unit != nullptr ? unit->ToString() : std::string(); }

}  // namespace

std::string Damage::ToString() const {
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "Source", UnitText(Source),
                         "Target", UnitText(Target), "DamageType", DamageType.value_or(std::string()),
                         "IsDefaultAttack", IsDefaultAttack, "IsReflect", IsReflect, "DamageAmount",
                         DamageAmount.ToString());
}

std::string Heal::ToString() const {
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Source", UnitText(Source), "Target", UnitText(Target),
                         "HealAmount", HealAmount.ToString());
}

}  // namespace Battle
