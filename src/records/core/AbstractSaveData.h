#pragma once

#include <initializer_list>
#include <string_view>

#include "records/core/SaveDataEntryAttribute.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData {

using ET::Shared::Logic::Utils::Serialization::IEncodable;
using ET::Shared::Logic::Utils::Serialization::IEncoder;

// Base of every save section: plain data that reports its persistent fields. Sections have
// identity (services keep references to the one live instance), so they are not copied.
class AbstractSaveData : public IEncodable {
public:
    AbstractSaveData() = default;
    AbstractSaveData(const AbstractSaveData&) = delete;
    AbstractSaveData& operator=(const AbstractSaveData&) = delete;

    void Serialize(IEncoder& encoder) const override = 0;

protected:
    // For a section whose feature does not keep its state here yet: each key is reported
    // with no value, so the hash takes the key alone.
    static void EncodeKeysOnly(IEncoder& encoder, std::initializer_list<std::string_view> keys) {
        for (const auto key : keys) {
            encoder.Encode(key, static_cast<const IEncodable*>(nullptr));
        }
    }
};

}  // namespace Meta::Managers::SaveData
