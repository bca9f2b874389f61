/*
 * Reduces a battlefield to one number by adding up the hashes of its parts: unit fields, attack
 * states and talent level keys, each through the Calculate overload for its type. Compare walks
 * two battlefields with the same helpers and stops at the first pair that differs. Addition
 * ignores order, so the same units listed in another order give the same hash, while Compare pairs
 * units by index.
 */
#include "battle/world/BattlefieldHashCalculator.h"

#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "records/serialization/HashEncoder.h"

namespace Battle {

namespace {

using Meta::Utils::Serialization::HashEncoder;

// Sums are made unsigned because signed overflow is undefined in C++, while unsigned overflow
// wraps modulo 2^32.
uint32_t U(int32_t value) { return static_cast<uint32_t>(value); }

int32_t KeyHash(const Unit& unit) {
    // The row keeps its key's hash: a long key would otherwise be hashed on every step.
    return unit.Config ? unit.Config->KeyHash() : 0;
}

// A null table and an empty one both give 0, and the unit keys do not enter the sum.
int32_t TalentsHash(const TalentLevels* talents) {
    uint32_t h = 0;
    if (talents != nullptr) {
        // The level row's key, not the talent id.
        for (const auto& entry : *talents) {
            h += U(BattlefieldHashCalculator::Calculate(entry.second));
        }
    }
    return static_cast<int32_t>(h);
}

}  // namespace

// For example, 4294967298 has high half 1 and low half 2, which gives 3.
int32_t BattlefieldHashCalculator::Calculate(int64_t value) { return HashEncoder::LongHash(value); }

int32_t BattlefieldHashCalculator::Calculate(const FixMath::F64Vec3& value) {
    // Raw components 1, 2 and 3 give 6.
    return static_cast<int32_t>(U(Calculate(value.RawX)) + U(Calculate(value.RawY)) + U(Calculate(value.RawZ)));
}

int32_t BattlefieldHashCalculator::Calculate(const std::optional<FixMath::F64Vec3>& value) {
    return value ? Calculate(*value) : 0;
}

int32_t BattlefieldHashCalculator::Calculate(const FixMath::F64Quat& value) {
    return static_cast<int32_t>(U(Calculate(value.RawX)) + U(Calculate(value.RawY)) + U(Calculate(value.RawZ)) +
                                U(Calculate(value.RawW)));
}

int32_t BattlefieldHashCalculator::Calculate(const char* value) {
    // A string_view must not be built from a null pointer, so null is answered first.
    return value == nullptr ? 0 : HashEncoder::StringHash(std::string_view(value));
}

int32_t BattlefieldHashCalculator::Calculate(const std::string& value) {
    return HashEncoder::StringHash(std::string_view(value));
}

int32_t BattlefieldHashCalculator::Calculate(const std::optional<std::string>& value) {
    return value ? Calculate(*value) : 0;
}

int32_t BattlefieldHashCalculator::Calculate(const AttackMachineState* state) {
    if (state == nullptr) {
        return 0;
    }
    // The cast is there to call TimerEntries; only the number of entries enters the hash.
    auto& mutableState = const_cast<AttackMachineState&>(*state);
    // No target adds 0, the same as a target whose id is 0.
    uint32_t h = state->Target() != nullptr ? U(state->Target()->Id()) : 0U;
    h += U(Calculate(state->ShouldAttack));
    h += U(static_cast<int32_t>(state->State()));
    h += U(static_cast<int32_t>(mutableState.TimerEntries().Count()));
    return static_cast<int32_t>(h);
}

// Covers the default attack and each special attack. A null state adds 0, and the keys of the
// special attacks are not hashed.
int32_t BattlefieldHashCalculator::CalculateTargets(const Unit& unit) {
    uint32_t h = U(Calculate(unit.DefaultAttackState.get()));
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        h += U(Calculate(entry.second.get()));
    }
    return static_cast<int32_t>(h);
}

