#pragma once
// The object modifiers the unit's tables hold, one family: incoming damage (multiply, resist),
// health (add, fix), outgoing attack (add), move speed (multiply) and attack speed
// (multiply). Their interfaces are in UnitModifiers.h.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "battle/world/Damage.h"
#include "battle/world/UnitModifiers.h"
#include "math/F64.h"

namespace Battle {

namespace ModifierDetail {

// "type: <type>, <field>: <value>, ...", the debug text of most modifiers.
std::string TypedText(std::string_view type,
                      std::initializer_list<std::pair<std::string_view, Ember::FormatArg>> fields);

// Records the change (name, parameter) when asked for, then scales the amount by factor.
inline void ScaleDamage(Damage& damage, DamageChanges* changes, std::string_view name, FixMath::F64 parameter,
                        FixMath::F64 factor) {
    if (changes != nullptr) {
        changes->emplace_back(std::string(name), parameter);
    }
    damage.DamageAmount = damage.DamageAmount * factor;
}

}  // namespace ModifierDetail

// Multiplies incoming damage of one damage type (of every type when the filter is empty).
class MultiplyDamageModifier final : public IDamageModifier {
public:
    MultiplyDamageModifier(std::string damageType, FixMath::F64 multiplier)
        : damageType_(std::move(damageType)), multiplier_(multiplier) {}

    void ModifyDamage(Battle::Damage& damage, DamageChanges* changes) const override {
        if (!damageType_.empty() && (!damage.DamageType || *damage.DamageType != damageType_)) {
            return;
        }
        ModifierDetail::ScaleDamage(damage, changes, "MultiplyDamageModifier", multiplier_, multiplier_);
    }

    std::string ToString() const override {
        return Ember::Format("_damageType: {0}, _multiplier: {1}", damageType_, multiplier_.ToString());
    }

    FixMath::F64 Multiplier() const { return multiplier_; }

private:
    std::string damageType_;
    FixMath::F64 multiplier_;
};

// Takes a share of every incoming damage: amount × (1 − coefficient), the difference exact on
// the raw value. A coefficient of 1 leaves exactly 0; above 1 the damage turns negative,
// which the damage pipeline rejects.
class DamageResistModifier final : public IDamageModifier {
public:
    explicit DamageResistModifier(FixMath::F64 coefficient) : coefficient_(coefficient) {}

    void ModifyDamage(Battle::Damage& damage, DamageChanges* changes) const override {
        ModifierDetail::ScaleDamage(damage, changes, "DamageResistModifier", coefficient_,
                                    FixMath::F64::One - coefficient_);
    }

    std::string ToString() const override { return Ember::Format("{0}: {1}", "_coefficient", coefficient_.ToString()); }

private:
    FixMath::F64 coefficient_;
};

// Raises health and max health by a fixed amount while it is on. Taking it off never lowers
// max health below the unit's base health stat; what it does to health is the subclass's.
class HealthBonusModifier : public IHealthModifier {
public:
    void ModifyHealth(Unit& unit) const final;
    void ModifyMaxHealth(Unit& unit) const final;

protected:
    explicit HealthBonusModifier(FixMath::F64 bonus) : bonus_(bonus) {}

    FixMath::F64 Bonus() const { return bonus_; }
    // Takes the bonus off max health, down to the unit's base health at most.
    void RemoveMaxHealthBonus(Unit& unit) const;

private:
    FixMath::F64 bonus_;
};

// Taking it off only caps health at the new maximum.
class AddHealthModifier final : public HealthBonusModifier {
public:
    explicit AddHealthModifier(FixMath::F64 health) : HealthBonusModifier(health) {}

    void RemoveModifier(Unit& unit) const override;
    std::string ToString() const override;
};

// For a while: taking it off gives the unit back the health it had before (capped at the
// restored maximum), whatever it took meanwhile.
class FixHealthModifier final : public HealthBonusModifier {
public:
    FixHealthModifier(FixMath::F64 addHealth, FixMath::F64 healthBefore)
        : HealthBonusModifier(addHealth), healthBefore_(healthBefore) {}

    void RemoveModifier(Unit& unit) const override;
    std::string ToString() const override;

private:
    FixMath::F64 healthBefore_;
};

// Adds a fixed amount to every attack of the unit.
class AddAttackModifier final : public IAttackModifier {
public:
    explicit AddAttackModifier(FixMath::F64 attack) : attack_(attack) {}

    FixMath::F64 ModifyAttack(FixMath::F64 attack) const override { return attack + attack_; }

    std::string ToString() const override {
        return Ember::Format("{0} {1}: {2}", "AddAttackModifier", "_attack", attack_.ToString());
    }

private:
    FixMath::F64 attack_;
};

// Multiplies the unit's speed factor; the hex and the fire golem add them.
class MultiplySpeedModifier final : public ISpeedModifier {
public:
    explicit MultiplySpeedModifier(FixMath::F64 multiplier) : multiplier_(multiplier) {}

    FixMath::F64 ModifySpeed(FixMath::F64 speed) const override { return speed * multiplier_; }

    std::string ToString() const override {
        return ModifierDetail::TypedText("MultiplySpeedModifier", {{"_multiplier", multiplier_.ToString()}});
    }

private:
    FixMath::F64 multiplier_;
};

// Scales attack and cooldown durations; OnlyDefaultAttack keeps it to the default attack.
class MultiplyAspdModifier final : public IAspdModifier {
public:
    MultiplyAspdModifier(bool onlyDefaultAttack, FixMath::F64 multiplier)
        : onlyDefaultAttack_(onlyDefaultAttack), multiplier_(multiplier) {}

    FixMath::F64 ModifyAspd(FixMath::F64 duration) const override { return duration * multiplier_; }
    bool OnlyDefaultAttack() const override { return onlyDefaultAttack_; }

    std::string ToString() const override {
        return ModifierDetail::TypedText("MultiplyAspdModifier", {{"OnlyDefaultAttack", onlyDefaultAttack_},
                                                                  {"_multiplier", multiplier_.ToString()}});
    }

private:
    bool onlyDefaultAttack_;
    FixMath::F64 multiplier_;
};

}  // namespace Battle
