#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Meta::Army {

// The unit parameter a modifier changes: the ...Multiplier kinds combine by
// multiplication, the ...Sum kinds by addition.
enum class ModifierType : int32_t {
    AttackMultiplier = 0,
    DamageMultiplier = 1,
    HpMultiplier = 2,
    AspdMultiplier = 3,
    SpeedMultiplier = 4,
    AoeAttackMultiplier = 5,
    HealMultiplier = 6,
    EvasionSum = 7,
    ReflectSum = 8,
    MissSum = 9,
};

inline constexpr std::array<std::string_view, 10> ModifierTypeNames{
    "AttackMultiplier", "DamageMultiplier", "HpMultiplier", "AspdMultiplier", "SpeedMultiplier",
    "AoeAttackMultiplier", "HealMultiplier", "EvasionSum", "ReflectSum", "MissSum"};

constexpr std::string_view ToString(ModifierType type) {
    auto index = static_cast<size_t>(type);
    return index < ModifierTypeNames.size() ? ModifierTypeNames[index] : std::string_view{};
}

// A member name in any letter case; numbers and other texts do not parse.
constexpr std::optional<ModifierType> ParseModifierType(std::string_view text) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < ModifierTypeNames.size(); ++i) {
        std::string_view name = ModifierTypeNames[i];
        if (name.size() != text.size()) continue;
        bool same = true;
        for (size_t j = 0; j < name.size() && same; ++j) same = lower(name[j]) == lower(text[j]);
        if (same) return static_cast<ModifierType>(i);
    }
    return std::nullopt;
}

}  // namespace Meta::Army
