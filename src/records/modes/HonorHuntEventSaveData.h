#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/modes/BossFightSaveData.h"

namespace Meta::Managers::SaveData::HonorHunt {

// Save section "bossFight": the boss seasons with their season rewards, the server's season
// numbers and the last boss battle whose reward was applied.
class HonorHuntEventSaveData : public AbstractSaveData {
public:
    using SeasonMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, Modes::BossFightSaveData>;

    static constexpr std::string_view SavableName = "bossFight";
    static constexpr std::string_view DefaultSavablePath = "SaveData/bossFight";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // By season number; null in a new section until an operation needs it.
    std::optional<SeasonMap> SeasonHistory;
    int32_t CurrentSeason = 0;
    int32_t LastCompletedSeason = 0;
    int64_t LastBattleRewardsTimestamp = 0;

    HonorHuntEventSaveData() = default;
    // A detached deep copy (the live section itself is never copied).
    HonorHuntEventSaveData(const HonorHuntEventSaveData& other)
        : AbstractSaveData(),
          SeasonHistory(other.SeasonHistory),
          CurrentSeason(other.CurrentSeason),
          LastCompletedSeason(other.LastCompletedSeason),
          LastBattleRewardsTimestamp(other.LastBattleRewardsTimestamp) {}

    // Seasons not yet completed that have something to pay.
    int32_t CalcRewardsCount() const {
        if (!SeasonHistory.has_value()) return 0;
        int32_t count = 0;
        for (auto&& [season, entry] : *SeasonHistory) {
            if (!entry.EventCompleted() && entry.Rewards().has_value() && entry.Rewards()->Count() > 0) ++count;
        }
        return count;
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("SeasonHistory", SeasonHistory.has_value() ? &*SeasonHistory : nullptr);
        encoder.Encode("CurrentSeason", CurrentSeason);
        encoder.Encode("LastCompletedSeason", LastCompletedSeason);
        encoder.Encode("LastBattleRewardsTimestamp", LastBattleRewardsTimestamp);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using D = HonorHuntEventSaveData;
        return std::make_tuple(Field("SeasonHistory", &D::SeasonHistory), Field("CurrentSeason", &D::CurrentSeason),
                               Field("LastCompletedSeason", &D::LastCompletedSeason),
                               Field("LastBattleRewardsTimestamp", &D::LastBattleRewardsTimestamp));
    }
};

}  // namespace Meta::Managers::SaveData::HonorHunt

EMBER_TYPE_NAME(Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData,
                "Meta.Managers.SaveData.HonorHunt.HonorHuntEventSaveData")
