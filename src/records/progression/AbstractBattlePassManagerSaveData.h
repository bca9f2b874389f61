#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::BattlePass {

// What both battle passes keep of the running season: its number, experience, premium flag
// and claimed levels, and the experience reached in seasons that were replaced.
class AbstractBattlePassManagerSaveData : public AbstractSaveData {
public:
    using ProgressMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, int32_t>;

    // No season is running.
    static constexpr int32_t BattlePassManagerSaveDataInitial = -1;

    int32_t CurrentBattlePassId = BattlePassManagerSaveDataInitial;
    int32_t Experience = 0;
    bool IsUpgraded = false;
    std::vector<int32_t> GatheredRewardsFree;
    std::vector<int32_t> GatheredRewardsPremium;
    // Season number to the experience it had when the next season replaced it.
    ProgressMap ReachedProgress;
    // Unix seconds at which the running regular season ends.
    int32_t ExpiredAt = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Experience", Experience);
        encoder.Encode("IsUpgraded", IsUpgraded);
        encoder.Encode("CurrentBattlePassId", CurrentBattlePassId);
        encoder.Encode("ExpiredAt", ExpiredAt);
        encoder.EncodeList("GatheredRewardsFree", GatheredRewardsFree);
        encoder.EncodeList("GatheredRewardsPremium", GatheredRewardsPremium);
        encoder.EncodeDictionary("ReachedProgress", ReachedProgress);
    }

protected:
    static constexpr auto BaseFields() {
        using Meta::Records::Json::Field;
        using Self = AbstractBattlePassManagerSaveData;
        return std::make_tuple(Field("CurrentBattlePassId", &Self::CurrentBattlePassId),
                               Field("Experience", &Self::Experience), Field("IsUpgraded", &Self::IsUpgraded),
                               Field("GatheredRewardsFree", &Self::GatheredRewardsFree),
                               Field("GatheredRewardsPremium", &Self::GatheredRewardsPremium),
                               Field("ReachedProgress", &Self::ReachedProgress),
                               Field("ExpiredAt", &Self::ExpiredAt));
    }
};

}  // namespace Meta::Managers::SaveData::BattlePass
