/*
 * Maps a start, an end and a progress from 0 to 1 to a point on a curve. GetEasingFunction turns a
 * kind into a plain function pointer, which Easing applies once per component. The curves hold no
 * state and take their arguments by value, so all but Linear, Spring and EaseInOutSine overwrite
 * end with the change, end - start. Each Out curve is its In curve turned around, out(t) = 1 -
 * in(1 - t) as a fraction of the change. The InOut curves, EaseInOutSine apart, double the
 * progress and compute each half separately.
 */
#pragma once
// The easing curves in F64 arithmetic, each evaluated left to right in the order written so
// that every machine gets the same bits. Only Linear and Spring clamp their t.

#include <cstdint>
#include <iterator>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/F64.h"
#include "math/MathHelper.h"

namespace Utils::Easings {

using FixMath::F64;

class EasingFunction {
public:
    // The numeric values index the table in GetEasingFunction, so a new kind must take the same
    // position in both lists; Linear, for example, is 21 in each.
    enum class Ease : int32_t {
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        Linear, Spring,
        EaseInBounce, EaseOutBounce, EaseInOutBounce,
        EaseInBack, EaseOutBack, EaseInOutBack,
        EaseInElastic, EaseOutElastic, EaseInOutElastic,
    };

    using Function = F64 (*)(F64 start, F64 end, F64 value);

    // log2(e), as F64::LN2 holds it.
    static constexpr F64 NATURAL_LOG_OF_2 = F64::FromRaw(0x171547652);
    static constexpr F64 QUART = F64::FromRaw(0x40000000);
    // These carry their single-precision rounding (0.30000001, 1.70158, 1.525).
    static constexpr F64 DOT_3 = F64::FromRaw(0x4CCCCD00);
    // Sets how far the Back curves swing past their ends: with 1.70158 the overshoot is about a
    // tenth of the change.
    static constexpr F64 EASING_VAL = F64::FromRaw(0x1B39AC000);
    // Scales EASING_VAL up to about 2.595 in EaseInOutBack. Each half there covers only half the
    // change, so the larger factor is what keeps the overshoot near a tenth of the whole.
    static constexpr F64 SOME_CONST = F64::FromRaw(0x186666600);

    static Function GetEasingFunction(Ease kind) {
        static constexpr Function functions[] = {
            EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
            EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
            EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo,
            EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
            EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
            EaseOutElastic, EaseInOutElastic,
        };
        const auto index = static_cast<int32_t>(kind);
        // The enum has a fixed underlying type, so a kind cast from a number can hold any int32_t,
        // negative ones included. 31 is the last valid index; 32 throws.
        if (index < 0 || index >= static_cast<int32_t>(std::size(functions)))
            throw Ember::ArgumentOutOfRangeException("easingFunction",
                                                     Ember::Format("Easing function '{0}' is not defined", index));
        return functions[index];
    }

    static constexpr F64 Linear(F64 start, F64 end, F64 value) noexcept {
        return Core::Utils::MathHelper::Lerp(start, end, value);
    }

    static constexpr F64 Spring(F64 start, F64 end, F64 value) noexcept {
        // Past 1 the base of the power below, 1 - value, would be negative under a fractional
        // exponent.
        value = Core::Utils::MathHelper::Clamp01(value);
        const F64 c02 = F64::FromRaw(0x33333340), c25 = F64::FromRaw(0x280000000);
        const F64 exponent = F64::FromRaw(0x233333400), c12 = F64::FromRaw(0x133333400);
        // A sine that speeds up with progress is damped by (1 - value)^2.2, added to the progress
        // and stretched by up to 2.2. At 0.5 this gives about 1.05, so the curve is already past
        // end halfway and swings back to settle on it at 1.
        value = (F64::Sin(value * F64::Pi * (c02 + c25 * value * value * value)) *
                     F64::Pow(F64::One - value, exponent) +
                 value) *
                (F64::One + (c12 * (F64::One - value)));
        return start + (end - start) * value;
    }

    static constexpr F64 EaseInQuad(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // From 10 to 20 at 0.5 this is 10 * 0.25 + 10 = 12.5; EaseOutQuad gives 17.5 there.
        return end * value * value + start;
    }
    static constexpr F64 EaseOutQuad(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        return -end * value * (value - 2) + start;
    }
    static constexpr F64 EaseInOutQuad(F64 start, F64 end, F64 value) noexcept {
        // Dividing by a half doubles the progress, so 1 marks the midpoint. From 10 to 20, 0.25
        // gives 11.25 and 0.75 gives 18.75; both formulas meet at 15.
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return end / 2 * value * value + start;
        value -= F64::One;
        return -end / 2 * (value * (value - 2) - 1) + start;
    }

