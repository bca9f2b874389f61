/*
 * Binds the audio enums and settings classes to the names used for their serialised data. The enum
 * tables pair each name with its value, and the track table also gives AudioIdName its text. The
 * Serialized methods each build a table of names and member pointers on the first call and return
 * that same table afterwards.
 */
#include "client/config/settings/AudioSettings.h"

#include <utility>

namespace Client {

// The parameter only selects the overload and its value is not read, which is why callers can pass
// AudioID{}.
std::span<const std::pair<std::string_view, AudioID>> SerializedEnumNames(AudioID) {
    using E = AudioID;
    // Static storage keeps the array alive behind the returned span. The strings keep their own
    // mix of cases, "LOBBY" beside "Roulette", and need not follow a renamed enumerator.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"LOBBY", E::LOBBY},
        {"PRE_BATTLE", E::PRE_BATTLE},
        {"BATTLE_BEGIN", E::BATTLE_BEGIN},
        {"BATTLE_CROWD_BIG", E::BATTLE_CROWD_BIG},
        {"BATTLE_CROWD_SMALL", E::BATTLE_CROWD_SMALL},
        {"CROWN_GLEE", E::CROWN_GLEE},
        {"WIN", E::WIN},
        {"LOSE", E::LOSE},
        {"GACHA_AMBIENT", E::GACHA_AMBIENT},
        {"Roulette", E::Roulette},
        {"BOSS", E::BOSS},
        {"BrambleSiege", E::BrambleSiege},
        {"Library", E::Library},
    };
    return names;
}

std::span<const std::pair<std::string_view, AudioInteractionType>> SerializedEnumNames(AudioInteractionType) {
    using E = AudioInteractionType;
    static constexpr std::pair<std::string_view, E> names[] = {
        {"CROSSFADE", E::CROSSFADE}, {"FADE_IN", E::FADE_IN},     {"FADE_IN_STOP", E::FADE_IN_STOP},
        {"FADE_OUT", E::FADE_OUT},   {"STOP_PREV", E::STOP_PREV}, {"NOTHING", E::NOTHING},
    };
    return names;
}

// Scans the track table, so AudioID::BOSS gives "BOSS", while a value of 13 matches no row and
// gives "13".
std::string AudioIdName(AudioID id) {
    for (const auto& [name, value] : SerializedEnumNames(AudioID{})) {
        if (value == id) return std::string(name);
    }
    return std::to_string(static_cast<int32_t>(id));
}

const Platform::SerializedMembers<AudioRandomRange>& AudioRandomRange::Serialized() {
    using M = Platform::SerializedMembers<AudioRandomRange>;
    // Initialised once, even if threads race to the first call, as the language guarantees for
    // local statics.
    static const M members{M::Member<&AudioRandomRange::min>("min"), M::Member<&AudioRandomRange::max>("max")};
    return members;
}

AudioClipsGroup::AudioClipsGroup() = default;
AudioClipsGroup::~AudioClipsGroup() = default;

const Platform::SerializedMembers<AudioClipsGroup>& AudioClipsGroup::Serialized() {
    using G = AudioClipsGroup;
    using M = Platform::SerializedMembers<G>;
    // Covers each data field the group declares; a new field needs its own row here, or users of
    // this table will not see it.
    static const M members{
        M::Member<&G::clips>("clips"),
        M::Member<&G::pitchRandom>("pitchRandom"),
        M::Member<&G::volumeRandom>("volumeRandom"),
        M::Member<&G::playRandom>("playRandom"),
        M::Member<&G::delay>("delay"),
        M::Member<&G::isLoop>("isLoop"),
        M::Member<&G::audioMixerGroup>("audioMixerGroup"),
        M::Member<&G::isUseDelayBetween>("isUseDelayBetween"),
        M::Member<&G::delayBetween>("delayBetween"),
        M::Member<&G::pitchTimeScale>("pitchTimeScale"),
        M::Member<&G::fadeInSeconds>("fadeInSeconds"),
    };
    return members;
}

AudioClipSettings::AudioClipSettings() = default;
AudioClipSettings::~AudioClipSettings() = default;

const Platform::SerializedMembers<AudioClipSettings>& AudioClipSettings::Serialized() {
    using S = AudioClipSettings;
    using M = Platform::SerializedMembers<S>;
    // These names begin with capitals, unlike the group's: "IsLoop" here, "isLoop" there. ID and
    // InteractionType are the enum fields whose names the tables above supply.
    static const M members{
        M::Member<&S::ID>("ID"),
        M::Member<&S::Clip>("Clip"),
        M::Member<&S::FadeDurationSeconds>("FadeDurationSeconds"),
        M::Member<&S::InteractionType>("InteractionType"),
        M::Member<&S::IsLoop>("IsLoop"),
        M::Member<&S::Volume>("Volume"),
        M::Member<&S::AudioMixerGroup>("AudioMixerGroup"),
    };
    return members;
}

}  // namespace Client
