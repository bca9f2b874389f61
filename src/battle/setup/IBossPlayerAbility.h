#pragma once
// The boss battle's extra player ability, named by the boss row. Only the boss manager drives
// it: subscribed, started and updated in boss modes only, never reset.

#include "battle/setup/IPlayerAbility.h"
#include "math/F64.h"

namespace Model::Configs {
class AbilityInfoConfig;
}

namespace Battle {

class IBossPlayerAbility : public virtual IPlayerAbility {
public:
    virtual void Initialize() = 0;
    virtual ::Model::Configs::AbilityInfoConfig* AbilityInfo() const = 0;
    virtual FixMath::F64 Cooldown() const = 0;
    virtual void SetCurrentCooldown(FixMath::F64 value) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void StartBattle() = 0;
};

}  // namespace Battle