    static constexpr F64 EaseInCubic(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        return end * value * value * value + start;
    }
    static constexpr F64 EaseOutCubic(F64 start, F64 end, F64 value) noexcept {
        // Moves the progress to -1..0, where the odd power stays negative and the + 1 below lifts
        // it to 0..1. At 0.5 the fraction is 1 - 0.125 = 0.875.
        value -= F64::One;
        end -= start;
        return end * (value * value * value + 1) + start;
    }
    static constexpr F64 EaseInOutCubic(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return end / 2 * value * value * value + start;
        // The second half runs from 1 to 2, so taking away 2 maps it to -1..0. The + 2 below then
        // spans 1..2 halves of the change.
        value -= F64::Two;
        return end / 2 * (value * value * value + 2) + start;
    }

    static constexpr F64 EaseInQuart(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        return end * value * value * value * value + start;
    }
    static constexpr F64 EaseOutQuart(F64 start, F64 end, F64 value) noexcept {
        value -= F64::One;
        end -= start;
        // An even power loses the sign of the shifted progress, hence the negated change and the -
        // 1, where the cubic and quintic curves add 1. At 0.5 the fraction is 1 - 0.0625 = 0.9375.
        return -end * (value * value * value * value - 1) + start;
    }
    static constexpr F64 EaseInOutQuart(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return end / 2 * value * value * value * value + start;
        value -= F64::Two;
        // At the midpoint the shifted progress is -1, so the bracket is 1 - 2 = -1 and the result
        // is start plus half the change, where the first half ends.
        return -end / 2 * (value * value * value * value - 2) + start;
    }

    static constexpr F64 EaseInQuint(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        return end * value * value * value * value * value + start;
    }
    static constexpr F64 EaseOutQuint(F64 start, F64 end, F64 value) noexcept {
        value -= F64::One;
        end -= start;
        // The fifth power is odd, so the signs follow EaseOutCubic; at 0.5 the fraction is 1 -
        // 0.03125 = 0.96875.
        return end * (value * value * value * value * value + 1) + start;
    }
    static constexpr F64 EaseInOutQuint(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return end / 2 * value * value * value * value * value + start;
        value -= F64::Two;
        return end / 2 * (value * value * value * value * value + 2) + start;
    }

    static constexpr F64 EaseInSine(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // The cosine falls from 1 to 0 over a quarter turn, so -end * cos + end grows from 0 to
        // the full change.
        return -end * F64::Cos(value * (F64::Pi * F64::Half)) + end + start;
    }
    static constexpr F64 EaseOutSine(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        return end * F64::Sin(value * (F64::Pi * F64::Half)) + start;
    }
    // The kind the battle uses; binding to the bit.
    static constexpr F64 EaseInOutSine(F64 start, F64 end, F64 value) noexcept {
        const F64 d = end - start;
        const F64 k = (-d) * F64::Half;
        const F64 c = F64::Cos(F64::Pi * value);
        // The cosine term falls from 0 to -2 and k is minus half the change, so the product runs
        // from 0 to the full change. Regrouping the factors would be equal on paper but could
        // round differently.
        return start + k * (c - F64::One);
    }

    static constexpr F64 EaseInExpo(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // At 0 the power is 2^-10, so the curve begins 1/1024 of the change away from start and
        // meets end at 1. From 0 to 1024 it starts at 1.
        return end * F64::Pow(F64::Two, 10 * (value - 1)) + start;
    }
    static constexpr F64 EaseOutExpo(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // Here start is met and the far end is missed by 1/1024 of the change; a caller that needs
        // the exact end value must set it itself.
        return end * (-F64::Pow(F64::Two, -10 * value) + 1) + start;
    }
    static constexpr F64 EaseInOutExpo(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return end / 2 * F64::Pow(F64::Two, 10 * (value - 1)) + start;
        value -= F64::One;
        return end / 2 * (-F64::Pow(F64::Two, -10 * value) + 2) + start;
    }

    static constexpr F64 EaseInCirc(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // The root needs a value within -1..1, which the caller has to ensure. From 10 to 20 at
        // 0.6 the root is 0.8 and the result about 12.
        return -end * (F64::Sqrt(1 - value * value) - 1) + start;
    }
    static constexpr F64 EaseOutCirc(F64 start, F64 end, F64 value) noexcept {
        value -= F64::One;
        end -= start;
        return end * F64::Sqrt(1 - value * value) + start;
    }
    static constexpr F64 EaseInOutCirc(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return -end / 2 * (F64::Sqrt(1 - value * value) - 1) + start;
        value -= F64::Two;
        // From 10 to 20 at 0.7 the shifted progress is -0.6, the root 0.8 and the result about 5 *
        // 1.8 + 10 = 19.
        return end / 2 * (F64::Sqrt(1 - value * value) + 1) + start;
    }

