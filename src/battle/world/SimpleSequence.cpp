/*
 * Runs timed entries against the time since a sequence's start. Update turns battle time into
 * relative time, advances the chain first and then the inserted entries. The chain remembers which
 * entry it has reached and when, while inserted entries depend only on the start time and are
 * erased once complete. Each entry reports progress through its callback and ends itself with
 * Complete, which is what lets the sequence move on.
 */
#include "battle/world/SimpleSequence.h"

#include "battle/world/Unit.h"
#include "math/MathHelper.h"

namespace Battle {

using Core::Utils::MathHelper;
using FixMath::F64;
using FixMath::F64Vec3;

void SequenceEntryAction::Begin(F64 /*relativeTime*/) {
    if (action_) {
        action_();
    }
    Complete();
}

void SequenceEntryLerpValue::Begin(F64 relativeTime) {
    // The first update reports twice, since Process follows at the same time: from here, then the
    // value at fraction 0.
    if (update_) {
        update_(from_);
    }
    timeStart_ = relativeTime;
    timeEnd_ = relativeTime + duration_;
}

void SequenceEntryLerpValue::Process(F64 relativeTime) {
    // Without a duration the entry is at its end at once.
    F64 a = duration_ <= F64::Zero ? F64::One : MathHelper::InverseLerp(timeStart_, timeEnd_, relativeTime);
    if (update_) {
        update_(F64::Lerp(from_, to_, a));
    }
    if (a >= F64::One) {
        Complete();
    }
}

void SequenceEntryLerpVector::Begin(F64 relativeTime) {
    if (update_) {
        update_(from_);
    }
    timeStart_ = relativeTime;
    timeEnd_ = relativeTime + duration_;
}

void SequenceEntryLerpVector::Process(F64 relativeTime) {
    // The duration test also avoids dividing by zero. Starting at 2 with a duration of 0.5, time
    // 2.25 gives 0.5; later times are clamped to 1, so the point never passes its end.
    F64 a = duration_ <= F64::Zero
                ? F64::One
                : F64::Clamp01((relativeTime - timeStart_) / (timeEnd_ - timeStart_));
    if (update_) {
        update_(F64Vec3::Lerp(from_, to_, a));
    }
    if (a >= F64::One) {
        Complete();
    }
}

void SequenceEntryFollowTarget::Begin(F64 relativeTime) {
    position_ = from_->Position;
    // Process runs right after at this same time, so the first step is 0 long and movement starts
    // with the next update.
    prevTime_ = relativeTime;
    if (update_) {
        update_(position_);
    }
}

void SequenceEntryFollowTarget::Process(F64 relativeTime) {
    // Moves by the time since the previous step, so the speed stays what it says.
    F64 step = speed_ * (relativeTime - prevTime_);
    prevTime_ = relativeTime;
    // The target's position is read anew on each step, so a moving target is followed; both units
    // must outlive the entry.
    position_ = F64Vec3::MoveTowards(position_, to_->Position, step);
    if (update_) {
        update_(position_);
    }
    if (F64Vec3::Distance(position_, to_->Position) < F64::Ratio1000(1)) {
        Complete();
    }
}

void SimpleSequence::Append(F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry) {
    continuousSequence_.emplace_back(delay, std::move(entry));
}

void SimpleSequence::Insert(F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry) {
    insertSequence_.emplace_back(delay, std::move(entry));
}

// Clear leaves the index and the abort flag as they were, so a reused sequence needs this call:
// after a chain of three the index would still be 3. The entries' own progress isn't reset.
void SimpleSequence::SetStartTime(F64 startTime) {
    startTime_ = startTime;
    currentContinuousIndex_ = -1;
    currentContinuousTime_ = F64::Zero;
    isAborted_ = false;
}

bool SimpleSequence::IsCompleted() const {
    bool chainDone = continuousSequence_.empty() ||
                     currentContinuousIndex_ == static_cast<int32_t>(continuousSequence_.size());
    // Inserted entries count as done once erased, the chain once its index equals its size.
    return (insertSequence_.empty() && chainDone) || isAborted_;
}

void SimpleSequence::Update(F64 currentTime) {
    F64 relativeTime = currentTime - startTime_;
    UpdateContinuous(relativeTime);
    UpdateInserted(relativeTime);
}

// An entry's action may append or insert entries, so sizes are read live and entries are
// held by copy while they run.
void SimpleSequence::UpdateContinuous(F64 t) {
    // The index is -1 before the first update, so entry 0 is seen as newly reached and its delay
    // starts at that update.
    int32_t i = currentContinuousIndex_ > 0 ? currentContinuousIndex_ : 0;
    while (i < static_cast<int32_t>(continuousSequence_.size())) {
        F64 reachedAt;
        if (i == currentContinuousIndex_) {
            reachedAt = currentContinuousTime_;
        } else {
            currentContinuousTime_ = t;
            currentContinuousIndex_ = i;
            reachedAt = t;
        }
        SimpleSequenceDelayedEntry delayed = continuousSequence_[static_cast<size_t>(i)];
        // An entry reached at 2 with a delay of 0.5 first runs in the update at or after 2.5. Once
        // it completes, the loop goes on at the same time, so entries without delay can finish in
        // one update.
        if (t - reachedAt < delayed.Delay) {
            return;
        }
        delayed.Entry->Update(t);
        if (!delayed.Entry->IsCompleted()) {
            return;
        }
        // Checked after the entry ran, so one appended by its action is picked up instead of the
        // chain ending.
        if (i == static_cast<int32_t>(continuousSequence_.size()) - 1) {
            currentContinuousIndex_ = static_cast<int32_t>(continuousSequence_.size());
            return;
        }
        ++i;
    }
}

void SimpleSequence::UpdateInserted(F64 t) {
    for (size_t i = 0; i < insertSequence_.size(); ++i) {
        SimpleSequenceDelayedEntry delayed = insertSequence_[i];
        // Strictly greater, so a delay of 0 doesn't run at relative time 0 but in the first later
        // update.
        if (delayed.Delay < t) {
            delayed.Entry->Update(t);
        }
    }
    // Goes backwards so that erasing doesn't shift the entries still to be checked.
    for (size_t i = insertSequence_.size(); i-- > 0;) {
        if (insertSequence_[i].Entry->IsCompleted()) {
            insertSequence_.erase(insertSequence_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Battle
