#pragma once
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "base/Format.h"
#include "math/JsonSerializer.h"
#include "records/army/ModifierType.h"

namespace Meta::Army {

// One change of a unit parameter: a factor for the ...Multiplier kinds, an addend for the
// ...Sum kinds. The battle converts Value with F64.FromFloat where it applies it.
struct Modifier {
    ModifierType Type = ModifierType::AttackMultiplier;
    float Value = 0;

    Modifier() = default;
    Modifier(ModifierType type, float value) : Type(type), Value(value) {}

    // "Type: HpMultiplier, Value: 1.5"; the value in its shortest float text.
    std::string ToString() const {
        return Ember::Format("{0}: {1}, {2}: {3}", "Type", std::string(Meta::Army::ToString(Type)), "Value",
                             fmt::format("{}", Value));
    }

    bool operator==(const Modifier&) const = default;

    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("Type", &Modifier::Type),
                               JsonConverters::Member("Value", &Modifier::Value));
    }
};

}  // namespace Meta::Army
