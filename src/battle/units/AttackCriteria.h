/*
 * Decides through one virtual Check whether an attack state's ability may go off. The placeholder
 * base answers no for its whole family, so the classes under it add only a distinct type and, for
 * some, values set by the constructor and read back through const getters. Those without values
 * can be shared through StaticStatelessCriteria, whose Instance default-constructs the class;
 * those with constructor arguments have no default constructor and must be made one by one.
 */
#pragma once
// When an ability may trigger. Stand-ins for now: each criteria has its final name and the
// values it is built with, and never lets an ability trigger.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/core/Services.h"
#include "math/F64.h"

namespace Battle {

class AttackMachineState;

class IAttackCriteria {
public:
    virtual ~IAttackCriteria() = default;
    // The locator and the state come in with each call and the method is const, so one object can
    // answer for many units without remembering which one it was asked about.
    virtual bool Check(IServiceLocator& locator, const AttackMachineState& state) const = 0;
};

// The one shared object of a stateless criteria class, made on first use (thread-safe: many
// battles run at once) and never changed.
template <class T>
class StaticStatelessCriteria {
public:
    // Each T gets its own static, so AggressionCriteria and DefaultAttackCriteria yield two
    // different objects. The pointee is const and may be used by several threads without a lock,
    // so Check in a shared class must not write mutable members.
    static const std::shared_ptr<const T>& Instance() {
        static const std::shared_ptr<const T> instance = std::make_shared<const T>();
        return instance;
    }
};

// Values held by a subclass have no say here: an ApproachCriteria built with 5 returns false at
// every distance unless it overrides Check itself.
class PlaceholderCriteria : public IAttackCriteria {
public:
    bool Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const override { return false; }
};

class AggressionCriteria final : public PlaceholderCriteria {};
class DefaultAttackCriteria final : public PlaceholderCriteria {};
class FakeAbilityCriteria final : public PlaceholderCriteria {};
class CooldownAttackCriteria final : public PlaceholderCriteria {};
class AoeSuicideAttackCriteria final : public PlaceholderCriteria {};
class TrueAttackCriteria final : public PlaceholderCriteria {};
class FireGolemAttackCriteria final : public PlaceholderCriteria {};
class LevelUpCriteria final : public PlaceholderCriteria {};
class MetamorphCriteria final : public PlaceholderCriteria {};
class MultiShotDebuffAttackCriteria final : public PlaceholderCriteria {};
class RebirthCriteria final : public PlaceholderCriteria {};
class ResurrectionCriteria final : public PlaceholderCriteria {};
class CooldownSpiritCriteria final : public PlaceholderCriteria {};
class SummonCriteria final : public PlaceholderCriteria {};
class TeleportCriteria final : public PlaceholderCriteria {};
class TeleportProjectileCriteria final : public PlaceholderCriteria {};
class PassiveAbilityAttackCriteria final : public PlaceholderCriteria {};

class ApproachCriteria final : public PlaceholderCriteria {
public:
    explicit ApproachCriteria(FixMath::F64 minDistance) : minDistance_(minDistance) {}
    FixMath::F64 MinDistance() const { return minDistance_; }

private:
    FixMath::F64 minDistance_;
};

class TriggerNumberAttackCriteria final : public PlaceholderCriteria {
public:
    explicit TriggerNumberAttackCriteria(int32_t triggerNumber) : triggerNumber_(triggerNumber) {}
    int32_t TriggerNumber() const { return triggerNumber_; }

private:
    int32_t triggerNumber_;
};

class PowerJumpAttackCriteria final : public PlaceholderCriteria {
public:
    explicit PowerJumpAttackCriteria(int32_t triggerNumber) : triggerNumber_(triggerNumber) {}
    int32_t TriggerNumber() const { return triggerNumber_; }

private:
    int32_t triggerNumber_;
};

class MindControlCriteria final : public PlaceholderCriteria {
public:
    MindControlCriteria(int32_t triggerNumber, IServiceLocator& locator)
        : triggerNumber_(triggerNumber), locator_(&locator) {}
    int32_t TriggerNumber() const { return triggerNumber_; }
    IServiceLocator& Locator() const { return *locator_; }

private:
    int32_t triggerNumber_;
    // Not owned, so the locator must outlive this criteria.
    IServiceLocator* locator_;
};

// Triggers every trigger number of default attacks, then waits out its cooldown.
class TriggerCooldownCriteria final : public PlaceholderCriteria {
public:
    TriggerCooldownCriteria(int32_t triggerNumber, FixMath::F64 cooldown, std::string key)
        : triggerNumber_(triggerNumber), cooldown_(cooldown), key_(std::move(key)) {}
    int32_t TriggerNumber() const { return triggerNumber_; }
    FixMath::F64 Cooldown() const { return cooldown_; }
    // The reference is good only while this criteria lives; copy the text to keep it longer.
    const std::string& Key() const { return key_; }

private:
    int32_t triggerNumber_;
    FixMath::F64 cooldown_;
    std::string key_;
};

}  // namespace Battle
