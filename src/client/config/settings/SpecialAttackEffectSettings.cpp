/*
 * Describes the single stored member of each settings class, an effect template, in a table built
 * on the first call and shared by later ones.
 */
#include "client/config/settings/SpecialAttackEffectSettings.h"

namespace Client {

AssassinTeleportSettings::~AssassinTeleportSettings() = default;

const Platform::SerializedMembers<AssassinTeleportSettings>& AssassinTeleportSettings::Serialized() {
    using M = Platform::SerializedMembers<AssassinTeleportSettings>;
    static const M members{M::Member<&AssassinTeleportSettings::muzzleTemplate_>("_muzzleTemplate")};
    return members;
}

SummonSettings::~SummonSettings() = default;

const Platform::SerializedMembers<SummonSettings>& SummonSettings::Serialized() {
    using M = Platform::SerializedMembers<SummonSettings>;
    // Unlike the muzzle's key, this one has no leading underscore.
    static const M members{M::Member<&SummonSettings::summonVfxTemplate_>("summonVfxTemplate")};
    return members;
}

}  // namespace Client
