#pragma once
// The named eases and authored curves of tweens: each maps the progress of one loop, 0 to 1,
// to the share of the way from start to end (which may overshoot for back and elastic).
// Single precision, the standard formulas:
//   sine, quad, cubic, quart, quint, expo, circ as usual;
//   back with the overshoot 1.70158 (1.70158 × 1.525 for in-out);
//   elastic with the period constants 2π/3 (in, out) and 2π/4.5 (in-out);
//   bounce out with the parabolas of 7.5625 t² over the thirds of 2.75.
// These belong to the platform; the battle's fixed-point easing is another thing.

#include <boost/json/fwd.hpp>

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

std::span<const std::pair<std::string_view, Ease>> SerializedEnumNames(Ease);

// The eased value of progress t (0 to 1).
float Evaluate(Ease ease, float t);
// The same with the back eases' overshoot given (in-out uses it × 1.525); a negative
// overshoot keeps the standard one.
float Evaluate(Ease ease, float t, float overshoot);

// One key of an authored curve: the value at a time, and the slopes on either side.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// A curve authored as keys in time order: between two keys a cubic Hermite segment through
// both with their tangents; before the first key and after the last, their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

// A curve member of a resource file: a list of keys, each {"time", "value", "inTangent",
// "outTangent"} (tangents 0 when left out), in time order.
void ReadSerializedValue(AnimationCurve& curve, const boost::json::value& json);

}  // namespace Platform
