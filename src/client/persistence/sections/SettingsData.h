/*
 * Holds plain public values whose initialisers serve as the settings of a first run, and lists
 * them in Fields, which decides what the JSON object carries. Nothing here clamps or checks a
 * value, so whoever writes a setting has to keep it in range.
 */
#pragma once
// Save section "settings": the player's sound, vibration, effect and battle settings, which
// their windows and managers read and write directly.

#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "records/RecordJson.h"

namespace Client {

class SettingsData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "settings";
    static constexpr std::string_view DefaultSavablePath = "SaveData/settings";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    // The range is a convention for the writers: an assigned 1.5 would be kept as it is.
    float MusicValue = 1;  // 0 to 1
    float SfxValue = 1;    // 0 to 1
    bool Vibration = true;
    bool FX = true;
    bool Notifications = true;
    bool IsSpeedUpMode = false;
    bool IsAutoUseAbility = false;
    bool IsInventoryEye = true;  // the army cells show their overlays

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        // A setting added above has to be listed here too, or it would be neither written nor read
        // back and would start each run at its initialiser.
        return std::make_tuple(Field("MusicValue", &SettingsData::MusicValue),
                               Field("SfxValue", &SettingsData::SfxValue),
                               Field("Vibration", &SettingsData::Vibration), Field("FX", &SettingsData::FX),
                               Field("Notifications", &SettingsData::Notifications),
                               Field("IsSpeedUpMode", &SettingsData::IsSpeedUpMode),
                               Field("IsAutoUseAbility", &SettingsData::IsAutoUseAbility),
                               Field("IsInventoryEye", &SettingsData::IsInventoryEye));
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SettingsData, "Client.SettingsData")
