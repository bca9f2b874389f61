/*
 * Picks the default attack for a power between two unit levels. InterpolateDefaultAbility chooses
 * a base row, then tries TryBlend for one attack kind after another until one matches the base. A
 * match yields a wrapper with a blended Attack; otherwise a row itself is returned.
 */
#include "config/battle/InterpolatedAbilities.h"

#include "base/Exceptions.h"

namespace Model::Configs {

namespace {

// A table row handed out without ownership.
std::shared_ptr<const IAbility> Unowned(const IAbility* ability) {
    // Aliasing an empty shared_ptr gives a pointer that deletes nothing, so the row must outlive
    // the result.
    return std::shared_ptr<const IAbility>(std::shared_ptr<const IAbility>(), ability);
}

// Returns false when the base is not a Row, so the next kind is tried; once it is, both levels
// must be Rows or this throws.
template <typename Row, typename Wrapper>
bool TryBlend(const IAbility& base, const IAbility& d1, const IAbility& d2, FixMath::F64 c,
              std::shared_ptr<const IAbility>& result) {
    const auto* baseRow = dynamic_cast<const Row*>(&base);
    if (baseRow == nullptr) return false;
    const auto* low = dynamic_cast<const Row*>(&d1);
    const auto* high = dynamic_cast<const Row*>(&d2);
    if (low == nullptr || high == nullptr) {
        throw Ember::InvalidCastException(Ember::Format(
            "Default abilities '{0}' and '{1}' are not both rows of table '{2}'.", d1.Key(), d2.Key(), Row::TableName));
    }
    using FixMath::F64;
    const F64 a1 = F64::FromInt(low->Attack());
    const F64 a2 = F64::FromInt(high->Attack());
    auto wrapper = std::make_shared<Wrapper>(*baseRow);
    // Rounds down: attacks 10 and 15 at c 0.5 give 12.5, stored as 12.
    wrapper->SetAttack(F64::FloorToInt(a1 + (a2 - a1) * c));
    result = std::move(wrapper);
    return true;
}

}  // namespace

std::shared_ptr<const IAbility> InterpolateDefaultAbility(const IAbility* d1, const IAbility* d2, FixMath::F64 c) {
    if (d1 == nullptr) return Unowned(d2);
    // The base supplies everything but Attack, its key included; the upper row takes over only
    // from c = 1.
    const IAbility* base = c >= FixMath::F64::One ? d2 : d1;
    if (d2 == nullptr) return Unowned(base);
    std::shared_ptr<const IAbility> result;
    if (TryBlend<AbilityLightningConfig, InterpolatedAbilityLightningConfig>(*base, *d1, *d2, c, result) ||
        TryBlend<AbilityMeleeConfig, InterpolatedAbilityMeleeConfig>(*base, *d1, *d2, c, result) ||
        TryBlend<AbilityRangeConfig, InterpolatedAbilityRangeConfig>(*base, *d1, *d2, c, result) ||
        TryBlend<AbilityRayConfig, InterpolatedAbilityRayConfig>(*base, *d1, *d2, c, result) ||
        TryBlend<AbilityPiercingRangeConfig, InterpolatedAbilityPiercingRangeConfig>(*base, *d1, *d2, c, result) ||
        TryBlend<AbilityMeleePoisonConfig, InterpolatedMeleePoisonConfig>(*base, *d1, *d2, c, result)) {
        return result;
    }
    // A base of no listed kind is returned as it is, with its Attack unscaled.
    return Unowned(base);
}

}  // namespace Model::Configs
