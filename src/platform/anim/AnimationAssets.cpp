/*
 * Describes how animation assets are read from resource files and makes them ready for use by
 * index. The Serialized tables pair file keys with members, and the enum tables pair spellings
 * with values. AfterRead then checks what was read; for a controller it also hashes the names and
 * turns references by name into indices. The hashes must be filled before any reference is
 * resolved, because FindState and FindParameter compare hashes only. Data that fails a check ends
 * in a FormatException.
 */
#include "platform/anim/AnimationAssets.h"

#include <set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/NameHash.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/Rig.h"
#include "platform/resources/ResourceTypes.h"

namespace Platform {

// The argument only selects the overload for its enum type; its value is not used.
std::span<const std::pair<std::string_view, AnimatorParameterType>> SerializedEnumNames(AnimatorParameterType) {
    // Static storage is needed here: the returned span does not own the array and outlives the
    // call.
    static constexpr std::pair<std::string_view, AnimatorParameterType> names[]{
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger},
    };
    return names;
}

std::span<const std::pair<std::string_view, AnimatorConditionMode>> SerializedEnumNames(AnimatorConditionMode) {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> names[]{
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    return names;
}

// Hash is left out of the table because AfterRead derives it from Name. The table is built on the
// first call and shared from then on.
const SerializedMembers<AnimatorParameter>& AnimatorParameter::Serialized() {
    using M = SerializedMembers<AnimatorParameter>;
    static const M members{
        M::Member<&AnimatorParameter::Name>("name"),
        M::Member<&AnimatorParameter::Type>("type"),
        M::Member<&AnimatorParameter::DefaultFloat>("float"),
        M::Member<&AnimatorParameter::DefaultInt>("int"),
        M::Member<&AnimatorParameter::DefaultBool>("bool"),
    };
    return members;
}

// ParameterIndex is not a file key; the controller's AfterRead fills it from Parameter.
const SerializedMembers<AnimatorCondition>& AnimatorCondition::Serialized() {
    using M = SerializedMembers<AnimatorCondition>;
    static const M members{
        M::Member<&AnimatorCondition::Parameter>("parameter"),
        M::Member<&AnimatorCondition::Mode>("mode"),
        M::Member<&AnimatorCondition::Threshold>("threshold"),
    };
    return members;
}

// States are named in the file, so reordering them there does not break a transition. FromIndex
// and ToIndex follow in AfterRead.
const SerializedMembers<AnimatorTransition>& AnimatorTransition::Serialized() {
    using M = SerializedMembers<AnimatorTransition>;
    static const M members{
        M::Member<&AnimatorTransition::From>("from"),
        M::Member<&AnimatorTransition::To>("to"),
        M::Member<&AnimatorTransition::HasExitTime>("hasExitTime"),
        M::Member<&AnimatorTransition::ExitTime>("exitTime"),
        M::Member<&AnimatorTransition::Duration>("duration"),
        M::Member<&AnimatorTransition::Conditions>("conditions"),
    };
    return members;
}

// Motion is stored under the key "clip", so renaming the member leaves files readable while
// changing the key does not.
const SerializedMembers<AnimatorState>& AnimatorState::Serialized() {
    using M = SerializedMembers<AnimatorState>;
    static const M members{
        M::Member<&AnimatorState::Name>("name"),
        M::Member<&AnimatorState::Motion>("clip"),
        M::Member<&AnimatorState::Speed>("speed"),
    };
    return members;
}

const SerializedMembers<AnimatorController>& AnimatorController::Serialized() {
    using M = SerializedMembers<AnimatorController>;
    static const M members{
        M::Member<&AnimatorController::Parameters>("parameters"),
        M::Member<&AnimatorController::States>("states"),
        M::Member<&AnimatorController::Transitions>("transitions"),
        M::Member<&AnimatorController::DefaultState>("defaultState"),
    };
    return members;
}

// Returns the first state whose hash matches. Two different names can share a hash, so a caller
// that holds the name should compare it too, as AfterRead does.
int32_t AnimatorController::FindState(int32_t hash) const {
    for (size_t i = 0; i < States.size(); ++i) {
        if (States[i].Hash == hash) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < Parameters.size(); ++i) {
        if (Parameters[i].Hash == hash) return static_cast<int32_t>(i);
    }
    return -1;
}

// Runs in a fixed order: state hashes, parameter hashes, then the default state and the
// transitions, which look names up through those hashes. A throw part way leaves the later indices
// unresolved, so the controller must not be used after one.
void AnimatorController::AfterRead() {
    if (States.empty()) {
        throw Ember::FormatException("a controller needs at least one state");
    }
    std::set<std::string, std::less<>> names;
    for (auto& state : States) {
        // insert reports false in second when the name is already there: with two states called
        // "Idle", the first passes and the second throws.
        if (state.Name.empty() || !names.insert(state.Name).second) {
            throw Ember::FormatException(Ember::Format("the state name \"{0}\" is empty or given twice", state.Name));
        }
        // Written as a negated comparison so that NaN is refused as well, since any ordered
        // comparison with NaN is false. A speed of 0 is allowed.
        if (!(state.Speed >= 0.0f)) {
            throw Ember::FormatException(Ember::Format("the state \"{0}\" has a negative speed", state.Name));
        }
        state.Hash = NameToId(state.Name);
    }
    // Cleared so that a parameter may have the same name as a state; names are unique only within
    // their own list.
    names.clear();
    for (auto& parameter : Parameters) {
        if (parameter.Name.empty() || !names.insert(parameter.Name).second) {
            throw Ember::FormatException(
                Ember::Format("the parameter name \"{0}\" is empty or given twice", parameter.Name));
        }
        parameter.Hash = NameToId(parameter.Name);
    }
    // Resolves a state name to its index. The name is compared after the hash lookup, so a missing
    // name whose hash happens to equal another state's fails here instead of linking to the wrong
    // state.
    const auto state = [&](const std::string& name, std::string_view role) {
        const int32_t index = FindState(NameToId(name));
        if (index < 0 || States[static_cast<size_t>(index)].Name != name) {
            throw Ember::FormatException(Ember::Format("the {0} state \"{1}\" does not exist", role, name));
        }
        return index;
    };
    // Index 0 is valid for an empty name because an empty state list was refused above.
    DefaultIndex = DefaultState.empty() ? 0 : state(DefaultState, "default");
    for (auto& transition : Transitions) {
        transition.FromIndex = state(transition.From, "transition's source");
        transition.ToIndex = state(transition.To, "transition's target");
        // NaN fails this test too. A duration of 0 is allowed and makes the animator switch at
        // once, without a fade.
        if (!(transition.Duration >= 0.0f)) {
            throw Ember::FormatException(Ember::Format("the transition from \"{0}\" to \"{1}\" has a negative duration",
                                                       transition.From, transition.To));
        }
        for (auto& condition : transition.Conditions) {
            // Animator::Holds indexes its values with ParameterIndex without a range check, so no
            // condition may leave here with -1. The name is compared for the same reason as for
            // states.
            condition.ParameterIndex = FindParameter(NameToId(condition.Parameter));
            if (condition.ParameterIndex < 0 ||
                Parameters[static_cast<size_t>(condition.ParameterIndex)].Name != condition.Parameter) {
                throw Ember::FormatException(Ember::Format(
                    "the transition from \"{0}\" to \"{1}\" tests the parameter \"{2}\", which does not exist",
                    transition.From, transition.To, condition.Parameter));
            }
        }
    }
}

const SerializedMembers<TimelineAsset>& TimelineAsset::Serialized() {
    using M = SerializedMembers<TimelineAsset>;
    static const M members{M::Member<&TimelineAsset::Duration>("duration"),
                           M::Member<&TimelineAsset::Tracks>("tracks")};
    return members;
}

// Accepts 0 and refuses negative values and NaN, for which the comparison is false.
void TimelineAsset::AfterRead() {
    if (!(Duration >= 0.0f)) {
        throw Ember::FormatException(Ember::Format("a timeline's duration is not below 0, not {0}", Duration));
    }
}

// Assets and components go through the same Register call. A new animation type that resource
// files may name needs its own line here.
void RegisterAnimationAssetTypes() {
    ResourceTypes::Register<AnimatorController>();
    ResourceTypes::Register<TimelineAsset>();
    ResourceTypes::Register<Animator>();
    ResourceTypes::Register<ClipPlayer>();
    ResourceTypes::Register<PlayableDirector>();
    ResourceTypes::Register<Rig>();
}

}  // namespace Platform