    static constexpr F64 EaseInBounce(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        // Plays EaseOutBounce backwards. It is given zero as its start because end already holds
        // the change; start is added once, here.
        return end - EaseOutBounce(F64::Zero, end, F64::One - value) + start;
    }
    static constexpr F64 EaseOutBounce(F64 start, F64 end, F64 value) noexcept {
        const F64 span = F64::Ratio(11, 4);      // 2.75
        const F64 factor = F64::Ratio(121, 16);  // 7.5625
        end -= start;
        // Four parabolas share one steepness and split the progress at 4/11, 8/11 and 10/11. The
        // factor is the square of span, so this first arc reaches exactly the full change at 1 /
        // 2.75.
        if (value < F64::One / span) return end * (factor * value * value) + start;
        if (value < F64::Two / span) {
            // Centres the arc on its lowest point, 6/11, where the curve has dropped back to 3/4
            // of the change. At 0.5 the fraction is about 0.0156 + 0.75 = 0.766. The later arcs
            // dip only to 15/16 and 63/64.
            value -= F64::Ratio(3, 2) / span;
            return end * (factor * value * value + F64::Ratio(3, 4)) + start;
        }
        if (value < F64::Ratio(5, 2) / span) {
            value -= F64::Ratio(9, 4) / span;
            return end * (factor * value * value + F64::Ratio(15, 16)) + start;
        }
        value -= F64::Ratio(21, 8) / span;
        // The last arc is centred on 21/22, so at 1 it adds the 1/64 still lacking and lands on
        // end.
        return end * (factor * value * value + F64::Ratio(63, 64)) + start;
    }
    static constexpr F64 EaseInOutBounce(F64 start, F64 end, F64 value) noexcept {
        value = value / F64::Half;
        end -= start;
        if (value < F64::One) return EaseInBounce(F64::Zero, end, value) * F64::Half + start;
        // The second half starts from half the change, where the first half finished; both halves
        // bounce over a zero start and are scaled down by a half.
        return EaseOutBounce(F64::Zero, end, value - F64::One) * F64::Half + end * F64::Half + start;
    }

    static constexpr F64 EaseInBack(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        const F64 s = EASING_VAL;
        // The bracket is negative until value passes s / (s + 1), about 0.63, so the curve first
        // backs away from start. From 10 to 20 at 0.5 it gives about 9.12.
        return end * value * value * ((s + 1) * value - s) + start;
    }
    static constexpr F64 EaseOutBack(F64 start, F64 end, F64 value) noexcept {
        const F64 s = EASING_VAL;
        end -= start;
        value = value - 1;
        // Past the shifted progress of about -0.63 the bracket turns positive, and the result runs
        // beyond end before returning. From 10 to 20 at 0.5 it gives about 20.88.
        return end * (value * value * ((s + 1) * value + s) + 1) + start;
    }
    static constexpr F64 EaseInOutBack(F64 start, F64 end, F64 value) noexcept {
        F64 s = EASING_VAL;
        end -= start;
        value = value / F64::Half;
        if (value < F64::One) {
            s = s * SOME_CONST;
            return end / 2 * (value * value * ((s + 1) * value - s)) + start;
        }
        value -= F64::Two;
        s = s * SOME_CONST;
        return end / 2 * (value * value * ((s + 1) * value + s) + 2) + start;
    }

    // Period DOT_3 for every variant, phase period / 4, amplitude end - start.
    static constexpr F64 EaseInElastic(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        const F64 p = DOT_3;
        // The formula leaves a small remnant of the oscillation at 0, so the ends are returned
        // directly. end holds the change by now, which makes start + end the original end.
        if (value == F64::Zero) return start;
        if (value == F64::One) return start + end;
        const F64 s = p / 4;
        value -= F64::One;
        // The quarter-period phase makes the sine -1 when the shifted progress is 0, so the curve
        // runs smoothly into end while the power grows the swings from 2^-10 to 1.
        return -(end * F64::Pow(F64::Two, 10 * value) * F64::Sin((value - s) * (2 * F64::Pi) / p)) + start;
    }
    static constexpr F64 EaseOutElastic(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        const F64 p = DOT_3;
        if (value == F64::Zero) return start;
        if (value == F64::One) return start + end;
        const F64 s = p / 4;
        return end * F64::Pow(F64::Two, -10 * value) * F64::Sin((value - s) * (2 * F64::Pi) / p) + end + start;
    }
    static constexpr F64 EaseInOutElastic(F64 start, F64 end, F64 value) noexcept {
        end -= start;
        const F64 p = DOT_3;
        if (value == F64::Zero) return start;
        value = value / (F64::One * F64::Half);
        // The progress is already doubled here, so its end is 2 rather than 1; the test for 0
        // works before the doubling as well as after it.
        if (value == F64::Two) return start + end;
        const F64 s = p / 4;
        if (value < F64::One) {
            value -= F64::One;
            return -F64::Half * (end * F64::Pow(F64::Two, 10 * value) * F64::Sin((value - s) * (2 * F64::Pi) / p)) +
                   start;
        }
        value -= F64::One;
        // At the midpoint the power is 1 and the sine -1, which gives minus half the change plus
        // the whole change: the same middle value the first branch approaches.
        return end * F64::Pow(F64::Two, -10 * value) * F64::Sin((value - s) * (2 * F64::Pi) / p) * F64::Half + end +
               start;
    }
};

}  // namespace Utils::Easings
