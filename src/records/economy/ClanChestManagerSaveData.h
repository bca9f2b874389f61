/*
 * Keeps the clan chest claims as a record that is written in two ways. Serialize walks the values
 * into an encoder, while Fields pairs each name with its member for the JSON record code. Both use
 * the same names in the same order, so a field added to one belongs in the other too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Clan {

// Save section "clanChest": the last successful claim and the highest chest claimed per clan.
class ClanChestManagerSaveData : public AbstractSaveData {
public:
    using ChestMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    static constexpr std::string_view SavableName = "clanChest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/clanChest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int64_t LastClaimedChestTimestamp = 0;
    // Null before the first claim.
    std::optional<std::string> LastClaimedClanId;
    // Holds one number per string key, so a later claim for the same key replaces the number and
    // doesn't add a second entry.
    ChestMap LastClaimedChests;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("LastClaimedChestTimestamp", LastClaimedChestTimestamp);
        // The optional goes in whole, so the encoder can tell no claim yet from an empty id.
        encoder.Encode("LastClaimedClanId", LastClaimedClanId);
        encoder.EncodeDictionary("LastClaimedChests", LastClaimedChests);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(
            Field("LastClaimedChestTimestamp", &ClanChestManagerSaveData::LastClaimedChestTimestamp),
            Field("LastClaimedClanId", &ClanChestManagerSaveData::LastClaimedClanId),
            Field("LastClaimedChests", &ClanChestManagerSaveData::LastClaimedChests));
    }
};

}  // namespace Meta::Managers::SaveData::Clan

EMBER_TYPE_NAME(Meta::Managers::SaveData::Clan::ClanChestManagerSaveData,
                "Meta.Managers.SaveData.Clan.ClanChestManagerSaveData")
