#pragma once
// The editor members every projectile view declares, for the member lists of the kinds (inside
// a Serialized() with M the kind's SerializedMembers). Included by the views' sources only.

#define EMBER_PROJECTILE_BASE_MEMBERS(C)                                                  \
    M::Member<&C::attackClip_>("attackClip"),                                             \
        M::Member<&C::explosionTemplate_>("_explosionTemplate"),                          \
        M::Member<&C::destroyDelay_>("destroyDelay"),                                     \
        M::Member<&C::isExplosionInProjectilePos_>("isExplosionInProjectilePos"),         \
        M::Member<&C::defaultSphereRadius_>("_defaultSphereRadius"),                      \
        M::Member<&C::isExplosionOnGround_>("_isExplosionOnGround"),                      \
        M::Member<&C::applyEffectsOnHit_>("_applyEffectsOnHit"), M::Member<&C::isAddOneHeight_>("_isAddOneHeight")
