#pragma once
// A steering agent that steers nothing: it keeps what it is told, answers the obstacle ray as
// the test sets it, and can write its switches into a journal.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/IUnitNavigation.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle::TestKit {

class StubAgent final : public IUnitNavigation {
public:
    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;

    StubAgent() = default;
    // Each switch adds "<name> on" or "<name> off" to journal.
    StubAgent(std::vector<std::string>& journal, std::string name)
        : journal_(&journal), name_(std::move(name)) {}

    F64Vec2 prefVelocity() const override { return {}; }
    F64Vec2 velocity() const override { return {}; }
    F64Vec2 Position() const override { return At; }
    void SetPosition(F64Vec2 value) override { At = value; }
    F64 speed() const override { return Speed; }
    void SetSpeed(F64 value) override { Speed = value; }
    bool enabled() const override { return Enabled; }
    void SetEnabled(bool value) override {
        Enabled = value;
        if (journal_ != nullptr) {
            journal_->push_back(name_ + (value ? " on" : " off"));
        }
    }
    int32_t avoidancePriority() const override { return Priority; }
    void SetAvoidancePriority(int32_t value) override { Priority = value; }
    F64Vec2 destination() const override { return {}; }
    bool isStopped() const override { return Stopped; }
    void SetIsStopped(bool value) override { Stopped = value; }
    F64 stoppedSpeed() const override { return StoppedSpeed; }
    void SetStoppedSpeed(F64 value) override { StoppedSpeed = value; }
    F64 speedModifier() const override { return SpeedModifier; }
    void SetSpeedModifier(F64 value) override { SpeedModifier = value; }
    int32_t Id() const override { return AgentId; }
    void SetId(int32_t value) override { AgentId = value; }
    void Warp(F64Vec2 position) override { At = position; }
    void SetDestination(F64Vec2) override {}
    bool raycast(F64Vec2 target, F64Vec2& point) const override {
        Asked = target;
        if (!RayHit) {
            return false;
        }
        point = *RayHit;
        return true;
    }
    bool isChargeMode() const override { return ChargeMode; }
    void SetIsChargeMode(bool value) override { ChargeMode = value; }
    void setRadius(F64 value) override { Radius = value; }

    // Where a ray from the agent meets an obstacle; none for a clear way.
    std::optional<F64Vec2> RayHit;
    // The point the last ray was cast to.
    mutable std::optional<F64Vec2> Asked;
    F64Vec2 At;
    F64 Speed = F64::Zero;
    F64 StoppedSpeed = F64::Zero;
    F64 SpeedModifier = F64::One;
    F64 Radius = F64::Zero;
    int32_t Priority = 0;
    int32_t AgentId = 0;
    bool Enabled = true;
    bool Stopped = false;
    bool ChargeMode = false;

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

}  // namespace Battle::TestKit
