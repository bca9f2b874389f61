/*
 * Holds the skin selection and two key lists as open data, with no rules of its own. Callers
 * change the members directly, and Serialize and Fields pass them on to the encoder and the JSON
 * code.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::LocationSkins {

// Save section "locationSkin": the campaign location skins the player unlocked, those not yet
// seen, and the one selected (null or empty: the default skin).
class LocationSkinsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "locationSkin";
    static constexpr std::string_view DefaultSavablePath = "SaveData/locationSkin";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Nothing here ties the selection to UnlockedSkins, so code that sets it has to check
    // ownership.
    std::optional<std::string> SelectedCampaignSkin;
    // A plain vector does not reject duplicates; test for the key before adding it, here and in
    // NewSkins.
    std::vector<std::string> UnlockedSkins;
    std::vector<std::string> NewSkins;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("SelectedCampaignSkin", SelectedCampaignSkin);
        encoder.EncodeList("UnlockedSkins", UnlockedSkins);
        encoder.EncodeList("NewSkins", NewSkins);
    }

    // The names are spelled out here and in Serialize separately, so a new member has to be added
    // in both places.
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("SelectedCampaignSkin", &LocationSkinsSaveData::SelectedCampaignSkin),
                               Field("UnlockedSkins", &LocationSkinsSaveData::UnlockedSkins),
                               Field("NewSkins", &LocationSkinsSaveData::NewSkins));
    }
};

}  // namespace Meta::Managers::SaveData::LocationSkins

EMBER_TYPE_NAME(Meta::Managers::SaveData::LocationSkins::LocationSkinsSaveData,
                "Meta.Managers.SaveData.LocationSkins.LocationSkinsSaveData")
