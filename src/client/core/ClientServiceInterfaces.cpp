// Key functions of the client service interfaces declared in core.
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/IAudioVolume.h"
#include "client/core/IBattleWarControl.h"
#include "client/core/IPayloadEnhancer.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/IRateManager.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/IServerSave.h"
#include "client/core/ISfxClipPlayer.h"
#include "platform/ProcessSlot.h"
#include "platform/resources/Assets.h"

namespace Client {

// The defaulted destructors are defined here and not in the headers, so code that includes an
// interface links to this one definition.
IPlayerDataProvider::~IPlayerDataProvider() = default;
IPayloadEnhancer::~IPayloadEnhancer() = default;

IRateManager::~IRateManager() = default;
IActiveOfferPlacements::~IActiveOfferPlacements() = default;
IArmyPowerCache::~IArmyPowerCache() = default;
ISaveAndExit::~ISaveAndExit() = default;
IServerSave::~IServerSave() = default;

IAudioVolume::~IAudioVolume() = default;
RecordingAudioVolume::~RecordingAudioVolume() = default;

// Current and Install use the slot of the same interface type, so they work on the same instance.
// The factory given here makes a RecordingAudioVolume.
std::shared_ptr<IAudioVolume> IAudioVolume::Current() {
    return Platform::ProcessSlot<IAudioVolume>::Current([] { return std::make_shared<RecordingAudioVolume>(); });
}

// Ownership of next moves into the slot call; null is not checked for here, and the slot's own
// result is returned.
std::shared_ptr<IAudioVolume> IAudioVolume::Install(std::shared_ptr<IAudioVolume> next) {
    return Platform::ProcessSlot<IAudioVolume>::Install(std::move(next));
}

IBattleWarControl::~IBattleWarControl() = default;
RecordingBattleWarControl::~RecordingBattleWarControl() = default;

// Same pattern as for the audio volume, but in a slot of its own, so installing one service leaves
// the other alone.
std::shared_ptr<IBattleWarControl> IBattleWarControl::Current() {
    return Platform::ProcessSlot<IBattleWarControl>::Current([] { return std::make_shared<RecordingBattleWarControl>(); });
}

std::shared_ptr<IBattleWarControl> IBattleWarControl::Install(std::shared_ptr<IBattleWarControl> next) {
    return Platform::ProcessSlot<IBattleWarControl>::Install(std::move(next));
}

}  // namespace Client

namespace Client {

ISfxClipPlayer::~ISfxClipPlayer() = default;
RecordingSfxClipPlayer::~RecordingSfxClipPlayer() = default;

// Plays nothing: it appends the clip's name and delay to Calls in call order. A null clip leaves
// no entry, so Calls can be shorter than the number of calls made.
void RecordingSfxClipPlayer::PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay) {
    if (clip) Calls.push_back({clip->Name, delay});
}

// The factory supplies the recording player above, which makes no sound.
std::shared_ptr<ISfxClipPlayer> ISfxClipPlayer::Current() {
    return Platform::ProcessSlot<ISfxClipPlayer>::Current([] { return std::make_shared<RecordingSfxClipPlayer>(); });
}

std::shared_ptr<ISfxClipPlayer> ISfxClipPlayer::Install(std::shared_ptr<ISfxClipPlayer> next) {
    return Platform::ProcessSlot<ISfxClipPlayer>::Install(std::move(next));
}

}  // namespace Client
