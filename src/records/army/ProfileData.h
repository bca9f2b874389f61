/*
 * Holds two optional texts of the player's profile, listed once for the encoder in Serialize and
 * once for the JSON file form in Fields().
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "arena": the player's nickname and avatar, both null until chosen.
class ProfileData : public AbstractSaveData {
public:
    // The stored key differs from the type's name; saved data is found by this text.
    static constexpr std::string_view SavableName = "arena";
    static constexpr std::string_view DefaultSavablePath = "SaveData/arena";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // An unset value is distinct from an empty string, so test for presence, not for length.
    std::optional<std::string> Nickname;
    std::optional<std::string> AvatarId;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Nickname", Nickname);
        encoder.Encode("AvatarId", AvatarId);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Nickname", &ProfileData::Nickname), Field("AvatarId", &ProfileData::AvatarId));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ProfileData, "Meta.Managers.SaveData.ProfileData")
