#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <variant>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData {

// The saved state of one offer. A registered offer and the "offers" section share one record,
// so an offer kind that writes its Data writes the save.
struct OfferData : ET::Shared::Logic::Utils::Serialization::IEncodable {
    // The four kinds a value may have; each keeps its kind until it is overwritten. From the
    // save file every whole number comes back as a 64-bit integer.
    using Value = std::variant<int32_t, int64_t, std::string, bool>;
    using DataMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Value>;

    OfferData() = default;
    OfferData(std::string configKey, int64_t currentTs) : ConfigKey(std::move(configKey)), RegisteredAt(currentTs) {}

    std::string ConfigKey;
    // The command time at which the record was made, Unix seconds.
    int64_t RegisteredAt = 0;
    DataMap Data;

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("ConfigKey", ConfigKey);
        encoder.Encode("RegisteredAt", RegisteredAt);
        encoder.EncodeDictionary("Data", Data, &EncodeValue);
    }

    // Each value by its current kind; a value of no kind cannot be hashed.
    static void EncodeValue(const Value& value, ET::Shared::Logic::Utils::Serialization::IValueEncoder& encoder) {
        switch (value.index()) {
            case 0: encoder.Encode(std::get<int32_t>(value)); return;
            case 1: encoder.Encode(std::get<int64_t>(value)); return;
            case 2: encoder.Encode(std::optional<std::string_view>(std::get<std::string>(value))); return;
            case 3: encoder.Encode(std::get<bool>(value)); return;
            default:
                throw Ember::InvalidOperationException(
                    Ember::Format("Failed to encode OfferData.Data entry of type {0}", "valueless"));
        }
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ConfigKey", &OfferData::ConfigKey),
                               Field("RegisteredAt", &OfferData::RegisteredAt), Field("Data", &OfferData::Data));
    }
};

}  // namespace Meta::Managers::SaveData
