/*
 * Keeps a timestamp per currency key and carries those timestamps in and out of the save. Callers
 * read through GetGenerationTs and write through SetGenerationTs, which creates a missing entry
 * before storing the time. Serialize hands the map to an encoder, while Fields names the same
 * member for the JSON code, so both have to list whatever the section stores.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Wallet::Time {

// The instant from which a regenerating currency's generated part is counted.
struct PlayerWalletTimeSaveDataEntry : IEncodable {
    // Repeats the map key inside the entry; SetGenerationTs fills it when it creates one.
    std::string CurrencyKey;
    int64_t GenerationTs = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("CurrencyKey", CurrencyKey);
        encoder.Encode("GenerationTs", GenerationTs);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("CurrencyKey", &PlayerWalletTimeSaveDataEntry::CurrencyKey),
                               Field("GenerationTs", &PlayerWalletTimeSaveDataEntry::GenerationTs));
    }
};

// Save section "playerWalletTime": one entry per regenerating currency.
class PlayerWalletTimeSaveData : public AbstractSaveData {
public:
    using EntryMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, PlayerWalletTimeSaveDataEntry>;

    static constexpr std::string_view SavableName = "playerWalletTime";
    static constexpr std::string_view DefaultSavablePath = "SaveData/playerWalletTime";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    EntryMap WalletTimeDictionary;

    bool Contains(const std::string& currency) const { return WalletTimeDictionary.ContainsKey(currency); }
    // -1 when the currency has no entry.
    int64_t GetGenerationTs(const std::string& currency) const {
        // A stored 0 comes back as 0, so only -1 tells that the entry is absent.
        return Contains(currency) ? WalletTimeDictionary.Item(currency).GenerationTs : -1;
    }
    void SetGenerationTs(const std::string& currency, int64_t ts) {
        // Only the first call for a currency builds an entry. With an empty map, setting "energy"
        // to 500 adds an entry with that key and time 500; setting it to 900 later changes only
        // the time.
        if (!Contains(currency)) {
            PlayerWalletTimeSaveDataEntry created;
            created.CurrencyKey = currency;
            WalletTimeDictionary.SetItem(currency, created);
        }
        WalletTimeDictionary.Item(currency).GenerationTs = ts;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("WalletTimeDictionary", WalletTimeDictionary);
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Meta::Records::Json::Field("WalletTimeDictionary", &PlayerWalletTimeSaveData::WalletTimeDictionary));
    }
};

}  // namespace Meta::Managers::SaveData::Wallet::Time

EMBER_TYPE_NAME(Meta::Managers::SaveData::Wallet::Time::PlayerWalletTimeSaveData,
                "Meta.Managers.SaveData.Wallet.Time.PlayerWalletTimeSaveData")
