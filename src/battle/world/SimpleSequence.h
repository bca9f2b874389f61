#pragma once
// A short script on battle time: a chain of entries that run one after another, each a delay
// after the previous one completed, plus independent entries that run once a delay has passed
// since the sequence's start. Abilities use it for flights, landings, blinks and rotations.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class Unit;

class AbstractSimpleSequenceEntry {
public:
    virtual ~AbstractSimpleSequenceEntry() = default;

    bool IsCompleted() const { return isCompleted_; }

    virtual void Invalidate() {
        isCompleted_ = false;
        isStarted_ = false;
    }

    // Begins the entry on its first call and processes it on every call until it completes,
    // the first call included.
    void Update(FixMath::F64 relativeTime) {
        if (isCompleted_) {
            return;
        }
        if (!isStarted_) {
            isStarted_ = true;
            Begin(relativeTime);
        }
        Process(relativeTime);
    }

protected:
    virtual void Begin(FixMath::F64 relativeTime) = 0;
    virtual void Process(FixMath::F64 relativeTime) = 0;

    void Complete() { isCompleted_ = true; }

private:
    bool isCompleted_ = false;
    bool isStarted_ = false;
};

// Runs the action (when there is one) and completes.
class SequenceEntryAction final : public AbstractSimpleSequenceEntry {
public:
    explicit SequenceEntryAction(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void Begin(FixMath::F64 relativeTime) override;
    void Process(FixMath::F64 /*relativeTime*/) override {}

private:
    std::function<void()> action_;
};

// Completes at once: it only adds the delay it was appended with.
class SequencePause final : public AbstractSimpleSequenceEntry {
protected:
    void Begin(FixMath::F64 /*relativeTime*/) override { Complete(); }
    void Process(FixMath::F64 /*relativeTime*/) override {}
};

// Reports from, then the value between from and to over the duration, ending on to exactly.
// A duration of 0 or less reports to and completes in the first update.
class SequenceEntryLerpValue final : public AbstractSimpleSequenceEntry {
public:
    SequenceEntryLerpValue(FixMath::F64 from, FixMath::F64 to, FixMath::F64 duration,
                           std::function<void(FixMath::F64)> update)
        : from_(from), to_(to), duration_(duration), update_(std::move(update)) {}

    // For an entry run again: takes effect at its next begin.
    void SetDuration(FixMath::F64 duration) { duration_ = duration; }

    // Runs again from the start over these values with the same update, so a caller that
    // keeps the entry between runs makes none.
    void Restart(FixMath::F64 from, FixMath::F64 to, FixMath::F64 duration) {
        from_ = from;
        to_ = to;
        duration_ = duration;
        Invalidate();
    }

protected:
    void Begin(FixMath::F64 relativeTime) override;
    void Process(FixMath::F64 relativeTime) override;

private:
    FixMath::F64 from_;
    FixMath::F64 to_;
    FixMath::F64 duration_;
    std::function<void(FixMath::F64)> update_;
    FixMath::F64 timeStart_ = FixMath::F64::Zero;
    FixMath::F64 timeEnd_ = FixMath::F64::Zero;
};

// The same for a point.
class SequenceEntryLerpVector final : public AbstractSimpleSequenceEntry {
public:
    SequenceEntryLerpVector(FixMath::F64Vec3 from, FixMath::F64Vec3 to, FixMath::F64 duration,
                            std::function<void(FixMath::F64Vec3)> update)
        : from_(from), to_(to), duration_(duration), update_(std::move(update)) {}

protected:
    void Begin(FixMath::F64 relativeTime) override;
    void Process(FixMath::F64 relativeTime) override;

private:
    FixMath::F64Vec3 from_;
    FixMath::F64Vec3 to_;
    FixMath::F64 duration_;
    std::function<void(FixMath::F64Vec3)> update_;
    FixMath::F64 timeStart_ = FixMath::F64::Zero;
    FixMath::F64 timeEnd_ = FixMath::F64::Zero;
};

// A point that starts at from's position and moves toward to at speed (units per second of
// battle time), completing once it is within 0.001 of to.
class SequenceEntryFollowTarget final : public AbstractSimpleSequenceEntry {
public:
    SequenceEntryFollowTarget(const Unit& from, const Unit& to, FixMath::F64 speed,
                              std::function<void(FixMath::F64Vec3)> update)
        : from_(&from), to_(&to), speed_(speed), update_(std::move(update)) {}

protected:
    void Begin(FixMath::F64 relativeTime) override;
    void Process(FixMath::F64 relativeTime) override;

private:
    const Unit* from_;
    const Unit* to_;
    FixMath::F64 speed_;
    std::function<void(FixMath::F64Vec3)> update_;
    FixMath::F64 prevTime_ = FixMath::F64::Zero;
    FixMath::F64Vec3 position_;
};

class SimpleSequence {
public:
    struct SimpleSequenceDelayedEntry {
        SimpleSequenceDelayedEntry(FixMath::F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry)
            : Delay(delay), Entry(std::move(entry)) {}
        FixMath::F64 Delay;
        std::shared_ptr<AbstractSimpleSequenceEntry> Entry;
    };

    // A chain entry: runs delay seconds after the previous one completed (the first one:
    // after the sequence's first update).
    void Append(FixMath::F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry);
    // An independent entry: runs once more than delay seconds have passed since the start.
    void Insert(FixMath::F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry);

    void SetStartTime(FixMath::F64 startTime);
    // Drops every entry, in the order the sequence's end would, keeping the lists' room.
    void Clear() {
        insertSequence_.clear();
        continuousSequence_.clear();
    }
    void MarkAborted() { isAborted_ = true; }
    bool IsAborted() const { return isAborted_; }

    void Update(FixMath::F64 currentTime);

    // Nothing left to run, or aborted.
    bool IsCompleted() const;

private:
    void UpdateContinuous(FixMath::F64 relativeTime);
    void UpdateInserted(FixMath::F64 relativeTime);

    bool isAborted_ = false;
    std::vector<SimpleSequenceDelayedEntry> continuousSequence_;
    std::vector<SimpleSequenceDelayedEntry> insertSequence_;
    FixMath::F64 startTime_ = FixMath::F64::Zero;
    int32_t currentContinuousIndex_ = -1;
    FixMath::F64 currentContinuousTime_ = FixMath::F64::Zero;
};

}  // namespace Battle
