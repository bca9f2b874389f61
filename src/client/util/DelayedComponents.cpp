#include "client/util/DelayedComponents.h"

#include <memory>

#include "platform/Engine.h"

namespace Client {

namespace {

// A delayed call that does nothing once its component is gone.
template <typename C, typename F>
Platform::TweenHandle CallLater(C& component, float delay, bool realTime, F action) {
    std::weak_ptr<Platform::Component> self = component.weak_from_this();
    return Platform::Tween::DelayedCall(
        delay,
        [self, &component, action] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                action(component);
            }
        },
        realTime);
}

}  // namespace

const Platform::SerializedMembers<DelayedEnable>& DelayedEnable::Serialized() {
    using M = Platform::SerializedMembers<DelayedEnable>;
    static const M members{M::Member<&DelayedEnable::delays_>("_delays"),
                           M::Member<&DelayedEnable::target_>("_target")};
    return members;
}

void DelayedEnable::OnEnable() {
    currentIndex_ = 0;
    Wait();
}

void DelayedEnable::OnDisable() {
    waitTween_.Kill();
    waitTween_ = {};
    SetTargetActive(false);
}

void DelayedEnable::SetTargetActive(bool active) const {
    if (auto* target = target_.Get()) {
        Platform::Engine::Current()->SetActive(*target, active);
    }
}

void DelayedEnable::Wait() {
    if (currentIndex_ >= static_cast<int32_t>(delays_.size())) {
        return;
    }
    waitTween_.Kill();
    waitTween_ = CallLater(*this, delays_[static_cast<size_t>(currentIndex_)], false,
                           [](DelayedEnable& self) { self.DelayEnded(); });
}

void DelayedEnable::DelayEnded() {
    waitTween_ = {};
    SetTargetActive(false);
    SetTargetActive(true);
    ++currentIndex_;
    Wait();
}

const Platform::SerializedMembers<DelayedEnableDisableByDefault>& DelayedEnableDisableByDefault::Serialized() {
    using M = Platform::SerializedMembers<DelayedEnableDisableByDefault>;
    static const M members{M::Member<&DelayedEnableDisableByDefault::delays_>("_delays"),
                           M::Member<&DelayedEnableDisableByDefault::target_>("_target")};
    return members;
}

void DelayedEnableDisableByDefault::OnEnable() {
    SetTargetActive(false);
    DelayedEnable::OnEnable();
}

const Platform::SerializedMembers<DelayedRestore>& DelayedRestore::Serialized() {
    using M = Platform::SerializedMembers<DelayedRestore>;
    static const M members{M::Member<&DelayedRestore::delayTime_>("_delayTime")};
    return members;
}

void DelayedRestore::OnEnable() {
    delayTween_.Kill();
    delayTween_ = CallLater(*this, delayTime_, true, [](DelayedRestore& self) { self.delayTween_ = {}; });
}

void DelayedRestore::OnDisable() {
    delayTween_.Kill();
    delayTween_ = {};
}

const Platform::SerializedMembers<DelayedTurnOff>& DelayedTurnOff::Serialized() {
    using M = Platform::SerializedMembers<DelayedTurnOff>;
    static const M members{M::Member<&DelayedTurnOff::delayTime_>("_delayTime")};
    return members;
}

void DelayedTurnOff::OnEnable() {
    isInProgress_ = true;
    delayTween_.Kill();
    delayTween_ = CallLater(*this, delayTime_, false, [](DelayedTurnOff& self) {
        self.delayTween_ = {};
        if (auto* node = self.Node()) {
            Platform::Engine::Current()->SetActive(*node, false);
        }
    });
}

// Cancelled here, not just forgotten: a stale call would hide the node after it was shown again.
void DelayedTurnOff::OnDisable() {
    isInProgress_ = false;
    delayTween_.Kill();
    delayTween_ = {};
}

}  // namespace Client
