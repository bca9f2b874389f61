/*
 * Reads the attack type and the stun time from an ability row by testing its runtime type with
 * dynamic_cast. GetAttackType walks a fixed sequence of row types and the first match answers,
 * with TypeOf giving the plain probes one signature so that loops can run them. GetStunTime is
 * independent of it and falls back to zero where GetAttackType throws.
 */
#include "battle/combat/AttackStateExtensions.h"

#include "base/Exceptions.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Battle {

using namespace ::Model::Configs;

namespace {

// Keeps two kinds of nothing apart: a null pointer means the row is not a T and the search goes
// on, while a pointer to an empty optional means it is a T without an attack type, which ends the
// search. The pointer refers to the row's own value, so it must not outlive the row.
template <class T>
const std::optional<std::string>* TypeOf(const IAbility* ability) {
    if (const auto* row = dynamic_cast<const T*>(ability)) {
        return &row->AttackType();
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> AttackStateExtensions::GetAttackType(const IAbility* ability) {
    if (ability != nullptr) {
        // A row that fits several of these types is answered by the earliest one listed, so
        // reordering the probes can change the result.
        for (auto* read : {&TypeOf<IAbilityMeleeConfig>, &TypeOf<IAbilityRangeConfig>, &TypeOf<IAbilityRayConfig>,
                           &TypeOf<IAbilityLightningConfig>, &TypeOf<IAbilityMeleePoisonConfig>,
                           &TypeOf<AbilityRayPoisonConfig>, &TypeOf<IAbilityPiercingRangeConfig>}) {
            if (const auto* type = read(ability)) {
                return *type;
            }
        }
        // Handled apart from the loops because the type is read from the hits, not from the row
        // itself.
        if (const auto* multi = dynamic_cast<const AbilityMultiAoeDamageConfig*>(ability)) {
            const auto& hits = multi->Hits();
            if (hits.empty()) {
                throw Ember::IndexOutOfRangeException("A multi-hit ability without hits has no attack type");
            }
            return hits[0]->AttackType();
        }
        for (auto* read : {&TypeOf<AbilityRangeStunConfig>, &TypeOf<AbilityDarknessRangeConfig>,
                           &TypeOf<AbilityAoeAggressionConfig>, &TypeOf<AbilityBleedConfig>}) {
            if (const auto* type = read(ability)) {
                return *type;
            }
        }
        // The fake row counts as a match with no type, so callers must be ready for an empty
        // result as well as for the exception.
        if (dynamic_cast<const AbilityFakeConfig*>(ability) != nullptr) {
            return std::nullopt;
        }
        for (auto* read : {&TypeOf<AbilityRangeFlameConfig>, &TypeOf<AbilityUndeadAoeAttackConfig>}) {
            if (const auto* type = read(ability)) {
                return *type;
            }
        }
    }
    // Reached by a null ability and by a row that no probe matched; a new kind of default attack
    // row needs a probe above to avoid ending here.
    throw Ember::ArgumentOutOfRangeException("ability", "");
}

FixMath::F64 AttackStateExtensions::GetStunTime(const IAbility* ability) {
    // A dynamic_cast of a null pointer yields null, so a null ability falls through both tests to
    // zero without a check of its own.
    if (const auto* area = dynamic_cast<const AbilityAoeDamageConfig*>(ability)) {
        return ConfigExtensions::StunTimeF64(*area);
    }
    if (const auto* stun = dynamic_cast<const AbilityRangeStunConfig*>(ability)) {
        return ConfigExtensions::StunTimeF64(*stun);
    }
    return FixMath::F64::Zero;
}

}  // namespace Battle
