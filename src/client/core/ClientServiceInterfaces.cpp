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
#include "platform/ProcessSlot.h"

namespace Client {

IPlayerDataProvider::~IPlayerDataProvider() = default;
IPayloadEnhancer::~IPayloadEnhancer() = default;

IRateManager::~IRateManager() = default;
IActiveOfferPlacements::~IActiveOfferPlacements() = default;
IArmyPowerCache::~IArmyPowerCache() = default;
ISaveAndExit::~ISaveAndExit() = default;
IServerSave::~IServerSave() = default;

IAudioVolume::~IAudioVolume() = default;
RecordingAudioVolume::~RecordingAudioVolume() = default;

std::shared_ptr<IAudioVolume> IAudioVolume::Current() {
    return Platform::ProcessSlot<IAudioVolume>::Current([] { return std::make_shared<RecordingAudioVolume>(); });
}

std::shared_ptr<IAudioVolume> IAudioVolume::Install(std::shared_ptr<IAudioVolume> next) {
    return Platform::ProcessSlot<IAudioVolume>::Install(std::move(next));
}

IBattleWarControl::~IBattleWarControl() = default;
RecordingBattleWarControl::~RecordingBattleWarControl() = default;

std::shared_ptr<IBattleWarControl> IBattleWarControl::Current() {
    return Platform::ProcessSlot<IBattleWarControl>::Current([] { return std::make_shared<RecordingBattleWarControl>(); });
}

std::shared_ptr<IBattleWarControl> IBattleWarControl::Install(std::shared_ptr<IBattleWarControl> next) {
    return Platform::ProcessSlot<IBattleWarControl>::Install(std::move(next));
}

}  // namespace Client
