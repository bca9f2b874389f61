/*
 * Runs tweens: objects that turn accumulated time into an eased share and hand it to a setter, a
 * shake or a list of child tweens. The Tween functions build one and add it to the current
 * engine's TweenRunner, whose Step advances the top-level tweens. Advance takes off the delay, and
 * RenderAt finds the loop, eases the progress, calls Apply and then runs the callbacks. A sequence
 * is itself a tween whose Apply renders its children, so these leave the runner's list and follow
 * the sequence's clock. Killing and finishing only set flags; the list is cleaned at the end of a
 * Step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Transform.h"
#include "platform/math/FloatMath.h"

namespace Platform {

// One tween's settings and state. Time t (after the delay) maps to a loop and a place in it;
// the place, eased, is what Apply shows.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    virtual ~TweenBase() = default;

    bool Alive() const { return !killed_ && !complete_; }
    // Delay and every loop; a tween looping forever counts one loop inside a sequence.
    float NestedDuration() const { return delay_ + duration_ * static_cast<float>(std::max(loops_, 1)); }
    // True only for a tween that was linked and whose node has since gone; a tween never linked is
    // not affected.
    bool NodeGone() const { return linked_ && !link_.IsAlive(); }
    // Climbs from a child to the outermost sequence that still exists. Pausing and killing act on
    // that root, as children have no clock of their own.
    std::shared_ptr<TweenBase> Root() {
        auto root = shared_from_this();
        while (auto owner = root->owner_.lock()) {
            root = std::move(owner);
        }
        return root;
    }
    // Required of both sides when a tween joins a sequence: neither may have started, ended or
    // been nested already.
    bool Editable() const { return !started_ && Alive() && !nested_; }

    // Top level, at the tween step.
    void Advance(float delta) {
        if (NodeGone()) {
            killed_ = true;
            return;
        }
        // position_ includes the delay. With a delay of 0.5 and steps of 0.3, the first step shows
        // nothing and the second renders at 0.1, so time past the delay is not lost.
        position_ += delta;
        if (position_ >= delay_) {
            RenderAt(position_ - delay_, false);
        }
    }

    // Jumps to the end, running what is due on the way, then counts as done.
    void CompleteNow() {
        if (NodeGone()) {
            killed_ = true;
            return;
        }
        RenderAt(std::max(position_ - delay_, 0.0f), true);
        // RenderAt leaves completion to this method when told to go to the end. The flag is set
        // before the callback, so a Kill from inside it finds the tween no longer alive and
        // returns.
        if (!killed_ && !complete_) {
            complete_ = true;
            Call(onComplete_);
        }
    }

    // t: seconds after the delay, at least 0. At the end the completion runs once.
    void RenderAt(float t, bool toEnd) {
        if (!started_) {
            started_ = true;
            // The start value is read here, at the first render, not when the tween is made. A
            // delayed tween therefore starts from whatever the value is once the delay is over.
            Prepare();
            Call(onStart_);
            // A callback may kill this tween, so the flag is tested again after each one, and
            // nothing more is shown or reported.
            if (killed_) return;
        }
        const int32_t loops = loops_ < 0 ? -1 : std::max(loops_, 1);
        int32_t loop = 0;
        float inLoop = 0.0f;
        bool finished = false;
        // A tween without duration finishes on its first render, even one set to loop forever.
        if (toEnd || duration_ <= 0.0f || (loops > 0 && t >= duration_ * static_cast<float>(loops))) {
            finished = true;
            // An endless tween has no last loop, so the one it is in counts as the last: with a
            // duration of 2 and t = 5, that is loop 2. The lower bound 1e-6 avoids dividing by
            // zero.
            loop = loops > 0 ? loops - 1 : std::max(completedLoops_, static_cast<int32_t>(t / std::max(duration_, 1e-6f)));
            inLoop = duration_;
            elapsed_ = loops > 0 ? duration_ * static_cast<float>(loops) : t;
        } else {
            // For example, a duration of 2 with three loops at t = 5 gives loop 2 and inLoop 1,
            // which is progress 0.5.
            loop = static_cast<int32_t>(std::floor(t / duration_));
            inLoop = t - static_cast<float>(loop) * duration_;
            // Rounding in the division can leave a whole duration over, which belongs to the start
            // of the next loop; the max below removes a tiny negative remainder.
            if (inLoop >= duration_) {
                ++loop;
                inLoop -= duration_;
            }
            inLoop = std::max(inLoop, 0.0f);
            elapsed_ = t;
        }
        float progress = duration_ > 0.0f ? inLoop / duration_ : 1.0f;
        // Odd loops run backwards, so a tween with two yoyo loops ends on its start value.
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
            progress = 1.0f - progress;
        }
        const float eased = curve_ ? curve_->Evaluate(progress) : Evaluate(ease_, progress, overshoot_);
        // Setters made for a Transform hold a bare pointer to it, so they must not run once the
        // linked node is gone. The callbacks below still run.
        if (!NodeGone()) {
            Apply(eased, loop);
            if (killed_) return;
        }
        Call(onUpdate_);
        if (killed_) return;
        const int32_t done = finished ? loop + 1 : loop;
        // A long step may pass several loops, and each gets its own callback. With a duration of
        // 1, a step from 0.5 to 3.2 of an endless tween calls it three times.
        while (completedLoops_ < done) {
            ++completedLoops_;
            Call(onStepComplete_);
            if (killed_) return;
        }
        if (finished && !toEnd && !complete_) {
            complete_ = true;
            Call(onComplete_);
        }
    }

    // Back to before its first loop, so a restarting sequence plays it again.
    virtual void Rewind() {
        // Before the first render there is no start value to put back.
        if (started_ && !NodeGone()) {
            Apply(curve_ ? curve_->Evaluate(0.0f) : Evaluate(ease_, 0.0f, overshoot_), 0);
        }
        // started_ stays set, so a replay does not call Prepare or onStart_ again and keeps the
        // start value, or the shake offsets, of the first run.
        complete_ = false;
        completedLoops_ = 0;
        elapsed_ = 0.0f;
    }

    // Settings.
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    Ease ease_ = Tween::DefaultEase;
    // Negative: the ease's own.
    float overshoot_ = -1.0f;
    // When set, it takes precedence over ease_ and overshoot_.
    std::shared_ptr<const AnimationCurve> curve_;
    // -1 loops forever.
    int32_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    // Read by the runner for top-level tweens only; a child runs on the clock of its sequence.
    bool unscaled_ = false;
    TweenId id_;
    NodeHandle link_;
    bool linked_ = false;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_;
    // State.
    float position_ = 0.0f;  // accumulated deltas, the delay included
    // Time played without the delay, held at the full length of all loops once a finite tween
    // ends.
    float elapsed_ = 0.0f;
    int32_t completedLoops_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    // Weak because the sequence owns its children through entries_; a strong pointer back would
    // keep both alive forever.
    std::weak_ptr<TweenBase> owner_;  // the sequence it belongs to
    bool nested_ = false;

protected:
    // Runs once, before the first Apply.
    virtual void Prepare() {}
    // eased may lie outside 0 to 1 with the back and elastic eases or an authored curve.
    virtual void Apply(float eased, int32_t loop) = 0;

    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

namespace {

// Not clamped, so an ease that overshoots really carries the value past its end.
float LerpOf(float a, float b, float t) { return a + (b - a) * t; }
Vector2 LerpOf(Vector2 a, Vector2 b, float t) { return {LerpOf(a.x, b.x, t), LerpOf(a.y, b.y, t)}; }
Vector3 LerpOf(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color LerpOf(Color a, Color b, float t) {
    return {LerpOf(a.r, b.r, t), LerpOf(a.g, b.g, t), LerpOf(a.b, b.b, t), LerpOf(a.a, b.a, t)};
}

template <typename T>
class ValueTween final : public TweenBase {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        // Refused at creation, since calling an empty std::function would throw only later, during
        // a step.
        if (!getter_ || !setter_) {
            throw Ember::ArgumentException("A tween needs a getter and a setter", "getter");
        }
        duration_ = duration;
    }

private:
    void Prepare() override { start_ = getter_(); }
    void Apply(float eased, int32_t) override { setter_(LerpOf(start_, end_, eased)); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

// Moves in straight lines between random offsets around the start value. The offsets are drawn
// once in Prepare, so every loop repeats the same path.
class ShakeTween final : public TweenBase {
public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
               int32_t vibrato, float randomness, bool snapping, bool fadeOut, RandomGenerator& random)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          strength_(strength),
          vibrato_(std::max(vibrato, 1)),
          randomness_(FloatMath::Clamp(randomness, 0.0f, 180.0f)),
          snapping_(snapping),
          fadeOut_(fadeOut),
          random_(random) {
        duration_ = duration;
        ease_ = Ease::Linear;
    }

private:
    // The offsets the shake passes through, one per direction change; the last is none.
    void Prepare() override {
        start_ = getter_();
        // vibrato_ is a number of direction changes per second: 10 over half a second gives 5
        // offsets. At least two are needed, one real offset and the closing zero, which also keeps
        // the fade's divisor above zero.
        const int32_t count = std::max(2, static_cast<int32_t>(static_cast<float>(vibrato_) * duration_));
        offsets_.assign(static_cast<size_t>(count), Vector3::Zero());
        float angle = random_.Range(0.0f, 360.0f);
        for (int32_t i = 0; i + 1 < count; ++i) {
            if (i > 0) {
                // Turns to the opposite side, give or take the randomness: 0 shakes along one
                // line, while 90 turns by 90 to 270 degrees.
                angle += 180.0f + random_.Range(-randomness_, randomness_);
            }
            // With 5 offsets the fade runs 1, 0.75, 0.5, 0.25, and the last offset stays zero.
            const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
            const float radians = angle * FloatMath::Deg2Rad;
            offsets_[static_cast<size_t>(i)] =
                Vector3{std::cos(radians) * strength_.x, std::sin(radians) * strength_.y,
                        random_.Range(-1.0f, 1.0f) * strength_.z} *
                fade;
        }
    }

    void Apply(float eased, int32_t) override {
        const auto count = static_cast<int32_t>(offsets_.size());
        // The whole part of at picks the segment and the fraction the place in it. With 5 offsets,
        // eased 0.5 gives 2.5: halfway from offset 1 to offset 2.
        const float at = FloatMath::Clamp(eased, 0.0f, 1.0f) * static_cast<float>(count);
        // At eased 1 the index would be one past the end. Held at the last segment, the fraction
        // becomes 1 and the value lands back on start_.
        const int32_t index = std::min(static_cast<int32_t>(at), count - 1);
        const Vector3 from = index == 0 ? Vector3::Zero() : offsets_[static_cast<size_t>(index - 1)];
        Vector3 value = start_ + LerpOf(from, offsets_[static_cast<size_t>(index)], at - static_cast<float>(index));
        if (snapping_) {
            value = {FloatMath::Round(value.x), FloatMath::Round(value.y), FloatMath::Round(value.z)};
        }
        setter_(value);
    }

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 strength_;
    int32_t vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    // Held by reference, so the generator must outlive the tween.
    RandomGenerator& random_;
    Vector3 start_;
    std::vector<Vector3> offsets_;
};

}  // namespace

// A tween whose value is a moment on its own timeline. Apply plays everything between the last
// moment shown and the new one, which is how callbacks are neither missed nor run twice when steps
// are uneven.
class SequenceTween final : public TweenBase {
public:
    // Linear, so that children run at their own speed; another ease would bend the time of the
    // whole sequence.
    SequenceTween() { ease_ = Ease::Linear; }

    struct Entry {
        // An entry has either a Child or a Callback; a null Child marks a callback entry.
        float Start = 0.0f;
        std::shared_ptr<TweenBase> Child;
        std::function<void()> Callback;
    };

    void Place(float start, const std::shared_ptr<TweenBase>& child, bool appended) {
        // weak_from_this is empty unless a shared_ptr already owns the sequence, and Root() could
        // then not climb to it.
        child->owner_ = weak_from_this();
        child->nested_ = true;
        entries_.push_back({start, child, {}});
        // Only appended children move the point where Join places the next one.
        if (appended) lastStart_ = start;
        duration_ = std::max(duration_, start + child->NestedDuration());
    }
    void PlaceCallback(float at, std::function<void()> callback) {
        entries_.push_back({at, nullptr, std::move(callback)});
        duration_ = std::max(duration_, at);
    }
    void Prepend(float seconds) {
        for (auto& entry : entries_) {
            entry.Start += seconds;
        }
        // Shifted with the entries, so a later Join still lines up with the last appended child.
        lastStart_ += seconds;
        duration_ += seconds;
    }

    std::vector<Entry> entries_;
    float lastStart_ = 0.0f;  // of the last appended child

private:
    void Apply(float eased, int32_t loop) override {
        const float at = eased * duration_;
        if (loop != lastLoop_) {
            // Finish the loop that ended first, so nothing in its last stretch is skipped.
            const bool wasBackward = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
            Render(previous_, wasBackward ? 0.0f : duration_);
            if (killed_) return;
            if (loopType_ == LoopType::Restart) {
                // Children are rewound last to first. If two of them drive the same value, the
                // earlier one writes last and leaves the value the loop began with.
                for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
                    if (it->Child) it->Child->Rewind();
                }
                // Before 0 rather than at it, so that a callback placed at 0 is crossed again in
                // the new loop.
                previous_ = -1.0f;
            } else {
                // Without a restart, the next loop continues from the end where the last one
                // stopped: the far end after a forward loop, 0 after a backward one.
                previous_ = wasBackward ? 0.0f : duration_;
            }
            lastLoop_ = loop;
        }
        Render(previous_, at);
        previous_ = at;
    }

    // Everything between two moments of one loop, forwards or backwards.
    void Render(float from, float to) {
        const bool forward = to >= from;
        const auto count = entries_.size();
        // Backwards, the entries are visited in reverse order. The test of killed_ stops the rest
        // when a callback kills the sequence.
        for (size_t n = 0; n < count && !killed_; ++n) {
            const auto& entry = entries_[forward ? n : count - 1 - n];
            if (!entry.Child) {
                // The moment left is excluded and the moment reached is included, so a callback on
                // a step's edge runs once. One at 1.0 runs for the step 0.8 to 1.0 but not for 1.0
                // to 1.2.
                const bool crossed = forward ? (from < entry.Start && entry.Start <= to)
                                             : (to <= entry.Start && entry.Start < from);
                if (crossed && entry.Callback) {
                    entry.Callback();
                }
                continue;
            }
            auto& child = *entry.Child;
            // Time inside the child, after its delay. A child placed at 1 with delay 0.5 and
            // duration 2 gets clamp(1, 0, 2.5) - 0.5 = 0.5 when the sequence is at 2.
            const float local = FloatMath::Clamp(to - entry.Start, 0.0f, child.NestedDuration()) - child.delay_;
            // A child whose turn has not come is left alone, so it reads its start value only when
            // it begins. One already started is still rendered, at 0, when the sequence runs back
            // past its start.
            if (!child.started_ && (local < 0.0f || to < entry.Start)) {
                continue;
            }
            child.RenderAt(std::max(local, 0.0f), false);
        }
    }

    // Also lets a sequence nested in another be replayed. Its own position is not applied; the
    // children put their start values back themselves.
    void Rewind() override {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->Child) it->Child->Rewind();
        }
        previous_ = -1.0f;
        lastLoop_ = 0;
        complete_ = false;
        completedLoops_ = 0;
        elapsed_ = 0.0f;
    }

    float previous_ = -1.0f;  // where the last render left the loop; before its start at first
    int32_t lastLoop_ = 0;
};

// Handles.

bool TweenHandle::IsActive() const {
    auto tween = Lock();
    if (!tween) return false;
    // Answers for the whole sequence: a child that has finished still counts as active while its
    // root is alive.
    return tween->Root()->Alive();
}

bool TweenHandle::IsPlaying() const {
    auto tween = Lock();
    // IsActive() comes first and is false for a missing tween, so the pointer is not used when
    // null.
    return IsActive() && !tween->Root()->paused_;
}

bool TweenHandle::IsComplete() const {
    auto tween = Lock();
    // The tween's own flag, so a child may be complete while its sequence plays on. A handle whose
    // tween no longer exists gives false.
    return tween && tween->complete_;
}

float TweenHandle::Duration() const {
    auto tween = Lock();
    return tween ? tween->duration_ : 0.0f;
}

float TweenHandle::Elapsed() const {
    auto tween = Lock();
    return tween ? tween->elapsed_ : 0.0f;
}

int32_t TweenHandle::CompletedLoops() const {
    auto tween = Lock();
    return tween ? tween->completedLoops_ : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Lock()) {
        tween->ease_ = ease;
        // Clears an overshoot and a curve set earlier; a curve left in place would override the
        // new ease.
        tween->overshoot_ = -1.0f;
        tween->curve_.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    if (auto tween = Lock()) {
        tween->ease_ = ease;
        // Held at 0 or above, because a negative number is the mark for the standard overshoot.
        tween->overshoot_ = std::max(overshoot, 0.0f);
        tween->curve_.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (auto tween = Lock()) {
        // A null curve hands control back to the ease set before.
        tween->curve_ = std::move(curve);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int32_t loops, LoopType type) {
    if (auto tween = Lock()) {
        // The sequence took this child's length into its own duration when it was placed, so loops
        // and delay are fixed from then on and the call does nothing.
        if (!tween->nested_) {
            // Any negative count means forever, and 0 is played as one loop.
            tween->loops_ = loops < 0 ? -1 : std::max(loops, 1);
            tween->loopType_ = type;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = Lock(); tween && !tween->nested_) {
        tween->delay_ = std::max(seconds, 0.0f);
    }
    return *this;
}

TweenHandle& TweenHandle::SetId(TweenId id) {
    if (auto tween = Lock()) {
        tween->id_ = std::move(id);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto tween = Lock()) {
        tween->unscaled_ = ignoreTimeScale;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLink(const SceneNode& node) {
    if (auto tween = Lock()) {
        tween->link_ = node.Handle();
        // Kept apart from link_, so that NodeGone() can tell a lost node from no link at all.
        tween->linked_ = true;
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    // Replaces the earlier callback rather than adding to it, as do the three setters below.
    if (auto tween = Lock()) tween->onStart_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto tween = Lock()) tween->onUpdate_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto tween = Lock()) tween->onStepComplete_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = Lock()) tween->onComplete_ = std::move(callback);
    return *this;
}

void TweenHandle::Pause() {
    // Pausing a child pauses its whole sequence. The runner skips a paused tween, so no time
    // builds up meanwhile.
    if (auto tween = Lock()) tween->Root()->paused_ = true;
}

void TweenHandle::Play() {
    if (auto tween = Lock()) tween->Root()->paused_ = false;
}

void TweenHandle::Kill(bool complete) {
    auto tween = Lock();
    if (!tween) return;
    // A child cannot be killed alone; its outermost sequence goes with it. With complete set, the
    // root first jumps to its end and runs the callbacks due.
    auto root = tween->Root();
    if (!root->Alive()) return;
    if (complete) {
        root->CompleteNow();
    }
    root->killed_ = true;
}

namespace {

std::shared_ptr<SequenceTween> Editable(const std::weak_ptr<TweenBase>& tween) {
    // The cast is unchecked, so the pointer must refer to a SequenceTween, as the one from
    // Tween::Sequence does. A null result turns the building calls into no-ops once the sequence
    // has started, ended or been nested.
    auto locked = std::static_pointer_cast<SequenceTween>(tween.lock());
    return locked && locked->Editable() ? locked : nullptr;
}

}  // namespace

std::shared_ptr<TweenBase> SequenceHandle::Take(const TweenHandle& handle, const TweenBase& sequence) {
    auto child = handle.Lock();
    // The last test stops a sequence from joining itself, which would make it own itself and send
    // Root() round forever.
    if (!child || !child->Editable() || child.get() == &sequence) {
        throw Ember::InvalidOperationException(
            "Only a tween that has not started and belongs to no sequence can join a sequence");
    }
    return child;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto sequence = Editable(tween_)) {
        // Starts at the current end, intervals included. Take may throw, but it does so before
        // Place has changed anything.
        sequence->Place(sequence->duration_, Take(tween, *sequence), true);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto sequence = Editable(tween_)) {
        // Starts together with the last appended tween: after appending 1 second and then 2
        // seconds, a joined tween begins at 1. If nothing was appended it begins at 0, moved on by
        // any prepended interval.
        sequence->Place(sequence->lastStart_, Take(tween, *sequence), false);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    if (auto sequence = Editable(tween_)) {
        sequence->Place(std::max(at, 0.0f), Take(tween, *sequence), false);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto sequence = Editable(tween_)) {
        // An interval is no entry, just extra length that pushes back whatever is appended next.
        sequence->duration_ += std::max(seconds, 0.0f);
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto sequence = Editable(tween_)) {
        sequence->Prepend(std::max(seconds, 0.0f));
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Editable(tween_)) {
        sequence->PlaceCallback(sequence->duration_, std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    if (auto sequence = Editable(tween_)) {
        sequence->PlaceCallback(std::max(at, 0.0f), std::move(callback));
    }
    return *this;
}

// The runner.

TweenRunner::TweenRunner(IEngine& engine) : engine_(engine) {}
TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::Add(std::shared_ptr<TweenBase> tween) {
    TweenHandle handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

void TweenRunner::Step(float delta, float unscaledDelta) {
    // Callbacks may add tweens during the loop, so it runs over a copy. New tweens get their first
    // advance in the next Step, and the copied pointers keep each tween alive through its own
    // callbacks.
    snapshot_.assign(tweens_.begin(), tweens_.end());
    for (const auto& tween : snapshot_) {
        // Tested as each turn comes, so a tween killed or paused by an earlier callback in this
        // step is already skipped.
        if (!tween->Alive() || tween->paused_ || tween->nested_) {
            continue;
        }
        try {
            tween->Advance(tween->unscaled_ ? unscaledDelta : delta);
        } catch (const std::exception& e) {
            // An exception from a getter, setter or callback ends just this tween, or its whole
            // sequence, and the others go on.
            tween->killed_ = true;
            engine_.LogError(Ember::Format("A tween stopped: {0}", e.what()));
        }
    }
    snapshot_.clear();
    Remove();
}

void TweenRunner::Remove() {
    // Nested tweens leave the list too; the entries of their sequence keep them alive.
    std::erase_if(tweens_, [](const auto& t) { return !t->Alive() || t->nested_; });
}

template <typename Match>
int32_t TweenRunner::KillWhere(Match match, bool complete) {
    int32_t killed = 0;
    // By index: a completion may add tweens, which this call leaves alone.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied rather than referenced, because a tween added by a completion may make the vector
        // move its elements.
        const auto tween = tweens_[i];
        if (!tween->Alive() || tween->nested_ || !match(*tween)) {
            continue;
        }
        if (complete) {
            tween->CompleteNow();
        }
        // Only marked here, not erased, so a call from inside a Step is harmless to its loop. A
        // sequence counts as one, and its children are passed over.
        tween->killed_ = true;
        ++killed;
    }
    return killed;
}

int32_t TweenRunner::Kill(const TweenId& id, bool complete) {
    // An unset id matches nothing, so it cannot pick out tweens that were never given an id.
    if (!id.IsSet()) return 0;
    return KillWhere([&](const TweenBase& t) { return t.id_ == id; }, complete);
}

int32_t TweenRunner::KillLinked(const SceneNode& node, bool complete) {
    const int32_t nodeId = node.GetInstanceID();
    return KillWhere(
        [&](const TweenBase& t) {
            const auto* linked = t.link_.Get();
            // Tweens whose node is already gone do not match; they end at their next Advance.
            return t.linked_ && linked && linked->GetInstanceID() == nodeId;
        },
        complete);
}

int32_t TweenRunner::KillAll(bool complete) {
    return KillWhere([](const TweenBase&) { return true; }, complete);
}

int32_t TweenRunner::PlayingCount() const {
    return static_cast<int32_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        // Tweens that ended since the last clean-up are still listed, so they are filtered out.
        // Those waiting out their delay count as playing.
        return t->Alive() && !t->paused_ && !t->nested_;
    }));
}

int32_t TweenRunner::ActiveCount() const {
    return static_cast<int32_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->Alive() && !t->nested_;
    }));
}

// Making tweens.

namespace {

TweenRunner& Runner() { return Engine::Current()->Tweening(); }

template <typename T>
TweenHandle MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Runner().Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle Linked(TweenHandle handle, Transform& transform) {
    // The link ends the tween once the node is gone, before the captured Transform pointer is used
    // again.
    handle.SetLink(transform.Node());
    return handle;
}

}  // namespace

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration) {
    return MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tween::Move(Transform& transform, Vector3 end, float duration) {
    auto* t = &transform;
    return Linked(To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration), transform);
}

TweenHandle Tween::LocalMove(Transform& transform, Vector3 end, float duration) {
    auto* t = &transform;
    return Linked(To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration),
                  transform);
}

TweenHandle Tween::Rotate(Transform& transform, Vector3 endAngles, float duration) {
    auto* t = &transform;
    // Each angle is interpolated as a plain number, with no search for the shorter way: from 350
    // to 10 it turns back through 180.
    return Linked(To([t] { return t->EulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, endAngles, duration),
                  transform);
}

TweenHandle Tween::LocalRotate(Transform& transform, Vector3 endAngles, float duration) {
    auto* t = &transform;
    return Linked(
        To([t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, endAngles, duration),
        transform);
}

TweenHandle Tween::Scale(Transform& transform, Vector3 end, float duration) {
    auto* t = &transform;
    return Linked(To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration),
                  transform);
}

TweenHandle Tween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int32_t vibrato, float randomness, bool snapping, bool fadeOut) {
    // Checked here because ShakeTween's constructor does not do so itself.
    if (!getter || !setter) {
        throw Ember::ArgumentException("A shake needs a getter and a setter", "getter");
    }
    auto engine = Engine::Current();
    return engine->Tweening().Add(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                                              strength, vibrato, randomness, snapping, fadeOut,
                                                              engine->Random()));
}

TweenHandle Tween::ShakePosition(Transform& transform, float duration, Vector3 strength, int32_t vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    auto* t = &transform;
    return Linked(Shake([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, duration,
                        strength, vibrato, randomness, snapping, fadeOut),
                  transform);
}

TweenHandle Tween::ShakeRotation(Transform& transform, float duration, Vector3 strength, int32_t vibrato,
                                 float randomness, bool fadeOut) {
    auto* t = &transform;
    return Linked(Shake([t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                        duration, strength, vibrato, randomness, false, fadeOut),
                  transform);
}

TweenHandle Tween::ShakeScale(Transform& transform, float duration, Vector3 strength, int32_t vibrato,
                              float randomness, bool fadeOut) {
    auto* t = &transform;
    // The offsets are added to the scale rather than multiplied, so strength is an amount of
    // scale.
    return Linked(Shake([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration, strength,
                        vibrato, randomness, false, fadeOut),
                  transform);
}

namespace {

// Nothing to show: a delay that ends in its completion.
class DelayTween final : public TweenBase {
public:
    explicit DelayTween(float delay) {
        // The wait is the duration, not delay_, so Elapsed() counts it and a later SetDelay adds
        // to it.
        duration_ = std::max(delay, 0.0f);
        ease_ = Ease::Linear;
    }

private:
    void Apply(float, int32_t) override {}
};

}  // namespace

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto handle = Runner().Add(std::make_shared<DelayTween>(delay));
    // The callback is the completion: killing the tween drops it, and killing it with complete
    // runs it at once. A delay of 0 still waits for the runner's next Step.
    handle.OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return handle;
}

SequenceHandle Tween::Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // Taken before the shared pointer is moved into the runner. The sequence should be filled
    // before the Step that starts it, since later additions are ignored.
    std::weak_ptr<TweenBase> weak = sequence;
    Runner().Add(std::move(sequence));
    return SequenceHandle(std::move(weak));
}

int32_t Tween::Kill(const TweenId& id, bool complete) { return Runner().Kill(id, complete); }
int32_t Tween::Kill(const SceneNode& node, bool complete) { return Runner().KillLinked(node, complete); }
int32_t Tween::KillAll(bool complete) { return Runner().KillAll(complete); }
int32_t Tween::PlayingCount() { return Runner().PlayingCount(); }

}  // namespace Platform
