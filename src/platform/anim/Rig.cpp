/*
 * Keeps a weight within 0 to 1 and logs its changes, whether set directly or by a tween, since the
 * tween writes through SetWeight.
 */
#include "platform/anim/Rig.h"

#include <algorithm>
#include <memory>

namespace Platform {

Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::SetWeight(float weight) {
    // Clamped before comparing, so setting 1.5 on a weight of 1 records nothing.
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (weight == weight_) {
        return;
    }
    weight_ = weight;
    changes_.push_back(weight);
}

TweenHandle Rig::TweenWeight(float end, float duration) {
    // The callbacks hold only a weak reference, so a running tween doesn't keep the rig alive;
    // they check it before touching members.
    std::weak_ptr<Component> self = shared_from_this();
    auto handle = Tween::To(
        [self, this] { return self.expired() ? 0.0f : weight_; },
        [self, this](float value) {
            if (!self.expired()) {
                SetWeight(value);
            }
        },
        end, duration);
    if (Node() != nullptr) {
        handle.SetLink(*Node());
    }
    return handle;
}

const SerializedMembers<Rig>& Rig::Serialized() {
    using M = SerializedMembers<Rig>;
    static const M members{M::Member<&Rig::weight_>("Weight")};
    return members;
}

}  // namespace Platform
