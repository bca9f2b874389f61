#pragma once
// Tweens: values moved over time at the frame's tween step, by the named eases or an authored
// curve, on scaled or unscaled time. The runner owns every tween; callers hold TweenHandle,
// which does not own: a handle to a finished or killed tween does nothing and is not active.
//
// Timing. A tween made before the tween step of a frame first advances in that step with the
// whole delta of the frame; one made during the step (in a tween callback) first advances in
// the next frame. Its time accumulates in single precision, as the engine reads its deltas,
// so a delayed call fires at the first step whose accumulated delta reaches its delay.
// Start values are read when a tween starts (after its delay). A tween linked to a node stops,
// without its completion, at the first step that finds the node destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace Platform {

class IEngine;
class Transform;
class TweenBase;
class SequenceTween;

enum class LoopType { Restart, Yoyo };

// What Kill and the id queries match: a number or a text; the empty id matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(int64_t id) : value_(id) {}                       // NOLINT(google-explicit-constructor)
    TweenId(std::string id) : value_(std::move(id)) {}        // NOLINT(google-explicit-constructor)
    TweenId(const char* id) : value_(std::string(id)) {}      // NOLINT(google-explicit-constructor)
    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int64_t, std::string> value_;
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenBase> tween) : tween_(std::move(tween)) {}

    // Not finished, not killed, and not taken into a sequence that has ended.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, and the time played so far (delay left out).
    float Duration() const;
    float Elapsed() const;
    int32_t CompletedLoops() const;

    // Settings, taken before the tween starts; each returns the handle for chaining.
    TweenHandle& SetEase(Ease ease);
    // The back eases with their overshoot (see Ease.h); the others ignore it.
    TweenHandle& SetEase(Ease ease, float overshoot);
    TweenHandle& SetEase(std::shared_ptr<const AnimationCurve> curve);
    // loops -1 repeats forever.
    TweenHandle& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetId(TweenId id);
    // Unscaled time when true.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    // Stops with the node.
    TweenHandle& SetLink(const SceneNode& node);
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // With completion: jumps to the end and runs the completion once. Without: leaves the
    // values where they are and runs nothing. Inside a sequence, kills the sequence.
    void Kill(bool complete = false);

protected:
    friend class SequenceHandle;
    std::shared_ptr<TweenBase> Lock() const { return tween_.lock(); }
    std::weak_ptr<TweenBase> tween_;
};

// A tween of tweens placed on one time line. Built before it starts: children (which then
// belong to it and no longer run on their own) and callbacks at points of its time.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<TweenBase> tween) : TweenHandle(std::move(tween)) {}

    // At the sequence's end.
    SequenceHandle& Append(const TweenHandle& tween);
    // Where the last appended one starts (inserts leave that place as it is).
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);

private:
    // The tween that joins: one that has not started and belongs to no sequence.
    static std::shared_ptr<TweenBase> Take(const TweenHandle& handle, const TweenBase& sequence);
};

// Every tween of one engine, advanced at its tween step in creation order.
class TweenRunner {
public:
    explicit TweenRunner(IEngine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    TweenHandle Add(std::shared_ptr<TweenBase> tween);
    // The tween step: scaled and unscaled deltas of this frame.
    void Step(float delta, float unscaledDelta);

    // How many tweens, or those with the id or linked to the node, were killed.
    int32_t Kill(const TweenId& id, bool complete);
    int32_t KillLinked(const SceneNode& node, bool complete);
    int32_t KillAll(bool complete);
    // Running on their own (not inside a sequence), not paused.
    int32_t PlayingCount() const;
    int32_t ActiveCount() const;

    IEngine& Engine() const { return engine_; }

private:
    template <typename Match>
    int32_t KillWhere(Match match, bool complete);
    void Remove();

    IEngine& engine_;
    std::vector<std::shared_ptr<TweenBase>> tweens_;
    std::vector<std::shared_ptr<TweenBase>> snapshot_;  // reused, so a frame allocates nothing
};

// Making tweens on the current engine (Engine::Current()).
class Tween {
public:
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration);

    // On a node's transform; linked to the node. Rotations go through Euler angles in degrees.
    static TweenHandle Move(Transform& transform, Vector3 end, float duration);
    static TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
    static TweenHandle Rotate(Transform& transform, Vector3 endAngles, float duration);
    static TweenHandle LocalRotate(Transform& transform, Vector3 endAngles, float duration);
    static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration);

    // Shakes around the start value and ends on it. vibrato: direction changes per second;
    // randomness: degrees (0 to 180) the next direction may stray from the opposite one;
    // fadeOut: the strength falls to nothing over the duration. Directions are drawn from the
    // engine random source when the shake starts.
    static TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                             Vector3 strength, int32_t vibrato = 10, float randomness = 90.0f, bool snapping = false,
                             bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength, int32_t vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform& transform, float duration, Vector3 strength, int32_t vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& transform, float duration, Vector3 strength, int32_t vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);

    // Calls back once after delay seconds of game time (or real time).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static SequenceHandle Sequence();

    static int32_t Kill(const TweenId& id, bool complete = false);
    static int32_t Kill(const SceneNode& node, bool complete = false);
    static int32_t KillAll(bool complete = false);
    static int32_t PlayingCount();

    // The default ease of a new tween; sequences start linear.
    static constexpr Ease DefaultEase = Ease::OutQuad;
};

}  // namespace Platform
