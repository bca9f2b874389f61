#pragma once
// The authored audio data: clip groups that sound effects are drawn from, and the settings of
// each music track.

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

namespace Client {

// The music tracks.
enum class AudioID : int32_t {
    LOBBY = 0,
    PRE_BATTLE = 1,
    BATTLE_BEGIN = 2,
    BATTLE_CROWD_BIG = 3,
    BATTLE_CROWD_SMALL = 4,
    CROWN_GLEE = 5,
    WIN = 6,
    LOSE = 7,
    GACHA_AMBIENT = 8,
    Roulette = 9,
    BOSS = 10,
    BrambleSiege = 11,
    Library = 12,
};

// What a starting track does to the tracks already playing.
enum class AudioInteractionType : int32_t {
    CROSSFADE = 0,
    FADE_IN = 1,
    FADE_IN_STOP = 2,
    FADE_OUT = 3,
    STOP_PREV = 4,
    NOTHING = 5,
};

std::span<const std::pair<std::string_view, AudioID>> SerializedEnumNames(AudioID);
std::span<const std::pair<std::string_view, AudioInteractionType>> SerializedEnumNames(AudioInteractionType);
// The enumeration name; the number for a value outside it.
std::string AudioIdName(AudioID id);

// A closed range a value is drawn from.
struct AudioRandomRange {
    float min = 1.0f;
    float max = 1.0f;
    static const Platform::SerializedMembers<AudioRandomRange>& Serialized();
};

// Clips one sound effect is drawn from, with how it plays.
class AudioClipsGroup final : public Platform::Resource {
public:
    AudioClipsGroup();
    ~AudioClipsGroup() override;

    std::vector<std::shared_ptr<const Platform::Clip>> clips;
    AudioRandomRange pitchRandom;
    AudioRandomRange volumeRandom;
    // The chance to play: a draw in [0, 1) below it plays.
    float playRandom = 1.0f;
    // Used instead of the caller's delay when above 0.
    float delay = 0.0f;
    bool isLoop = false;
    // The mixer group's name; empty plays into the effects group.
    std::string audioMixerGroup;
    bool isUseDelayBetween = false;
    float delayBetween = 0.0f;
    bool pitchTimeScale = false;
    float fadeInSeconds = 0.0f;

    static const Platform::SerializedMembers<AudioClipsGroup>& Serialized();
};

// One music track.
class AudioClipSettings final : public Platform::Resource {
public:
    AudioClipSettings();
    ~AudioClipSettings() override;

    AudioID ID = AudioID::LOBBY;
    std::shared_ptr<const Platform::Clip> Clip;
    float FadeDurationSeconds = 0.0f;
    AudioInteractionType InteractionType = AudioInteractionType::CROSSFADE;
    bool IsLoop = true;
    float Volume = 1.0f;
    // The mixer group's name; empty for none.
    std::string AudioMixerGroup;

    static const Platform::SerializedMembers<AudioClipSettings>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AudioID, "Client.AudioID")
EMBER_TYPE_NAME(Client::AudioInteractionType, "Client.AudioInteractionType")
EMBER_TYPE_NAME(Client::AudioRandomRange, "Client.AudioRandomRange")
EMBER_TYPE_NAME(Client::AudioClipsGroup, "Client.AudioClipsGroup")
EMBER_TYPE_NAME(Client::AudioClipSettings, "Client.AudioClipSettings")
