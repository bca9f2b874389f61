/*
 * Gives 32-bit hashes of one save section or of the whole state, so a replay can compare its
 * result with the hash a record carries.
 */
#pragma once

#include <cstdint>
#include <typeindex>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers::SaveData {

// The state hash the device and the game server agree on.
class ISaveDataHashProvider : public virtual Core::ServiceLocation::IService {
public:
    virtual int32_t GetFullStateHash() = 0;
    virtual int32_t GetSaveDataHash(std::type_index type) = 0;

    // An override of the overload above hides this one unless its class adds a using declaration.
    template <SaveDataSection T>
    int32_t GetSaveDataHash() {
        return GetSaveDataHash(std::type_index(typeid(T)));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ISaveDataHashProvider,
                "Meta.Managers.SaveData.ISaveDataHashProvider")
