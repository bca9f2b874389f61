/*
 * Fills unit stats from loose numbers or from another stats object, and prints them. Fractional
 * values arrive as fixed point and are narrowed to float once, on construction. The default
 * ability is held as a raw pointer that readers use, plus an optional shared owner that keeps it
 * alive, and the two must change together.
 */
#include "config/battle/ForcedStatValues.h"

#include <fmt/format.h>

#include <utility>

#include "base/Format.h"

namespace Model::Configs {

// Ability pointers are stored as given, without ownership, and hasAbilities_ stays true even when
// the list is empty.
ForcedStatValues::ForcedStatValues(int32_t level, int32_t count, int32_t health, int32_t attack,
                                   FixMath::F64 attackRange, FixMath::F64 minAttackDistance, int32_t aoeRadius,
                                   FixMath::F64 moveSpeed, int32_t defense, FixMath::F64 aspd,
                                   FixMath::F64 attackCooldown, int32_t power, std::vector<IAbility*> abilities,
                                   IAbility* activeAbility, IAbility* defaultAbility, int32_t aoeAngle,
                                   int32_t maxAttackers)
    : level_(level),
      health_(health),
      attack_(attack),
      attackRange_(attackRange.Float()),
      aoeRadius_(aoeRadius),
      defense_(defense),
      moveSpeed_(moveSpeed.Float()),
      aspd_(aspd.Float()),
      attackCooldown_(attackCooldown.Float()),
      minAttackDistance_(minAttackDistance.Float()),
      power_(power),
      count_(count),
      abilities_(std::move(abilities)),
      activeAbility_(activeAbility),
      defaultAbility_(defaultAbility),
      aoeAngle_(aoeAngle),
      maxAttackers_(maxAttackers) {}

ForcedStatValues::ForcedStatValues(const IUnitStats& other)
    : level_(other.Level()),
      health_(other.Health()),
      attack_(other.Attack()),
      attackRange_(other.AttackRange()),
      aoeRadius_(other.AoeRadius()),
      defense_(other.Defense()),
      moveSpeed_(other.MoveSpeed()),
      aspd_(other.Aspd()),
      attackCooldown_(other.AttackCooldown()),
      minAttackDistance_(other.MinAttackDistance()),
      power_(other.Power()),
      count_(other.Count()),
      abilities_(other.Abilities()),
      activeAbility_(other.ActiveAbility()),
      defaultAbility_(other.DefaultAbility()),
      hasAbilities_(other.HasAbilities()),
      aoeAngle_(other.AoeAngle()),
      maxAttackers_(other.MaxAttackers()) {
    // The interface yields only a raw default ability pointer, so the concrete type is needed to
    // share its ownership; without this the copy could outlive the ability it points to.
    if (const auto* forced = dynamic_cast<const ForcedStatValues*>(&other)) {
        ownedDefaultAbility_ = forced->ownedDefaultAbility_;
    }
}

void ForcedStatValues::SetDefaultAbility(std::shared_ptr<const IAbility> ability) {
    // The interface hands abilities out as mutable pointers; nothing writes through them.
    defaultAbility_ = const_cast<IAbility*>(ability.get());
    // Moved last because the raw pointer is read from the argument first; a null argument clears
    // both members.
    ownedDefaultAbility_ = std::move(ability);
}

std::string ForcedStatValues::ToString() const {
    // Floats in their shortest round-trip form, as single precision.
    auto text = [](float v) { return fmt::format("{}", v); };
    // Names take the even slots and values the odd ones, 14 pairs in slots 0 to 27, so a new stat
    // needs both a pair in the pattern and two arguments. An attack range of 0.1 prints as
    // "AttackRange: 0.1".
    return Ember::Format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: {17}, "
        "{18}: {19}, {20}: {21}, {22}: {23}, {24}: {25}, {26}: {27}",
        "Level", level_, "Health", health_, "Attack", attack_, "AttackRange", text(attackRange_), "AoeRadius",
        aoeRadius_, "Defense", defense_, "MoveSpeed", text(moveSpeed_), "Aspd", text(aspd_), "AttackCooldown",
        text(attackCooldown_), "MinAttackDistance", text(minAttackDistance_), "Power", power_, "Count", count_,
        "AoeAngle", aoeAngle_, "MaxAttackers", maxAttackers_);
}

}  // namespace Model::Configs
