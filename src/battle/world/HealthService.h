#pragma once
// The one place where a battle unit loses or gains health. A hit passes side, invulnerability,
// the miss and evasion rolls of default attacks, the target's damage modifiers and damage
// multipliers, the unit's own damage operation, reflection and the kill, in that order; a heal
// is folded with the healer's heal multipliers. It also owns the health side of HpMultiplier.
// Random numbers are drawn only for a positive chance, so re-simulations draw alike.

#include <memory>
#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/world/Damage.h"
#include "math/F64.h"

namespace BusEvents::Battle::Modifiers {
class EventModifierAdded;
class EventModifierRemoved;
}  // namespace BusEvents::Battle::Modifiers

namespace Battle {

class BattleRandom;
class IHealthModifier;
class ModifierService;
class Unit;

class HealthService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // The pipeline works on its own copy of the damage, stage by stage.
    virtual void Damage(const Battle::Damage& damage);
    virtual void Heal(const Battle::Heal& heal);
    void Kill(const Battle::Damage& damage);
    // The damage as given, without checks or modifiers, then the kill.
    void KillByDamage(const Battle::Damage& damage);
    void KillHimself(Unit& unit);

    FixMath::F64 GetNormalizedHealth(const Unit& unit) const;
    bool IsMissed(const Unit& source);
    bool IsDamageEvaded(const Unit& target);

    void AddHealthModifier(Unit& unit, const std::string& modifierId, std::shared_ptr<IHealthModifier> modifier);
    void RemoveHealthModifier(Unit& unit, const std::string& modifierId);

    void OnModifierAdded(::BusEvents::Battle::Modifiers::EventModifierAdded& event);
    void OnModifierRemoved(::BusEvents::Battle::Modifiers::EventModifierRemoved& event);

private:
    void Run(Battle::Damage& damage);
    // value < chance for one draw, and no draw unless the chance is above zero.
    bool Roll(FixMath::F64 chance);

    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleRandom> battleRandom_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::HealthService, "Battle.HealthService")
