/*
 * Plays a controller's states for one component. Reset copies the parameter defaults and selects
 * the default state; each Animate then advances the current state, and the next one while a fade
 * runs, calls behaviours and takes at most one transition. values_ runs parallel to the
 * controller's Parameters, and states are held as indices into its States, so a controller change
 * must go through Reset. Clip events and behaviours can call back into the animator, so state is
 * updated before behaviours run and checked again after them.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"

namespace Platform {
namespace {

// Selects the callback in RunBehaviours. Left unscoped so that the values convert to its int
// parameter.
enum { EnterBehaviours, UpdateBehaviours, ExitBehaviours };

// Wording for the type mismatch warning only; the final return covers a value outside the enum.
std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

std::span<const std::pair<std::string_view, AnimatorUpdateMode>> SerializedEnumNames(AnimatorUpdateMode) {
    static constexpr std::pair<std::string_view, AnimatorUpdateMode> names[]{
        {"Normal", AnimatorUpdateMode::Normal},
        {"UnscaledTime", AnimatorUpdateMode::UnscaledTime},
    };
    return names;
}

// Only the settings come from the file. Times, parameter values and the current state are runtime
// data that Reset sets up.
const SerializedMembers<Animator>& Animator::Serialized() {
    using M = SerializedMembers<Animator>;
    static const M members{
        M::Member<&Animator::controller_>("controller"),
        M::Member<&Animator::speed_>("speed"),
        M::Member<&Animator::updateMode_>("updateMode"),
    };
    return members;
}

// The base call joins the animation step and must stay. Reset follows because reading the members
// fills controller_ without going through SetController.
void Animator::OnCreate() {
    AnimatedComponent::OnCreate();
    Reset();
}

// Starts over at the new controller's default state. No exit behaviours run for the state that was
// playing. Null is allowed and leaves the animator idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

// Leaves begun_ false, so the enter behaviours of the default state run at the next Animate and
// not here.
void Animator::Reset() {
    values_.clear();
    next_ = -1;
    time_ = nextTime_ = fadeElapsed_ = fadeDuration_ = 0.0f;
    begun_ = false;
    current_ = -1;
    if (!controller_) {
        return;
    }
    // One value per parameter, in the same order, because setters and conditions use the
    // parameter's index here. A trigger starts unset even if the file gives it a true default.
    for (const auto& parameter : controller_->Parameters) {
        values_.push_back({parameter.DefaultFloat, parameter.DefaultInt,
                           parameter.Type == AnimatorParameterType::Bool && parameter.DefaultBool});
    }
    current_ = controller_->DefaultIndex;
    currentEntered_ = true;
}

// Looks a parameter up by hash and checks its type, logging a warning and returning null on
// failure. The name serves only the message; without one the hash is shown, as in "#123". The
// result points into controller_->Parameters, and callers subtract the start of that array to get
// the index into values_.
const AnimatorParameter* Animator::Parameter(int32_t id, std::string_view name, AnimatorParameterType type) const {
    const std::string shown = name.empty() ? Ember::Format("#{0}", id) : std::string(name);
    const int32_t index = controller_ ? controller_->FindParameter(id) : -1;
    if (index < 0) {
        Engine::Current()->LogWarning(Ember::Format("Parameter '{0}' does not exist.", shown));
        return nullptr;
    }
    const auto& parameter = controller_->Parameters[static_cast<size_t>(index)];
    // Lets GetBool read a trigger. It works one way only: a bool is not accepted as a trigger.
    const bool readsAsBool = type == AnimatorParameterType::Bool && parameter.Type == AnimatorParameterType::Trigger;
    if (parameter.Type != type && !readsAsBool) {
        Engine::Current()->LogWarning(
            Ember::Format("Parameter '{0}' is a {1}, not a {2}.", shown, TypeName(parameter.Type), TypeName(type)));
        return nullptr;
    }
    return &parameter;
}

void Animator::SetFloat(int32_t id, float value, std::string_view name) {
    if (const auto* p = Parameter(id, name, AnimatorParameterType::Float)) {
        values_[static_cast<size_t>(p - controller_->Parameters.data())].Float = value;
    }
}

void Animator::SetInteger(int32_t id, int32_t value, std::string_view name) {
    if (const auto* p = Parameter(id, name, AnimatorParameterType::Int)) {
        values_[static_cast<size_t>(p - controller_->Parameters.data())].Int = value;
    }
}

// Needs its own trigger check first, because Parameter accepts a trigger where a bool is asked for
// and the write would go through.
void Animator::SetBool(int32_t id, bool value, std::string_view name) {
    const int32_t index = controller_ ? controller_->FindParameter(id) : -1;
    const bool trigger =
        index >= 0 && controller_->Parameters[static_cast<size_t>(index)].Type == AnimatorParameterType::Trigger;
    if (trigger) {
        // A trigger is set and reset through its own calls.
        Engine::Current()->LogWarning(Ember::Format("Parameter '{0}' is a trigger, not a bool.",
                                                    name.empty() ? Ember::Format("#{0}", id) : std::string(name)));
        return;
    }
    if (const auto* p = Parameter(id, name, AnimatorParameterType::Bool)) {
        values_[static_cast<size_t>(p - controller_->Parameters.data())].Bool = value;
    }
}

void Animator::SetTrigger(int32_t id, bool value, std::string_view name) {
    if (const auto* p = Parameter(id, name, AnimatorParameterType::Trigger)) {
        values_[static_cast<size_t>(p - controller_->Parameters.data())].Bool = value;
    }
}

// The getters return 0 or false after the warning when the parameter is missing or of another
// type.
float Animator::GetFloat(std::string_view name) const {
    const auto* p = Parameter(StringToHash(name), name, AnimatorParameterType::Float);
    return p ? values_[static_cast<size_t>(p - controller_->Parameters.data())].Float : 0.0f;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const auto* p = Parameter(StringToHash(name), name, AnimatorParameterType::Int);
    return p ? values_[static_cast<size_t>(p - controller_->Parameters.data())].Int : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Parameter(StringToHash(name), name, AnimatorParameterType::Bool);
    return p ? values_[static_cast<size_t>(p - controller_->Parameters.data())].Bool : false;
}

// Answers without a warning, so it can be used to test for a state before Play.
bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(StringToHash(state)) >= 0;
}

// NormalizedTime counts whole loops too: 3 s into a clip of 2 s gives 1.5. A state without length
// reports 0 instead of dividing by it.
AnimatorStateInfo Animator::InfoOf(int32_t state, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) {
        return info;
    }
    const auto& s = controller_->States[static_cast<size_t>(state)];
    info.ShortNameHash = s.Hash;
    info.Length = s.Length();
    info.NormalizedTime = info.Length > 0.0f ? time / info.Length : 0.0f;
    info.Speed = s.Speed * speed_;
    info.Loop = s.Loops();
    return info;
}

// There is a single layer, 0; any other gets an empty info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    return layer == 0 ? InfoOf(current_, time_) : AnimatorStateInfo{};
}

// next_ is set only during a cross-fade, so outside one the info is empty.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    return layer == 0 && next_ >= 0 ? InfoOf(next_, nextTime_) : AnimatorStateInfo{};
}

// The name is resolved to an index at once, so the controller must be set first. A null behaviour
// is refused the same way, which lets RunBehaviours call entries without a check.
void Animator::AddBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    const int32_t index = controller_ ? controller_->FindState(StringToHash(state)) : -1;
    if (index < 0 || !behaviour) {
        throw Ember::ArgumentException(Ember::Format("The animator has no state \"{0}\" to add a behaviour to", state),
                                       "state");
    }
    behaviours_.push_back({index, std::move(behaviour)});
}

void Animator::RunBehaviours(int32_t state, float time, int which) {
    const auto controller = controller_;
    // Indexed because a behaviour may call AddBehaviour and make the vector grow, which would
    // break iterators. The shared_ptr is copied below for the same reason.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].State != state) {
            continue;
        }
        const auto behaviour = behaviours_[i].Run;
        const auto info = InfoOf(state, time);
        switch (which) {
            case EnterBehaviours: behaviour->OnStateEnter(*this, info); break;
            case UpdateBehaviours: behaviour->OnStateUpdate(*this, info); break;
            default: behaviour->OnStateExit(*this, info); break;
        }
        // Once the controller is replaced or the animator destroyed, the state index no longer
        // applies, so the remaining behaviours are skipped.
        if (controller_ != controller || IsDestroyed()) {
            return;
        }
    }
}

// Jumps to a state at once and drops a running fade. An unknown state only logs a warning and
// leaves playback as it was.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int32_t index = controller_ ? controller_->FindState(StringToHash(state)) : -1;
    if (index < 0) {
        Engine::Current()->LogWarning(Ember::Format("Animator.Play: the state \"{0}\" does not exist.", state));
        return;
    }
    // Kept for the exit behaviours, which run after the fields below already describe the new
    // state.
    const int32_t previous = current_;
    const float previousTime = time_;
    const bool wasBegun = begun_;
    next_ = -1;
    current_ = index;
    // Times are stored in seconds: 0.5 of a 2 s clip starts at 1.
    time_ = normalizedTime * controller_->States[static_cast<size_t>(index)].Length();
    currentEntered_ = true;
    // Marks the enter behaviours as handled, so that Animate does not run them again.
    begun_ = true;
    const auto controller = controller_;
    // If nothing has been entered yet, as when Play comes before the first Animate, there is no
    // state to exit.
    if (wasBegun) {
        RunBehaviours(previous, previousTime, ExitBehaviours);
        if (controller_ != controller || IsDestroyed()) return;
    }
    RunBehaviours(current_, time_, EnterBehaviours);
}

// Relies on AfterRead having resolved ParameterIndex. Triggers share the Bool field with bools,
// and an int is converted to float to compare it with the threshold.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const auto& value = values_[static_cast<size_t>(condition.ParameterIndex)];
    const auto type = controller_->Parameters[static_cast<size_t>(condition.ParameterIndex)].Type;
    const float number = type == AnimatorParameterType::Int ? static_cast<float>(value.Int) : value.Float;
    switch (condition.Mode) {
        case AnimatorConditionMode::If: return value.Bool;
        case AnimatorConditionMode::IfNot: return !value.Bool;
        case AnimatorConditionMode::Greater: return number > condition.Threshold;
        case AnimatorConditionMode::Less: return number < condition.Threshold;
        case AnimatorConditionMode::Equals: return number == condition.Threshold;
        case AnimatorConditionMode::NotEqual: return number != condition.Threshold;
    }
    return false;
}

// Times are normalised and unwrapped. From 1 up, the test stays true once reached, so the
// transition can wait for its conditions. Below 1 it is true only in the step that crosses the
// fraction: for 0.75, a step from 0.7 to 0.8 gives floor 0 against -1, and 1.7 to 1.8 gives 1
// against 0.
bool Animator::ExitReached(const AnimatorTransition& transition, float before, float after) const {
    if (!transition.HasExitTime) {
        return true;
    }
    const float exit = transition.ExitTime;
    if (exit >= 1.0f) {
        return after >= exit;
    }
    // Below 1: the fraction of each loop.
    return std::floor(after - exit) > std::floor(before - exit);
}

// Advances either the current or the next state, whichever time and entered flag are passed in,
// and returns the time before the step. Animate has already applied the animator's speed to delta;
// the state's own speed is applied here.
float Animator::AdvanceState(int32_t state, float& time, float delta, bool& entered) {
    const auto& s = controller_->States[static_cast<size_t>(state)];
    const float before = time;
    time += delta * s.Speed;
    const bool first = entered;
    // Cleared before events fire, so that a Play from a handler can set it again.
    entered = false;
    if (s.Motion) {
        FireClipEvents(*s.Motion, before, time, first);
    }
    // Slightly earlier on the first step, so that an exit time equal to the starting point counts
    // as crossed. From 0 with an exit time of 0, floor gives -1 before and 0 after.
    return first ? before - 1e-6f : before;
}

// Makes the next state current, keeping the time it gained during the fade, and only then runs the
// old state's exit behaviours. The new state's enter behaviours already ran when the fade began.
void Animator::FinishFade() {
    const int32_t previous = current_;
    const float previousTime = time_;
    current_ = next_;
    time_ = nextTime_;
    currentEntered_ = nextEntered_;
    next_ = -1;
    RunBehaviours(previous, previousTime, ExitBehaviours);
}

void Animator::Animate(float delta, float unscaledDelta) {
    if (!controller_ || current_ < 0) {
        return;
    }
    // Holding a copy keeps the states, clips and transitions used below alive if a callback
    // replaces the controller, and gives changed() something to compare with.
    const auto controller = controller_;
    const auto changed = [&] { return controller_ != controller || IsDestroyed() || current_ < 0; };
    if (!begun_) {
        begun_ = true;
        RunBehaviours(current_, time_, EnterBehaviours);
        if (changed()) return;
    }
    const float step = (updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : delta) * speed_;
    // Remembered because before and length belong to this state; they mean nothing once another is
    // current.
    const int32_t playing = current_;
    const float length = controller->States[static_cast<size_t>(playing)].Length();
    const float before = AdvanceState(playing, time_, step, currentEntered_);
    // A clip event handler may have called Play; the rest of this step would then act on the wrong
    // state.
    if (changed() || current_ != playing) return;
    if (next_ >= 0) {
        AdvanceState(next_, nextTime_, step, nextEntered_);
        if (changed()) return;
        // The fade advances with the animator's speed but not the states' own. With a duration of
        // 0.25 and steps of 0.1 it ends in the third step.
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeDuration_) {
            FinishFade();
            if (changed()) return;
        }
    }
    RunBehaviours(current_, time_, UpdateBehaviours);
    // No transition is considered while a fade runs, nor in the step in which the state changed.
    if (changed() || next_ >= 0 || current_ != playing) {
        return;
    }
    const float beforeNormalized = length > 0.0f ? before / length : 0.0f;
    const float afterNormalized = length > 0.0f ? time_ / length : 0.0f;
    // Order matters: the first transition from this state that passes its tests wins.
    for (const auto& transition : controller->Transitions) {
        if (transition.FromIndex != current_) {
            continue;
        }
        bool holds = ExitReached(transition, beforeNormalized, afterNormalized);
        for (size_t i = 0; holds && i < transition.Conditions.size(); ++i) {
            holds = Holds(transition.Conditions[i]);
        }
        if (!holds) {
            continue;
        }
        // Triggers are used up only by a transition that is taken. This precedes the behaviours,
        // so a trigger one of them sets is kept for a later step.
        for (const auto& condition : transition.Conditions) {
            if (controller->Parameters[static_cast<size_t>(condition.ParameterIndex)].Type ==
                AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(condition.ParameterIndex)].Bool = false;
            }
        }
        // Without a duration the source exits before the target is entered. With one, the target
        // is entered now and the source exits in FinishFade.
        if (transition.Duration <= 0.0f) {
            const int32_t previous = current_;
            const float previousTime = time_;
            current_ = transition.ToIndex;
            time_ = 0.0f;
            currentEntered_ = true;
            RunBehaviours(previous, previousTime, ExitBehaviours);
            if (changed()) return;
        } else {
            next_ = transition.ToIndex;
            nextTime_ = 0.0f;
            nextEntered_ = true;
            fadeElapsed_ = 0.0f;
            fadeDuration_ = transition.Duration;
        }
        RunBehaviours(transition.ToIndex, 0.0f, EnterBehaviours);
        // One transition per step; the new state's own transitions wait for a later Animate.
        return;
    }
}

}  // namespace Platform
