/*
 * Blends two stat rows into one set of values for a given power. Both balances share Blend, which
 * interpolates health and attack and takes the remaining combat values from the upper row. They
 * differ in how they choose level, count and abilities, and in whether the default ability is
 * picked from a row or interpolated.
 */
#include "battle/setup/ArmyStatValuesInterpolator.h"

#include <algorithm>
#include <vector>

#include "config/battle/InterpolatedAbilities.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::ForcedStatValues;
using Model::Configs::IAbility;
using Model::Configs::IUnitStats;

namespace {

// a + (b - a) × coef, floored.
int32_t Lerp(int32_t a, int32_t b, F64 coef) {
    // From 10 to 15, a coef of 0.5 gives 12.5 and so 12; a coef of 1.5 goes past the end to 17.
    const F64 fa = F64::FromInt(a);
    return F64::FloorToInt(fa + (F64::FromInt(b) - fa) * coef);
}

// What both balances share; level, count and abilities are the caller's.
ForcedStatValues Blend(const IUnitStats& c1, const IUnitStats& c2, F64 powNeed, F64 coef, int32_t level, int32_t count,
                       std::vector<IAbility*> abilities, IAbility* activeAbility, IAbility* defaultAbility) {
    // A coef above 1 can carry a falling stat below zero: health 100 to 40 at coef 2 is -20, which
    // becomes 1. Power is the floored need itself, not a blend of the rows' powers.
    return ForcedStatValues(level, count, std::max(1, Lerp(c1.Health(), c2.Health(), coef)),
                            std::max(0, Lerp(c1.Attack(), c2.Attack(), coef)), c2.AttackRangeF64(),
                            c2.MinAttackDistanceF64(), c2.AoeRadius(), c2.MoveSpeedF64(), c2.Defense(), c2.AspdF64(),
                            c2.AttackCooldownF64(), F64::FloorToInt(powNeed), std::move(abilities), activeAbility,
                            defaultAbility, c2.AoeAngle(), c2.MaxAttackers());
}

const std::vector<IAbility*>& AbilitiesOf(const IUnitStats& preferred, const IUnitStats& fallback) {
    return preferred.HasAbilities() ? preferred.Abilities() : fallback.Abilities();
}

// Blend always passes a list on, so absence has to be marked afterwards.
ForcedStatValues WithAbsentAbilities(ForcedStatValues stats, bool absent) {
    if (absent) {
        stats.SetAbilitiesAbsent();
    }
    return stats;
}

}  // namespace

ForcedStatValues ArmyStatValuesInterpolatorOldBalance::Interpolate(const IUnitStats& c1, const IUnitStats& c2,
                                                                   F64 powNeed, F64 coef) const {
    // The lower row is preferred, and the active ability, default ability and list are each chosen
    // separately, so they may come from different rows.
    IAbility* active = c1.ActiveAbility() != nullptr ? c1.ActiveAbility() : c2.ActiveAbility();
    IAbility* fallback = c1.DefaultAbility() != nullptr ? c1.DefaultAbility() : c2.DefaultAbility();
    return WithAbsentAbilities(Blend(c1, c2, powNeed, coef, std::min(c1.Level(), c2.Level()),
                                     std::min(c1.Count(), c2.Count()), AbilitiesOf(c1, c2), active, fallback),
                               !c1.HasAbilities() && !c2.HasAbilities());
}

ForcedStatValues ArmyStatValuesInterpolatorNewBalance::Interpolate(const IUnitStats& c1, const IUnitStats& c2,
                                                                   F64 powNeed, F64 coef) const {
    // Reaching the upper row switches to its level, count and abilities: between levels 4 and 5,
    // coef 0.9 gives level 4 and coef 1 gives 5. The floor of 1 keeps BaseLevel's 0 out of the
    // result.
    const bool isMax = coef >= F64::One;
    const int32_t level = isMax ? std::max(1, c2.Level()) : std::max(1, std::min(c1.Level(), c2.Level()));
    const int32_t count = isMax ? c2.Count() : std::min(c1.Count(), c2.Count());
    const IUnitStats& abilitiesFrom = isMax || !c1.HasAbilities() ? c2 : c1;
    IAbility* active = isMax || c1.ActiveAbility() == nullptr ? c2.ActiveAbility() : c1.ActiveAbility();
    ForcedStatValues stats = WithAbsentAbilities(
        Blend(c1, c2, powNeed, coef, level, count, abilitiesFrom.Abilities(), active, nullptr),
        !abilitiesFrom.HasAbilities());
    // Set after the blend, which was given null for it, because this ability depends on coef and
    // both rows.
    stats.SetDefaultAbility(Model::Configs::InterpolateDefaultAbility(c1.DefaultAbility(), c2.DefaultAbility(), coef));
    return stats;
}

}  // namespace Battle
