#pragma once
// An animation rig: its weight blends the constrained bones between the animated pose (0) and
// the rig's targets (1). Nothing is posed headless; every weight set is recorded.

#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {

class Rig : public Component {
public:
    Rig();
    ~Rig() override;

    float Weight() const { return weight_; }
    // Clamped to [0, 1]; a change is recorded.
    void SetWeight(float weight);
    // A tween of the weight to end over duration seconds (eases and ids as for any tween).
    TweenHandle TweenWeight(float end, float duration);
    // Every weight set, in order.
    const std::vector<float>& WeightChanges() const { return changes_; }

    static const SerializedMembers<Rig>& Serialized();

private:
    float weight_ = 1.0f;
    std::vector<float> changes_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Rig, "Platform.Rig")
