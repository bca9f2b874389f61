#pragma once
// The kinds of battle timer. Each reads the step length from the battle clock it was
// made with; Update runs only while the timer is not completed.

#include <chrono>
#include <functional>

#include "battle/kernel/BattleTimeManager.h"
#include "math/F64.h"

namespace Battle {

class AbstractTimerEntry {
public:
    explicit AbstractTimerEntry(const BattleTimeManager& timeManager) : _timeManager(&timeManager) {}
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
    FixMath::F64 DeltaTime() const { return _timeManager->deltaTime; }
    void MarkCompleted() { isCompleted_ = true; }

    const BattleTimeManager* _timeManager;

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
                      std::function<void()> onComplete, FixMath::F64 updateInterval = FixMath::F64::Neg1,
                      std::function<void(FixMath::F64)> onUpdate = {})
        : AbstractTimerEntry(timeManager),
          _delay(delay),
          _onComplete(std::move(onComplete)),
          _updateInterval(updateInterval),
          _onUpdate(std::move(onUpdate)) {}

    void Reset() override {
        _update = _updateInterval;
        _remaining = _delay;
    }

    void Update() override {
        if (IsCompleted()) {
            return;
        }
        FixMath::F64 dt = DeltaTime();
        _update = _update - dt;
        _remaining = _remaining - dt;
        if (_update > FixMath::F64::Zero) {
            return;
        }
        _update = _update + _updateInterval;
        if (_onUpdate) {
            _onUpdate(_remaining);
        }
        if (_remaining > FixMath::F64::Zero) {
            return;
        }
        if (_onComplete) {
            _onComplete();
        }
        MarkCompleted();
    }

    FixMath::F64 RemainingTime() const override { return _remaining; }

private:
    FixMath::F64 _delay;
    std::function<void()> _onComplete;
    FixMath::F64 _updateInterval;
    std::function<void(FixMath::F64)> _onUpdate;
    FixMath::F64 _update = FixMath::F64::Zero;
    FixMath::F64 _remaining = FixMath::F64::Zero;
};

// Fires every interval, at most once per step; a repeat count below 1 means forever.
class TimerEntryRepeated final : public AbstractTimerEntry {
public:
    TimerEntryRepeated(const BattleTimeManager& timeManager, FixMath::F64 interval,
                       std::function<void()> updateAction, int32_t repeatCount)
        : AbstractTimerEntry(timeManager),
          _interval(interval),
          _updateAction(std::move(updateAction)),
          _repeatCount(repeatCount) {}

    void Reset() override {
        _counter = 0;
        _remaining = _interval;
    }

    void Update() override {
        if (IsCompleted()) {
            return;
        }
        _remaining = _remaining - DeltaTime();
        if (_remaining > FixMath::F64::Zero) {
            return;
        }
        if (_updateAction) {
            _updateAction();
        }
        _counter += 1;
        if (_repeatCount < 1 || _counter < _repeatCount) {
            _remaining = _remaining + _interval;
        } else {
            MarkCompleted();
        }
    }

    FixMath::F64 RemainingTime() const override { return _remaining; }

private:
    FixMath::F64 _interval;
    std::function<void()> _updateAction;
    int32_t _repeatCount;
    FixMath::F64 _remaining = FixMath::F64::Zero;
    int32_t _counter = 0;
};

// Carries a wall-clock moment but never fires inside a battle and reports 0 remaining.
class TimerEntryFinishAt final : public AbstractTimerEntry {
public:
    TimerEntryFinishAt(const BattleTimeManager& timeManager, std::chrono::system_clock::time_point finishAt,
                       std::function<void()> onComplete)
        : AbstractTimerEntry(timeManager), _finishAt(finishAt), _onComplete(std::move(onComplete)) {}

    void Reset() override {}
    void Update() override {}
    FixMath::F64 RemainingTime() const override { return FixMath::F64::Zero; }

    std::chrono::system_clock::time_point FinishAt() const { return _finishAt; }

private:
    std::chrono::system_clock::time_point _finishAt;
    std::function<void()> _onComplete;
};

}  // namespace Battle
