// What a unit template sets on its animator.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/config/settings/SettingsEnums.h"
#include "platform/resources/Assets.h"

namespace Client {

// These strings are the spellings a template may use for the animator type. The array size is
// spelled out, so a fifth enumerator needs the 4 raised as well: a fifth row without it does not
// compile, and a 5 without a row leaves an entry with an empty name.
EnumNames<UnitAnimator::AnimatorType> SerializedEnumNames(UnitAnimator::AnimatorType) {
    using T = UnitAnimator::AnimatorType;
    static const std::array<std::pair<std::string_view, T>, 4> names{{{"TextureSlice", T::TextureSlice},
                                                                      {"EngineAnimation", T::EngineAnimation},
                                                                      {"EngineAnimator", T::EngineAnimator},
                                                                      {"EngineAnimatorTriggers", T::EngineAnimatorTriggers}}};
    return names;
}

namespace {

// A missing key gives the fallback, but a key that is present with a non-number, null included,
// throws. JSON keeps 2 and 2.0 as different kinds, so both the integer and the double form are
// accepted.
float Number(const boost::json::object& o, std::string_view key, float fallback) {
    const boost::json::value* v = o.if_contains(key);
    if (v == nullptr) return fallback;
    if (v->is_double()) return static_cast<float>(v->as_double());
    if (v->is_int64()) return static_cast<float>(v->as_int64());
    throw Ember::FormatException("animation member '" + std::string(key) + "' is not a number");
}

// Replaces the whole list, so reading twice does not add up. An entry is appended only once fully
// read; a throw on a later entry leaves the earlier ones in the list.
void ReadAnimations(std::vector<std::shared_ptr<const CharacterAnimation>>& animations, const boost::json::value& value) {
    animations.clear();
    for (const boost::json::value& item : value.as_array()) {
        const boost::json::object& o = item.as_object();
        auto animation = std::make_shared<CharacterAnimation>();
        const std::string_view typeName = o.at("type").as_string();
        if (!Model::Configs::TryParseCharacterAnimationType(typeName, animation->type)) {
            throw Ember::FormatException("unknown animation type '" + std::string(typeName) + "'");
        }
        animation->slice.startFrameIndex = Number(o, "startFrameIndex", 0.0f);
        animation->slice.frames = Number(o, "frames", 0.0f);
        animation->slice.duration = Number(o, "duration", 0.0f);
        animation->slice.blendTime = Number(o, "blendTime", 0.0f);
        if (const boost::json::value* loop = o.if_contains("loop")) animation->slice.loop = loop->as_bool();
        // Must follow the read of the slice duration: a "duration" of 1.5 ends up as 1.5 in both
        // fields.
        animation->originalAnimationDuration = animation->slice.duration;
        animation->distancePerAnimationLoop = Number(o, "distancePerAnimationLoop", 0.0f);
        // The presence of the key decides, not its content: an empty "events" list still yields a
        // clip, while an entry without the key gets none.
        if (const boost::json::value* events = o.if_contains("events")) {
            // The clip the clip player plays for this animation, named after its type.
            auto clip = std::make_shared<Platform::Clip>();
            clip->Name = std::string(typeName);
            // Length and loop come from the slice, which therefore has to be filled before this
            // point.
            clip->Length = animation->slice.duration;
            clip->Loop = animation->slice.loop;
            for (const boost::json::value& e : events->as_array()) {
                const boost::json::object& event = e.as_object();
                Platform::ClipEvent read;
                read.Time = Number(event, "time", 0.0f);
                if (const boost::json::value* function = event.if_contains("function")) {
                    read.Function = std::string(function->as_string());
                }
                clip->Events.push_back(std::move(read));
            }
            // Called after the name, length, loop flag and all events are in place.
            clip->AfterRead();
            animation->clip = std::move(clip);
        }
        animations.push_back(std::move(animation));
    }
}

}  // namespace

const Platform::SerializedMembers<UnitAnimator>& UnitAnimator::Serialized() {
    using M = Platform::SerializedMembers<UnitAnimator>;
    // "animations" goes through ReadAnimations because its entries need parsing and clip building.
    // Pivots are not bound here, so template data does not reach them through this table.
    static const M members{
        M::Member<&UnitAnimator::animatorType>("animatorType"),
        M::Custom<&UnitAnimator::animations, &ReadAnimations>("animations"),
    };
    return members;
}

}  // namespace Client
