/*
 * Turns hits, heals and health modifiers into changes of a unit's health and publishes the outcome
 * on the bus. Damage hands a copy to Run, which may call itself for a reflected share and ends a
 * lethal hit in Kill; KillByDamage and KillHimself go around Run and meet it in Kill, which takes
 * the unit out of play. HpMultiplier changes arrive instead as events from ModifierService. Health
 * itself lives in the Unit, and this class holds only shared services, so Initialize must come
 * before hits, heals or modifiers.
 */
#include "battle/world/HealthService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/world/BusEvents.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"

namespace Battle {

using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Battle::Modifiers::EventModifierRemoved;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::HealthAbilities::EventUnitEvadedDamage;
using ::BusEvents::Units::HealthAbilities::EventUnitHealed;
using ::BusEvents::Units::HealthAbilities::EventUnitMissed;
using ::BusEvents::Units::Modifiers::EventUnitHealthModifier;
using FixMath::F64;

void HealthService::Initialize(IServiceLocator& locator) {
    // Fetched before the subscriptions below, because both handlers use it and the bus.
    modifierService_ = locator.GetInstance<ModifierService>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    serviceBus_->Subscribe<EventModifierAdded>(this, &HealthService::OnModifierAdded);
    serviceBus_->Subscribe<EventModifierRemoved>(this, &HealthService::OnModifierRemoved);
    log_ = locator.GetInstance<ILogger>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    // The names of the events it publishes are built now, not at a first hit mid-battle.
    static_cast<void>(Ember::TypeName<EventUnitMissed>());
    static_cast<void>(Ember::TypeName<EventUnitEvadedDamage>());
    static_cast<void>(Ember::TypeName<EventUnitDamaged>());
    static_cast<void>(Ember::TypeName<EventUnitHealed>());
    static_cast<void>(Ember::TypeName<EventUnitKilled>());
    static_cast<void>(Ember::TypeName<EventUnitHealthModifier>());
}

void HealthService::Damage(const Battle::Damage& damage) {
    Battle::Damage working = damage;
    Run(working);
}

void HealthService::Run(Battle::Damage& damage) {
    Unit* target = damage.Target;
    if (!target->IsActive()) {
        return;
    }
    Unit* source = damage.Source;
    // Dropped hits leave here without an event and before any roll, so they use up no random
    // number. Source must not be null, since its group is read.
    if (target->Health <= F64::Zero || target->IsInvulnerable() || source->Group == target->Group) {
        return;
    }
    if (damage.IsDefaultAttack) {
        // The miss comes first, and evasion is rolled only for a hit that did not miss. Swapping
        // the two would change the sequence of random draws.
        if (IsMissed(*source)) {
            serviceBus_->Publish(EventUnitMissed(&damage));
            return;
        }
        if (IsDamageEvaded(*target)) {
            serviceBus_->Publish(EventUnitEvadedDamage(&damage));
            return;
        }
    }
    for (const auto& entry : target->DamageModifiers) {
        entry.second->ModifyDamage(damage, nullptr);
    }
    damage.DamageAmount = modifierService_->ApplyModifiers(*target, ModifierType::DamageMultiplier, damage.DamageAmount);
    // A resist coefficient of 1.5 gets here: 40 × (1 − 1.5) = −20. The throw comes before the
    // target's health is touched.
    if (damage.DamageAmount < F64::Zero) {
        throw Ember::ArgumentException(Ember::Format("Damage {0} cannot be negative.", damage.ToString()), "damage");
    }
    target->Damage(damage);
    // A hit marked IsReflect reflects nothing further, so two reflecting units cannot bounce one
    // hit between them forever.
    if (!damage.IsReflect && damage.IsDefaultAttack) {
        const F64 reflect = modifierService_->ApplyModifiers(*target, ModifierType::ReflectSum, F64::Zero);
        if (reflect > F64::Zero) {
            // Source and target swap, and the share is taken from the modified amount: a reflect
            // sum of 0.25 on a hit of 40 sends back 10.
            Battle::Damage reflected(target, source, reflect * damage.DamageAmount, damage.DamageType, true, nullptr,
                                     damage.UnmodifiedDamage, true);
            Run(reflected);
        }
    }
    // Checked after the reflection, so when both units fall the attacker's kill is published
    // first. The kill also precedes this hit's own EventUnitDamaged, the reverse of KillByDamage.
    if (target->Health <= F64::Zero) {
        Kill(damage);
    }
    serviceBus_->Publish(EventUnitDamaged(&damage));
}

void HealthService::Heal(const Battle::Heal& heal) {
    Battle::Heal working = heal;
    // Unlike a negative hit, a negative heal is logged and dropped, not thrown.
    if (working.HealAmount < F64::Zero) {
        log_->Log(Ember::Format("Heal {0} cannot be negative", working.ToString()));
        return;
    }
    working.HealAmount =
        modifierService_->ApplyModifiers(*working.Source, ModifierType::HealMultiplier, working.HealAmount);
    working.Target->Heal(working);
    serviceBus_->Publish(EventUnitHealed(&working));
}

void HealthService::Kill(const Battle::Damage& damage) {
    Unit* target = damage.Target;
    // The active flag makes a repeated kill do nothing, so one death is published once.
    if (!target->IsActive()) {
        return;
    }
    // Cleared before publishing, so a further Damage or Kill on this unit from inside Publish
    // returns at once.
    target->SetIsActive(false);
    serviceBus_->Publish(EventUnitKilled(target));
    // Set last: code running inside Publish still sees the value from before this death.
    target->IsDiedOnce = true;
}

void HealthService::KillByDamage(const Battle::Damage& damage) {
    Battle::Damage working = damage;
    Unit* target = working.Target;
    if (!target->IsActive()) {
        return;
    }
    // A unit already at zero takes no more damage but is still killed. Kill does not look at
    // health, so the unit goes down even if the damage left it some.
    if (target->Health > F64::Zero) {
        target->Damage(working);
        serviceBus_->Publish(EventUnitDamaged(&working));
    }
    Kill(working);
}

void HealthService::KillHimself(Unit& unit) {
    // The amount is the unit's whole health. Run could not be used here, as it drops hits between
    // units of one group.
    const Battle::Damage damage(&unit, &unit, unit.Health, std::string("Melee"), false, nullptr, unit.Health, false);
    if (unit.Health > F64::Zero) {
        unit.Damage(damage);
    }
    Kill(damage);
}

// MaxHealth must not be zero; 30 of 120 gives 0.25.
F64 HealthService::GetNormalizedHealth(const Unit& unit) const { return unit.Health / unit.MaxHealth; }

bool HealthService::IsMissed(const Unit& source) {
    // Sums fold from zero, so 0.25 and 0.125 make a chance of 0.375. Asking may draw a number, so
    // an extra call shifts later rolls.
    return Roll(modifierService_->ApplyModifiers(source, ModifierType::MissSum, F64::Zero));
}

bool HealthService::IsDamageEvaded(const Unit& target) {
    return Roll(modifierService_->ApplyModifiers(target, ModifierType::EvasionSum, F64::Zero));
}

bool HealthService::Roll(F64 chance) { return chance > F64::Zero && battleRandom_->value() < chance; }

void HealthService::AddHealthModifier(Unit& unit, const std::string& modifierId,
                                      std::shared_ptr<IHealthModifier> modifier) {
    // The table keeps the object because RemoveHealthModifier needs the same one to undo its
    // effect. With a bonus of 50, a unit at 80 of 100 goes to 130 of 150.
    unit.HealthModifiers.SetItem(modifierId, modifier);
    modifier->ModifyHealth(unit);
    modifier->ModifyMaxHealth(unit);
    serviceBus_->Publish(EventUnitHealthModifier(&unit, true));
}

void HealthService::RemoveHealthModifier(Unit& unit, const std::string& modifierId) {
    std::shared_ptr<IHealthModifier> modifier;
    if (!unit.HealthModifiers.TryGetValue(modifierId, modifier)) {
        return;
    }
    modifier->RemoveModifier(unit);
    unit.HealthModifiers.Remove(modifierId);
    serviceBus_->Publish(EventUnitHealthModifier(&unit, false));
}

void HealthService::OnModifierAdded(EventModifierAdded& event) {
    if (event.Modifier.Type != ModifierType::HpMultiplier) {
        return;
    }
    Unit& unit = *event.Unit;
    // Only the new modifier is applied, since Health already contains the earlier ones. A
    // multiplier of 1.5 takes 80 of 100 to 120 of 150.
    unit.Health = modifierService_->ApplyModifier(event.Modifier, unit.Health);
    unit.MaxHealth = modifierService_->ApplyModifier(event.Modifier, unit.MaxHealth);
    // The maximum is raised to at least 1 first, because the clamp below uses it as its upper
    // bound. A multiplier of 0 thus leaves 1 of 1, not a dead unit.
    unit.MaxHealth = F64::Max(F64::One, unit.MaxHealth);
    unit.Health = F64::Clamp(unit.Health, F64::One, unit.MaxHealth);
    serviceBus_->Publish(EventUnitHealthModifier(&unit, true));
}

void HealthService::OnModifierRemoved(EventModifierRemoved& event) {
    if (event.Modifier.Type != ModifierType::HpMultiplier) {
        return;
    }
    Unit& unit = *event.Unit;
    // Dividing both values keeps the proportion: 60 of 150 under a multiplier of 1.5 returns to 40
    // of 100.
    unit.Health = modifierService_->RevertModifier(event.Modifier, unit.Health);
    unit.MaxHealth = modifierService_->RevertModifier(event.Modifier, unit.MaxHealth);
    serviceBus_->Publish(EventUnitHealthModifier(&unit, false));
}

}  // namespace Battle
