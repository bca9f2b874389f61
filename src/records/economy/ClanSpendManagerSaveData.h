/*
 * Stores one reserved price as a currency key and an amount that belong together. Serialize passes
 * the pair to an encoder and Fields exposes the same pair to the JSON record code. There is room
 * for a single reservation, so writing a second one overwrites the first.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Clan {

// Save section "clanSpend": the price of a clan action taken and not yet confirmed or refused.
class ClanSpendManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "clanSpend";
    static constexpr std::string_view DefaultSavablePath = "SaveData/clanSpend";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Null when nothing is reserved.
    std::optional<std::string> ReservedCurrencyKey;
    // Starts at 0 beside a null key; the amount means nothing without the key, so set and clear
    // both together.
    int32_t ReservedAmount = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("ReservedCurrencyKey", ReservedCurrencyKey);
        encoder.Encode("ReservedAmount", ReservedAmount);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ReservedCurrencyKey", &ClanSpendManagerSaveData::ReservedCurrencyKey),
                               Field("ReservedAmount", &ClanSpendManagerSaveData::ReservedAmount));
    }
};

}  // namespace Meta::Managers::SaveData::Clan

EMBER_TYPE_NAME(Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData,
                "Meta.Managers.SaveData.Clan.ClanSpendManagerSaveData")