int32_t BattlefieldHashCalculator::Calculate(const Unit& unit) {
    uint32_t h = U(Calculate(static_cast<int32_t>(unit.Group)));
    h += U(Calculate(unit.Id()));
    h += U(Calculate(unit.IsActive()));
    h += U(Calculate(unit.Position));
    h += U(Calculate(unit.GetMovePosition()));
    h += U(Calculate(unit.Rotation));
    h += U(Calculate(unit.Health));
    h += U(KeyHash(unit));
    // A unit without an agent adds nothing here, which equals an agent that is neither stopped nor
    // in charge mode.
    if (unit.NavigationAgent) {
        h += U(Calculate(unit.NavigationAgent->isStopped()));
        h += U(Calculate(unit.NavigationAgent->isChargeMode()));
    }
    h += U(CalculateTargets(unit));
    return static_cast<int32_t>(h);
}

int32_t BattlefieldHashCalculator::Calculate(const Battlefield& battlefield) {
    // Counts 5 and 3 give 6; equal counts give 0.
    uint32_t h = U(battlefield.ActivePlayerCount ^ battlefield.ActiveEnemyCount);
    for (const auto& unit : battlefield.Units) {
        h += U(Calculate(*unit));
    }
    h += U(TalentsHash(battlefield.PlayerTalents.get()));
    h += U(TalentsHash(battlefield.EnemyTalents.get()));
    return static_cast<int32_t>(h);
}

bool BattlefieldHashCalculator::Compare(const Battlefield& battlefield1, const Battlefield& battlefield2) {
    // The sizes must match before the loop, which uses one index for both lists.
    if (battlefield1.Units.size() != battlefield2.Units.size() ||
        battlefield1.ActiveEnemyCount != battlefield2.ActiveEnemyCount ||
        battlefield1.ActivePlayerCount != battlefield2.ActivePlayerCount) {
        return false;
    }
    for (size_t i = 0; i < battlefield1.Units.size(); ++i) {
        const Unit& a = *battlefield1.Units[i];
        const Unit& b = *battlefield2.Units[i];
        if (Calculate(static_cast<int32_t>(a.Group)) != Calculate(static_cast<int32_t>(b.Group)) ||
            Calculate(a.Id()) != Calculate(b.Id()) || Calculate(a.IsActive()) != Calculate(b.IsActive()) ||
            Calculate(a.Position) != Calculate(b.Position) ||
            Calculate(a.GetMovePosition()) != Calculate(b.GetMovePosition()) ||
            Calculate(a.Rotation) != Calculate(b.Rotation) || Calculate(a.Health) != Calculate(b.Health) ||
            KeyHash(a) != KeyHash(b) || CalculateTargets(a) != CalculateTargets(b)) {
            return false;
        }
    }
    if ((battlefield1.PlayerTalents == nullptr) != (battlefield2.PlayerTalents == nullptr)) {
        return false;
    }
    return CompareTalents(battlefield1.PlayerTalents.get(), battlefield2.PlayerTalents.get()) &&
           CompareTalents(battlefield1.EnemyTalents.get(), battlefield2.EnemyTalents.get());
}

bool BattlefieldHashCalculator::CompareTalents(const TalentLevels* talents1, const TalentLevels* talents2) {
    // Two null tables match; a null table and an empty one do not.
    if (talents1 == nullptr || talents2 == nullptr) {
        return talents1 == talents2;
    }
    // Entries are paired in iteration order, so equal entries in another order do not match. A
    // second table that runs out first is a mismatch too.
    auto second = talents2->begin();
    const auto secondEnd = talents2->end();
    for (const auto& first : *talents1) {
        if (second == secondEnd) {
            return false;
        }
        if (Calculate(first.first) != Calculate((*second).first) || Calculate(first.second) != Calculate((*second).second)) {
            return false;
        }
        ++second;
    }
    return true;
}

}  // namespace Battle
