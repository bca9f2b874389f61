/*
 * Hashes sections through one shared encoder and adds the results up. Initialize must run first,
 * as it fetches the provider and creates the encoder.
 */
#include "meta/state/SaveDataHashCalculator.h"

#include "records/MetaSaveDataList.h"

namespace Meta::Managers {

void SaveDataHashCalculator::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveDataProvider_ = serviceLocator.GetInstance<SaveData::ISaveDataProvider>();
    encoder_ = std::make_unique<Utils::Serialization::HashEncoder>();
}

int32_t SaveDataHashCalculator::GetFullStateHash() {
    uint32_t total = 0;
    for (const auto& type : SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        // Unsigned addition wraps where signed would be undefined: 2147483647 plus 1 comes back as
        // -2147483648. The order of sections does not affect the sum.
        total += static_cast<uint32_t>(GetSaveDataHash(type.Type));
    }
    return static_cast<int32_t>(total);
}

int32_t SaveDataHashCalculator::GetSaveDataHash(std::type_index type) {
    return encoder_->CalcHash(saveDataProvider_->Get(type));
}

}  // namespace Meta::Managers
