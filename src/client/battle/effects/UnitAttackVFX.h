#pragma once
// An attack effect that belongs to one attacking unit and knows its target. The units are read
// only: an effect never changes the battle.

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Client {

class UnitAttackVFX : public LifetimeVFX {
public:
    ~UnitAttackVFX() override;

    void Initialize(const Battle::Unit* unit, const Battle::Unit* target);
    // Shows or hides the effect's node.
    void Activate(bool active);
    const Battle::Unit* Unit() const { return unit_; }
    const Battle::Unit* Target() const { return target_; }

    static const Platform::SerializedMembers<UnitAttackVFX>& Serialized();

private:
    const Battle::Unit* unit_ = nullptr;
    const Battle::Unit* target_ = nullptr;
};

class DefaultAttackVFX : public UnitAttackVFX {
public:
    ~DefaultAttackVFX() override;
    static const Platform::SerializedMembers<DefaultAttackVFX>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitAttackVFX, "Client.UnitAttackVFX")
EMBER_TYPE_NAME(Client::DefaultAttackVFX, "Client.DefaultAttackVFX")
