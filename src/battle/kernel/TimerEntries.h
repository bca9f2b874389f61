#pragma once
// The kinds of battle timer. Each reads the step length from the battle clock it was
// made with; Update runs only while the timer is not completed.

#include <chrono>

#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/InlineFunction.h"
#include "math/F64.h"

namespace Battle {

// Timer callbacks: the captures the battle passes stay inside the callback.
using TimerAction = InlineFunction<void()>;
using TimerUpdateAction = InlineFunction<void(FixMath::F64)>;

class AbstractTimerEntry {
public:
    explicit AbstractTimerEntry(const BattleTimeManager& timeManager) : timeManager_(&timeManager) {}
    virtual ~AbstractTimerEntry() = default;

    virtual void Reset() = 0;
    virtual void Update() = 0;
    virtual FixMath::F64 RemainingTime() const = 0;

    bool IsCompleted() const { return isCompleted_; }
    bool IsAlive() const { return isAlive_; }
    bool IsPaused() const { return isPaused_; }

    void Kill() { isAlive_ = false; }
    void SetPause(bool paused) { isPaused_ = paused; }

protected:
    FixMath::F64 DeltaTime() const { return timeManager_->deltaTime; }
    void MarkCompleted() { isCompleted_ = true; }

    const BattleTimeManager* timeManager_;

private:
    bool isCompleted_ = false;
    bool isAlive_ = true;
    bool isPaused_ = false;
};

// One-shot delay, optionally reporting the remaining time every update interval. Without
// an interval (-1) completion is tested every step; with one, only on its ticks.
class TimerEntryDelayed final : public AbstractTimerEntry {
public:
    TimerEntryDelayed(const BattleTimeManager& timeManager, FixMath::F64 delay,
                      TimerAction onComplete, FixMath::F64 updateInterval = FixMath::F64::Neg1,
                      TimerUpdateAction onUpdate = {})
        : AbstractTimerEntry(timeManager),
          delay_(delay),
          onComplete_(std::move(onComplete)),
          updateInterval_(updateInterval),
          onUpdate_(std::move(onUpdate)) {}

    void Reset() override {
        update_ = updateInterval_;
        remaining_ = delay_;
    }

    void Update() override {
        if (IsCompleted()) {
            return;
        }
        FixMath::F64 dt = DeltaTime();
        update_ = update_ - dt;
        remaining_ = remaining_ - dt;
        if (update_ > FixMath::F64::Zero) {
            return;
        }
        update_ = update_ + updateInterval_;
        if (onUpdate_) {
            onUpdate_(remaining_);
        }
        if (remaining_ > FixMath::F64::Zero) {
            return;
        }
        if (onComplete_) {
            onComplete_();
        }
        MarkCompleted();
    }

    FixMath::F64 RemainingTime() const override { return remaining_; }

private:
    FixMath::F64 delay_;
    TimerAction onComplete_;
    FixMath::F64 updateInterval_;
    TimerUpdateAction onUpdate_;
    FixMath::F64 update_ = FixMath::F64::Zero;
    FixMath::F64 remaining_ = FixMath::F64::Zero;
};

// Fires every interval, at most once per step; a repeat count below 1 means forever.
class TimerEntryRepeated final : public AbstractTimerEntry {
public:
    TimerEntryRepeated(const BattleTimeManager& timeManager, FixMath::F64 interval,
                       TimerAction updateAction, int32_t repeatCount)
        : AbstractTimerEntry(timeManager),
          interval_(interval),
          updateAction_(std::move(updateAction)),
          repeatCount_(repeatCount) {}

    void Reset() override {
        counter_ = 0;
        remaining_ = interval_;
    }

    void Update() override {
        if (IsCompleted()) {
            return;
        }
        remaining_ = remaining_ - DeltaTime();
        if (remaining_ > FixMath::F64::Zero) {
            return;
        }
        if (updateAction_) {
            updateAction_();
        }
        counter_ += 1;
        if (repeatCount_ < 1 || counter_ < repeatCount_) {
            remaining_ = remaining_ + interval_;
        } else {
            MarkCompleted();
        }
    }

    FixMath::F64 RemainingTime() const override { return remaining_; }

private:
    FixMath::F64 interval_;
    TimerAction updateAction_;
    int32_t repeatCount_;
    FixMath::F64 remaining_ = FixMath::F64::Zero;
    int32_t counter_ = 0;
};

// Carries a wall-clock moment but never fires inside a battle and reports 0 remaining.
class TimerEntryFinishAt final : public AbstractTimerEntry {
public:
    TimerEntryFinishAt(const BattleTimeManager& timeManager, std::chrono::system_clock::time_point finishAt,
                       TimerAction onComplete)
        : AbstractTimerEntry(timeManager), finishAt_(finishAt), onComplete_(std::move(onComplete)) {}

    void Reset() override {}
    void Update() override {}
    FixMath::F64 RemainingTime() const override { return FixMath::F64::Zero; }

    std::chrono::system_clock::time_point FinishAt() const { return finishAt_; }

private:
    std::chrono::system_clock::time_point finishAt_;
    TimerAction onComplete_;
};

}  // namespace Battle
