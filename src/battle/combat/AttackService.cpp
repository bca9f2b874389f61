/*
 * Scales the damage of a default attack and hands it to the hit service chosen by the class of the
 * unit's default attack state. PerformAttack writes the scaled damage into the caller's parameters
 * before it looks up the service, so passing the same object twice would scale it twice. Services
 * are made on first need and then reused from the cache.
 */
#include "battle/combat/AttackService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

void AttackService::Initialize(IServiceLocator& locator) {
    modifierService_ = locator.GetInstance<ModifierService>();
    provider_ = (*locator.GetInstance<AttackServiceProvider>())();
}

F64 AttackService::ApplyAttackModifiers(const Unit& source, F64 attack) const {
    // Each modifier works on the result of the one before, so order matters: adding 10 and then
    // doubling turns 100 into 220, the reverse gives 210.
    for (const auto& entry : source.AttackModifiers) {
        attack = entry.second->ModifyAttack(attack);
    }
    return modifierService_->ApplyModifiers(source, ModifierType::AttackMultiplier, attack);
}

void AttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    parameters.Damage = ApplyAttackModifiers(unit, parameters.Damage);
    if (parameters.IsAoe) {
        parameters.Damage = modifierService_->ApplyModifiers(unit, ModifierType::AoeAttackMultiplier, parameters.Damage);
    }
    // The clamp comes after all multipliers, so a negative product is caught too; an attack with 0
    // damage still goes on to its service.
    if (parameters.Damage <= F64::Zero) {
        parameters.Damage = F64::Zero;
    }
    GetAttackService(unit).PerformAttack(parameters);
}

BaseAttackService& AttackService::GetAttackService(const Unit& unit) {
    if (unit.DefaultAttackState == nullptr) {
        throw Ember::ArgumentNullException("DefaultAttackState");
    }
    return *GetAttackService(*unit.DefaultAttackState);
}

const std::shared_ptr<BaseAttackService>& AttackService::GetAttackService(const AttackMachineState& state) {
    const std::type_info& type = typeid(state);
    if (const auto* cached = servicesCache_.Find(type)) {
        return *cached;
    }
    // A missing row, a failing creator or an empty answer all mean the variant is not there.
    const std::type_index row(type);
    std::shared_ptr<BaseAttackService> service;
    try {
        if (provider_.ContainsKey(row)) {
            service = provider_.Item(row)();
        }
    } catch (...) {
        service = nullptr;
    }
    // The throw comes before the cache is filled, so a failed lookup is tried afresh on the next
    // call.
    if (service == nullptr) {
        throw Ember::ArgumentOutOfRangeException(
            "type", Ember::Format("Attack type '{0}' is not implemented", std::string(state.MachineStateTypeName())));
    }
    return servicesCache_.Add(type, std::move(service));
}

}  // namespace Battle
