#pragma once
// One 32-bit value for the state of a battlefield, compared between device, server and the
// recorded regression battles. The recipe (fields, order, primitive hashes) is binding bit
// for bit: a stored hash must keep matching. Every sum wraps.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/world/Battlefield.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class AttackMachineState;
class Unit;

class BattlefieldHashCalculator final {
public:
    BattlefieldHashCalculator() = delete;

    static int32_t Calculate(const Battlefield& battlefield);
    // Field by field; the navigation agent flags are not compared.
    static bool Compare(const Battlefield& battlefield1, const Battlefield& battlefield2);
    // Entries left over in the second map are not looked at.
    static bool CompareTalents(const TalentLevels* talents1, const TalentLevels* talents2);

    static int32_t Calculate(int32_t value) { return value; }
    static int32_t Calculate(bool value) { return value ? 1 : 0; }
    // Low half XOR high half.
    static int32_t Calculate(int64_t value);
    static int32_t Calculate(FixMath::F64 value) { return Calculate(value.Raw); }
    static int32_t Calculate(const FixMath::F64Vec3& value);
    static int32_t Calculate(const std::optional<FixMath::F64Vec3>& value);
    static int32_t Calculate(const FixMath::F64Quat& value);
    // Over the UTF-16 code units of the text; null gives 0.
    static int32_t Calculate(const char* value);
    static int32_t Calculate(const std::string& value);
    static int32_t Calculate(const std::optional<std::string>& value);
    static int32_t Calculate(const Unit& unit);
    // Null gives 0.
    static int32_t Calculate(const AttackMachineState* state);
    static int32_t CalculateTargets(const Unit& unit);
};

}  // namespace Battle
