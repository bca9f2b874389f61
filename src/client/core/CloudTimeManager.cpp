#include "client/core/CloudTimeManager.h"

#include "base/Exceptions.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {

void CloudTimeManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto provider = serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    if (provider == nullptr) {
        throw Ember::InvalidCastException("The registered save data provider is not an ISaveDataProvider");
    }
    _playerData = &provider->GetRequired<Meta::Managers::SaveData::PlayerData>();
}

void CloudTimeManager::SetHandshakeTimestamp(int64_t serverTimestamp) {
    _handshakeTimestamp = serverTimestamp;
    _secondsSinceHandshake = 0;
}

int64_t CloudTimeManager::Timestamp() const {
    const int64_t timeRider = _playerData != nullptr ? _playerData->TimeRider : 0;
    return _handshakeTimestamp + _secondsSinceHandshake + timeRider;
}

}  // namespace Client
