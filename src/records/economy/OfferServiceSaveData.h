#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/economy/OfferData.h"

namespace Meta::Managers::SaveData {

// Save section "offers": the record of every registered offer (and of saved offers whose row
// is gone) and the expiry of the offers that expire.
class OfferServiceSaveData : public AbstractSaveData {
public:
    // Records are shared with the live offers, which write their state into them.
    using RecordMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<OfferData>>;
    using ExpiryMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int64_t>;

    static constexpr std::string_view SavableName = "offers";
    static constexpr std::string_view DefaultSavablePath = "SaveData/offers";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    RecordMap Data;
    ExpiryMap ExpiredData;

    void Remove(const std::string& key) {
        Data.Remove(key);
        ExpiredData.Remove(key);
    }
    // Stores the record under its ConfigKey; a null record is refused.
    void SetSave(std::shared_ptr<OfferData> record) {
        if (record == nullptr) {
            throw Ember::ArgumentNullException("record");
        }
        const std::string key = record->ConfigKey;
        Data.SetItem(key, std::move(record));
    }
    void SetExpired(const std::string& key, int64_t time) { ExpiredData.SetItem(key, time); }
    // The expiry, or -1 when the offer has none.
    int64_t GetExpired(const std::string& key) const {
        return ExpiredData.ContainsKey(key) ? ExpiredData.Item(key) : -1;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("Data", Data);
        encoder.EncodeDictionary("ExpiredData", ExpiredData);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Data", &OfferServiceSaveData::Data),
                               Field("ExpiredData", &OfferServiceSaveData::ExpiredData));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::OfferServiceSaveData, "Meta.Managers.SaveData.OfferServiceSaveData")
