/*
 * Turns the authored lists of excluded unit ids into lookup sets and names the four authored
 * fields for serialization; the sets are filled only by Init.
 */
#include "client/battle/views/DyingUnitsAnimationSettings.h"

namespace Client {

DyingUnitsAnimationSettings::~DyingUnitsAnimationSettings() = default;

// Whole sets are assigned, so calling it again replaces the old contents, and an id listed twice
// is held once.
void DyingUnitsAnimationSettings::Init() {
    excludedTroopsSet_ = std::set<std::string>(excludedTroops_.begin(), excludedTroops_.end());
    excludedHeroesSet_ = std::set<std::string>(excludedHeroes_.begin(), excludedHeroes_.end());
}

const Platform::SerializedMembers<DyingUnitsAnimationSettings>& DyingUnitsAnimationSettings::Serialized() {
    using M = Platform::SerializedMembers<DyingUnitsAnimationSettings>;
    static const M members{
        M::Member<&DyingUnitsAnimationSettings::duration_>("_duration"),
        M::Member<&DyingUnitsAnimationSettings::targetY_>("_targetY"),
        M::Member<&DyingUnitsAnimationSettings::excludedTroops_>("_excludedTroops"),
        M::Member<&DyingUnitsAnimationSettings::excludedHeroes_>("_excludedHeroes"),
    };
    return members;
}

}  // namespace Client
