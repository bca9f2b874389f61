#pragma once
// Components that switch scene nodes on or off after delays, on game time or real time. Each
// keeps at most one pending delayed call.

#include <cstdint>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client {

// Re-activates its target once per entry of the delays, each delay counted from the previous
// re-activation, so the target's own start-up runs anew each time.
class DelayedEnable : public Platform::Component {
public:
    Platform::SceneNode* Target() const { return target_.Get(); }
    void SetTarget(const Platform::SceneNode& target) { target_ = target.Handle(); }
    const std::vector<float>& Delays() const { return delays_; }
    void SetDelays(std::vector<float> delays) { delays_ = std::move(delays); }
    bool IsWaiting() const { return waitTween_.IsActive(); }

    static const Platform::SerializedMembers<DelayedEnable>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetTargetActive(bool active) const;

    std::vector<float> delays_;
    Platform::NodeHandle target_;

private:
    void Wait();
    void DelayEnded();

    int32_t currentIndex_ = 0;
    Platform::TweenHandle waitTween_;
};

// The same, with the target switched off when it becomes active.
class DelayedEnableDisableByDefault : public DelayedEnable {
public:
    static const Platform::SerializedMembers<DelayedEnableDisableByDefault>& Serialized();

protected:
    void OnEnable() override;
};

// Holds a real-time delay while active; the delay switches nothing.
class DelayedRestore : public Platform::Component {
public:
    float DelayTime() const { return delayTime_; }
    void SetDelayTime(float seconds) { delayTime_ = seconds; }
    bool IsWaiting() const { return delayTween_.IsActive(); }

    static const Platform::SerializedMembers<DelayedRestore>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float delayTime_ = 0.0f;
    Platform::TweenHandle delayTween_;
};

// Switches its own node off a game-time delay after it became active.
class DelayedTurnOff : public Platform::Component {
public:
    float DelayTime() const { return delayTime_; }
    void SetDelayTime(float seconds) { delayTime_ = seconds; }
    bool IsInProgress() const { return isInProgress_; }
    bool IsWaiting() const { return delayTween_.IsActive(); }

    static const Platform::SerializedMembers<DelayedTurnOff>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float delayTime_ = 0.0f;
    bool isInProgress_ = false;
    Platform::TweenHandle delayTween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DelayedEnable, "Client.DelayedEnable")
EMBER_TYPE_NAME(Client::DelayedEnableDisableByDefault, "Client.DelayedEnableDisableByDefault")
EMBER_TYPE_NAME(Client::DelayedRestore, "Client.DelayedRestore")
EMBER_TYPE_NAME(Client::DelayedTurnOff, "Client.DelayedTurnOff")
