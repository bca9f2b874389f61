/*
 * Stores which unit attacks which target and switches the effect's node on and off. Each class has
 * its own member table that lists the inherited lifetime fields again.
 */
#include "client/battle/effects/UnitAttackVFX.h"

#include "platform/Engine.h"

namespace Client {

UnitAttackVFX::~UnitAttackVFX() = default;
DefaultAttackVFX::~DefaultAttackVFX() = default;

// Keeps plain pointers without owning the units, so they have to outlive their use here. A pooled
// effect needs a new call for each attacker, or it keeps the previous pair.
void UnitAttackVFX::Initialize(const Battle::Unit* unit, const Battle::Unit* target) {
    unit_ = unit;
    target_ = target;
}

void UnitAttackVFX::Activate(bool active) {
    if (Platform::SceneNode* node = Node()) Platform::Engine::Current()->SetActive(*node, active);
}

const Platform::SerializedMembers<UnitAttackVFX>& UnitAttackVFX::Serialized() {
    using M = Platform::SerializedMembers<UnitAttackVFX>;
    static const M members{
        M::Member<&UnitAttackVFX::RestartTargets>("_restartTargets"),
        M::Member<&UnitAttackVFX::lifetime_>("_lifetime"),
    };
    return members;
}

const Platform::SerializedMembers<DefaultAttackVFX>& DefaultAttackVFX::Serialized() {
    using M = Platform::SerializedMembers<DefaultAttackVFX>;
    static const M members{
        M::Member<&DefaultAttackVFX::RestartTargets>("_restartTargets"),
        M::Member<&DefaultAttackVFX::lifetime_>("_lifetime"),
    };
    return members;
}

}  // namespace Client
