/*
 * Stores the rating values and the claimed levels and ties them to their JSON names, without any
 * logic that keeps them consistent. Code that updates the rating has to raise the maximum itself,
 * and code that claims a level has to check for it first.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "gloryRoadManager": the army rating at the last update, the best one ever
// reached and the claimed levels.
class GloryRoadManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "gloryRoadManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/gloryRoadManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t Experience = 0;
    // Kept apart from Experience so that a falling rating does not lose the best one: after 500
    // and then 300, Experience is 300 and this is still 500.
    int32_t MaxReachedExperience = 0;
    // A plain list: nothing here sorts it or refuses a level it already holds.
    std::vector<int32_t> GatheredRewards;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Experience", Experience);
        encoder.Encode("MaxReachedExperience", MaxReachedExperience);
        encoder.EncodeList("GatheredRewards", GatheredRewards);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = GloryRoadManagerSaveData;
        return std::make_tuple(Field("Experience", &Self::Experience),
                               Field("MaxReachedExperience", &Self::MaxReachedExperience),
                               Field("GatheredRewards", &Self::GatheredRewards));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::GloryRoadManagerSaveData,
                "Meta.Managers.SaveData.GloryRoadManagerSaveData")
