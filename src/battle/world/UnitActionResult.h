#pragma once
// What a unit's special or default attack did in a step, and what the unit may do after it.

namespace Battle {

struct UnitActionResult {
    // An action ran.
    bool IsPerformed = false;
    bool IsMovementAllowed = false;
    // Movement may set the movement animation.
    bool IsSetAnimation = false;

    static const UnitActionResult None;
    static const UnitActionResult Skipped;
    static const UnitActionResult Done;
    static const UnitActionResult DoneAndMove;
    static const UnitActionResult DoneAndMoveAndSetAnimation;

    bool operator==(const UnitActionResult&) const = default;
};

inline constexpr UnitActionResult UnitActionResult::None{false, false, false};
inline constexpr UnitActionResult UnitActionResult::Skipped{false, true, false};
inline constexpr UnitActionResult UnitActionResult::Done{true, false, false};
inline constexpr UnitActionResult UnitActionResult::DoneAndMove{true, true, false};
inline constexpr UnitActionResult UnitActionResult::DoneAndMoveAndSetAnimation{true, true, true};

}  // namespace Battle
