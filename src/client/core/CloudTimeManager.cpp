#include "client/core/CloudTimeManager.h"

#include "base/Exceptions.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {

void CloudTimeManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto provider = serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    if (provider == nullptr) {
        throw Ember::InvalidCastException("The registered save data provider is not an ISaveDataProvider");
    }
    playerData_ = &provider->GetRequired<Meta::Managers::SaveData::PlayerData>();
}

void CloudTimeManager::SetHandshakeTimestamp(int64_t serverTimestamp) {
    handshakeTimestamp_ = serverTimestamp;
    secondsSinceHandshake_ = 0;
}

int64_t CloudTimeManager::Timestamp() const {
    const int64_t timeRider = playerData_ != nullptr ? playerData_->TimeRider : 0;
    return handshakeTimestamp_ + secondsSinceHandshake_ + timeRider;
}

}  // namespace Client
