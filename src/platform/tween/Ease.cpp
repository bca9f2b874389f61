/*
 * Turns progress into an eased share, either by a named formula or by an authored curve of keys.
 * The two Evaluate functions share the power and bounce helpers, and the one that takes an
 * overshoot handles only the back eases itself. AnimationCurve checks the order of its keys once,
 * on construction, and its Evaluate relies on that. Curves read from JSON go through the same
 * constructor, so they obey the same rule.
 */
#include "platform/tween/Ease.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Platform {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi / 2.0f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2.0f * Pi / 3.0f;
constexpr float ElasticPeriodInOut = 2.0f * Pi / 4.5f;
constexpr float BounceScale = 7.5625f;
constexpr float BounceSpan = 2.75f;

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) makes the halves meet at 0.5. For n = 2 the first half tends to 2 * 0.25 =
// 0.5 there, and the second gives 1 - 1 / 2 = 0.5.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas, each shifted to its own lowest point and raised so that it meets its neighbour
// at 1. As 2.75 squared is 7.5625, the first reaches 1 at t = 1 / 2.75. The second spans 0.5 /
// 2.75 on either side of its centre, which adds 0.25 to its floor of 0.75.
float OutBounce(float t) {
    if (t < 1.0f / BounceSpan) {
        return BounceScale * t * t;
    }
    if (t < 2.0f / BounceSpan) {
        t -= 1.5f / BounceSpan;
        return BounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / BounceSpan) {
        t -= 2.25f / BounceSpan;
        return BounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / BounceSpan;
    return BounceScale * t * t + 0.984375f;
}

}  // namespace

// The unnamed parameter only selects the overload by type. The array is static, so the returned
// span stays valid after the call.
std::span<const std::pair<std::string_view, Ease>> SerializedEnumNames(Ease) {
    static constexpr std::pair<std::string_view, Ease> names[]{
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    };
    return names;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // Without the test, progress 0 would give 2^-10, about 0.001, and the value would jump at
        // the start. The other exponential and elastic eases pin their ends for the same reason.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // The max keeps the root's argument from going negative when t lies slightly outside 0 to
        // 1, which would give NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::max(0.0f, 1.0f - Power(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
        // Dips below zero before rising: t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about
        // -0.088.
        case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            const float c = BackOvershootInOut;
            return t < 0.5f ? (Power(2.0f * t, 2) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                            : (Power(2.0f * t - 2.0f, 2) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ElasticPeriod);
        case Ease::OutElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticPeriodInOut)) / 2.0f
                       : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticPeriodInOut)) / 2.0f +
                             1.0f;
        // The out bounce mirrored in both time and value; the in-out form below squeezes one of
        // each into half the time and half the height. For t = 0.25 it gives (1 - OutBounce(0.5))
        // / 2 = (1 - 0.765625) / 2, about 0.117.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no named ease, which then runs linearly.
    return t;
}

float Evaluate(Ease ease, float t, float overshoot) {
    // A negative overshoot selects the standard constants. Zero is a real setting: the in and out
    // forms then become plain cubics that never leave 0 to 1.
    if (overshoot < 0.0f) return Evaluate(ease, t);
    switch (ease) {
        case Ease::InBack: return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutBack: {
            const float c = overshoot * 1.525f;
            return t < 0.5f ? (Power(2.0f * t, 2) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                            : (Power(2.0f * t - 2.0f, 2) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        // The remaining eases have no overshoot, so the argument is ignored.
        default: return Evaluate(ease, t);
    }
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    for (size_t i = 1; i < keys_.size(); ++i) {
        // Written as a negation so that a NaN time fails as well as an equal or earlier one. Equal
        // times would make Evaluate divide by a span of zero.
        if (!(keys_[i].Time > keys_[i - 1].Time)) {
            throw Ember::ArgumentException("The keys of a curve go forward in time", "keys");
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().Time) {
        return keys_.front().Value;
    }
    if (time >= keys_.back().Time) {
        return keys_.back().Value;
    }
    // Finds the first key later than time. The two early returns leave time strictly between the
    // first and last keys, so next is neither begin() nor end(), and both keys read below exist.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: h00 and h01 blend the two values, h10 and h11 the two slopes. Slopes are
    // per unit of time while s runs 0 to 1, so they are scaled by span. With keys (0, 0) and (2,
    // 10) and flat tangents, time 1 gives s = 0.5, h01 = 0.5 and the value 5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}



void ReadSerializedValue(AnimationCurve& curve, const boost::json::value& json) {
    const auto* keys = json.if_array();
    if (!keys) {
        throw Ember::FormatException("expected a list of curve keys");
    }
    // Keys are gathered in a local list and curve is assigned last, so input that throws leaves
    // the caller's curve as it was. An empty list is accepted and gives a curve without keys.
    std::vector<Keyframe> read;
    for (const auto& item : *keys) {
        const auto* key = item.if_object();
        if (!key) {
            throw Ember::FormatException("a curve key is an object");
        }
        Keyframe frame;
        for (const auto& [name, value] : *key) {
            // Picks the field a member name fills; an unknown name is an error, so a misspelt
            // tangent is not silently read as 0.
            float* slot = name == "time"         ? &frame.Time
                          : name == "value"      ? &frame.Value
                          : name == "inTangent"  ? &frame.InTangent
                          : name == "outTangent" ? &frame.OutTangent
                                                 : nullptr;
            if (!slot) {
                throw Ember::FormatException(Ember::Format("a curve key has no member \"{0}\"", std::string_view(name)));
            }
            if (!value.is_number()) {
                throw Ember::FormatException(Ember::Format("the curve key's \"{0}\" is a number", std::string_view(name)));
            }
            *slot = static_cast<float>(value.to_number<double>());
        }
        // Checked apart from the loop, because a missing time or value would otherwise pass as the
        // default 0.
        if (!key->contains("time") || !key->contains("value")) {
            throw Ember::FormatException("a curve key needs its \"time\" and \"value\"");
        }
        read.push_back(frame);
    }
    try {
        // The constructor checks the key order; its exception is turned into the same type as the
        // other format errors here.
        curve = AnimationCurve(std::move(read));
    } catch (const Ember::ArgumentException&) {
        throw Ember::FormatException("the keys of a curve go forward in time");
    }
}

}  // namespace Platform
