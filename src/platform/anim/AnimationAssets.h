#pragma once
// The animation assets read from resource files: state-machine controllers and timelines.
// Clips are in resources/Assets.h.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
std::span<const std::pair<std::string_view, AnimatorParameterType>> SerializedEnumNames(AnimatorParameterType);

// A parameter with its starting value (the member of its type; a trigger starts unset).
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.0f;
    int32_t DefaultInt = 0;
    bool DefaultBool = false;
    int32_t Hash = 0;  // of Name, once read

    static const SerializedMembers<AnimatorParameter>& Serialized();
};

// If and IfNot test a bool or trigger; Greater and Less a float or int; Equals and NotEqual
// an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
std::span<const std::pair<std::string_view, AnimatorConditionMode>> SerializedEnumNames(AnimatorConditionMode);

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
    int32_t ParameterIndex = -1;  // into the controller's parameters, once read

    static const SerializedMembers<AnimatorCondition>& Serialized();
};

// From one state to another once every condition holds and, with an exit time, once the
// source state's normalised time reaches it (below 1: its fraction, on every loop). Duration
// is the cross-fade in seconds, during which both states play.
struct AnimatorTransition {
    std::string From;
    std::string To;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;
    std::vector<AnimatorCondition> Conditions;
    int32_t FromIndex = -1;  // into the controller's states, once read
    int32_t ToIndex = -1;

    static const SerializedMembers<AnimatorTransition>& Serialized();
};

// A state playing one clip at a speed; without a clip it lasts 1 s and loops.
struct AnimatorState {
    std::string Name;
    std::shared_ptr<const Clip> Motion;
    float Speed = 1.0f;
    int32_t Hash = 0;  // of Name, once read

    float Length() const { return Motion ? Motion->Length : 1.0f; }
    bool Loops() const { return Motion ? Motion->Loop : true; }

    static const SerializedMembers<AnimatorState>& Serialized();
};

// A state machine of one layer. The default state is the first unless named.
class AnimatorController : public Resource {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    std::string DefaultState;
    int32_t DefaultIndex = 0;  // once read

    // -1 when there is none of that hash.
    int32_t FindState(int32_t hash) const;
    int32_t FindParameter(int32_t hash) const;

    static const SerializedMembers<AnimatorController>& Serialized();
    // Resolves every name; a state, parameter or default that does not exist fails, naming it.
    void AfterRead();
};

// A timeline as the director needs it: its duration in seconds. Its tracks are not simulated.
class TimelineAsset : public Resource {
public:
    float Duration = 0.0f;
    // The names of its output tracks, in order; a track's name is its binding key.
    std::vector<std::string> Tracks;

    static const SerializedMembers<TimelineAsset>& Serialized();
    void AfterRead();
};

// The animation assets and components that resource files may name.
void RegisterAnimationAssetTypes();

}  // namespace Platform

EMBER_TYPE_NAME(Platform::AnimatorParameterType, "Platform.AnimatorParameterType")
EMBER_TYPE_NAME(Platform::AnimatorParameter, "Platform.AnimatorParameter")
EMBER_TYPE_NAME(Platform::AnimatorConditionMode, "Platform.AnimatorConditionMode")
EMBER_TYPE_NAME(Platform::AnimatorCondition, "Platform.AnimatorCondition")
EMBER_TYPE_NAME(Platform::AnimatorTransition, "Platform.AnimatorTransition")
EMBER_TYPE_NAME(Platform::AnimatorState, "Platform.AnimatorState")
EMBER_TYPE_NAME(Platform::AnimatorController, "Platform.AnimatorController")
EMBER_TYPE_NAME(Platform::TimelineAsset, "Platform.TimelineAsset")
