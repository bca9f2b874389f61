/*
 * Tracks one premium task set at a time: its key, whether it was bought, and which reward levels
 * were claimed from it. Claims go through MarkRewardGathered, which relies on IsGathered to keep
 * each level single, and ResetSaveData returns the whole section to its starting state.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "premiumCampaignRewards": the active premium task set and its claimed levels.
class PremiumCampaignRewardsServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "premiumCampaignRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/premiumCampaignRewards";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // Null or empty while no set is active.
    std::optional<std::string> CurrentTaskSetKey;
    // Belongs to the set named by CurrentTaskSetKey and says nothing once that key is gone.
    bool IsCurrentTaskSetBought = false;
    // Claimed reward levels, each once.
    std::vector<int32_t> GatheredRewards;

    // The three members are cleared together because they describe the same set. If level 3 stayed
    // in the list, IsGathered(3) would be true for the next set before anything was claimed from
    // it.
    void ResetSaveData() {
        CurrentTaskSetKey.reset();
        IsCurrentTaskSetBought = false;
        GatheredRewards.clear();
    }
    // Repeating a call has no effect: marking 2, 5 and 2 again leaves {2, 5} and a count of 2.
    // Levels stay in the order they were claimed, not sorted.
    void MarkRewardGathered(int32_t level) {
        if (!IsGathered(level)) GatheredRewards.push_back(level);
    }
    // Equals the number of distinct levels only while the list has no repeats, so add levels
    // through MarkRewardGathered and not by push_back.
    int32_t GetGatheredRewardsCount() const { return static_cast<int32_t>(GatheredRewards.size()); }
    bool IsGathered(int32_t level) const {
        return std::find(GatheredRewards.begin(), GatheredRewards.end(), level) != GatheredRewards.end();
    }

    void Serialize(IEncoder& encoder) const override {
        // The optional is passed as it is, so null and an empty key reach the encoder as different
        // values although both mean that no set is active.
        encoder.Encode("CurrentTaskSetKey", CurrentTaskSetKey);
        encoder.Encode("IsCurrentTaskSetBought", IsCurrentTaskSetBought);
        encoder.EncodeList("GatheredRewards", GatheredRewards);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = PremiumCampaignRewardsServiceSaveData;
        return std::make_tuple(Field("CurrentTaskSetKey", &Self::CurrentTaskSetKey),
                               Field("IsCurrentTaskSetBought", &Self::IsCurrentTaskSetBought),
                               Field("GatheredRewards", &Self::GatheredRewards));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PremiumCampaignRewardsServiceSaveData,
                "Meta.Managers.SaveData.PremiumCampaignRewardsServiceSaveData")
