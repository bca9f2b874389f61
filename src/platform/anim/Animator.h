#pragma once
// The state-machine animator: plays the states of a controller asset, moves between them by
// its transitions, and fires the clip events of the states it plays. It advances at the
// animation step by the frame's delta (unscaled in UnscaledTime mode) times its speed and the
// state's speed.
//
// Each step: the playing state (and the state a transition fades into) advance; a finished
// fade makes its target the current state (the source's exit behaviours run); then, unless a
// fade is under way, the current state's transitions are tested in file order and the first
// whose conditions hold and whose exit time is reached is taken: its triggers are consumed,
// the target's enter behaviours run, and the target starts at 0. Setting a parameter the
// controller lacks, or of another type, writes one console warning naming it and changes
// nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/NameHash.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AnimationRunner.h"

namespace Platform {

class Animator;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
std::span<const std::pair<std::string_view, AnimatorUpdateMode>> SerializedEnumNames(AnimatorUpdateMode);

struct AnimatorStateInfo {
    int32_t ShortNameHash = 0;
    // Time in the state over the clip's length: the whole part counts loops.
    float NormalizedTime = 0.0f;
    // The clip's length in seconds at speed 1.
    float Length = 0.0f;
    // The state's speed times the animator's.
    float Speed = 1.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const { return NameToId(name) == ShortNameHash; }
};

// Code that runs as the animator enters, plays and leaves a state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

class Animator : public AnimatedComponent {
public:
    Animator() = default;

    static int32_t StringToHash(std::string_view name) { return NameToId(name); }

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Starts over in the default state with the parameters' starting values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int32_t id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int32_t id, int32_t value) { SetInteger(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int32_t id, bool value) { SetBool(id, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), true, name); }
    void SetTrigger(int32_t id) { SetTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int32_t id) { SetTrigger(id, false, {}); }
    float GetFloat(std::string_view name) const;
    int32_t GetInteger(std::string_view name) const;
    // Bools and triggers.
    bool GetBool(std::string_view name) const;

    // Jumps to the state at a normalised time (its enter behaviours run; a fade under way ends).
    void Play(std::string_view state, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer = 0) const;
    // The state a transition fades into; empty (hash 0) when none is under way.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer = 0) const;
    bool IsInTransition(int32_t layer = 0) const { return layer == 0 && next_ >= 0; }
    // How far the transition under way has faded, from 0 to 1; 0 without one.
    float TransitionNormalizedTime(int32_t layer = 0) const {
        if (!IsInTransition(layer)) return 0.0f;
        return fadeDuration_ > 0.0f ? fadeElapsed_ / fadeDuration_ : 1.0f;
    }

    // Behaviours of a state, run in the order added; a state the controller lacks is refused.
    void AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

    static const SerializedMembers<Animator>& Serialized();

protected:
    void OnCreate() override;
    void Animate(float delta, float unscaledDelta) override;

private:
    struct Value {
        float Float = 0.0f;
        int32_t Int = 0;
        bool Bool = false;
    };
    struct Behaviour {
        int32_t State;
        std::shared_ptr<StateMachineBehaviour> Run;
    };

    const AnimatorParameter* Parameter(int32_t id, std::string_view name, AnimatorParameterType type) const;
    void SetFloat(int32_t id, float value, std::string_view name);
    void SetInteger(int32_t id, int32_t value, std::string_view name);
    void SetBool(int32_t id, bool value, std::string_view name);
    void SetTrigger(int32_t id, bool value, std::string_view name);
    void Reset();
    AnimatorStateInfo InfoOf(int32_t state, float time) const;
    void RunBehaviours(int32_t state, float time, int which);
    bool Holds(const AnimatorCondition& condition) const;
    bool ExitReached(const AnimatorTransition& transition, float before, float after) const;
    void Enter(int32_t state, float time);
    void FinishFade();
    float AdvanceState(int32_t state, float& time, float delta, bool& entered);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::vector<Value> values_;
    std::vector<Behaviour> behaviours_;
    int32_t current_ = -1;
    float time_ = 0.0f;
    bool currentEntered_ = false;  // its first moment is still to be played (events at it fire)
    int32_t next_ = -1;
    float nextTime_ = 0.0f;
    bool nextEntered_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool begun_ = false;  // the default state's enter behaviours ran
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::AnimatorUpdateMode, "Platform.AnimatorUpdateMode")
EMBER_TYPE_NAME(Platform::Animator, "Platform.Animator")
