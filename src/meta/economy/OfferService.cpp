#include "base/Exceptions.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/OfferServiceSaveData.h"

namespace Meta::Managers {

SaveData::OfferServiceSaveData& OfferService::Section() {
    if (serviceLocator_ == nullptr) {
        throw Ember::InvalidOperationException("OfferService is not initialized");
    }
    return Detail::Require<SaveData::ISaveDataProvider>(*serviceLocator_)
        ->GetRequired<SaveData::OfferServiceSaveData>();
}

int64_t OfferService::GetExpired(const std::string& key) { return Section().GetExpired(key); }

void OfferService::RemoveOfferDueDate(const std::string& key) { Section().ExpiredData.Remove(key); }

}  // namespace Meta::Managers
