#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/serialization/HashEncoder.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The state hash: the wrapping sum of every registered section's hash. Owns one encoder,
// reused by every call, so it serves one thread and is not re-entrant.
class SaveDataHashCalculator final : public SaveData::ISaveDataHashProvider,
                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    using SaveData::ISaveDataHashProvider::GetSaveDataHash;
    int32_t GetFullStateHash() override;
    // A type the provider holds no section of fails with NullReferenceException.
    int32_t GetSaveDataHash(std::type_index type) override;

private:
    std::shared_ptr<SaveData::ISaveDataProvider> saveDataProvider_;
    std::unique_ptr<Utils::Serialization::HashEncoder> encoder_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SaveDataHashCalculator, "Meta.Managers.SaveDataHashCalculator")
