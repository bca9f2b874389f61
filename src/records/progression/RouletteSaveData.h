#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/progression/SpinCallSource.h"

namespace Meta::Managers::SaveData {

// A drawn roll waiting for its payout.
struct RouletteSavedRoll : ET::Shared::Logic::Utils::Serialization::IEncodable {
    // The spins paid for, which also multiply the reward.
    int32_t TargetRollsCount = 0;
    Progression::SpinCallSource SpinCallSource = Progression::SpinCallSource::Free;
    // The index of the drawn roll among the wheel's rolls.
    int32_t OrderedReward = 0;

    RouletteSavedRoll() = default;
    RouletteSavedRoll(int32_t targetRollsCount, Progression::SpinCallSource source, int32_t orderedReward)
        : TargetRollsCount(targetRollsCount), SpinCallSource(source), OrderedReward(orderedReward) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("TargetRollsCount", TargetRollsCount);
        encoder.Encode("SpinCallSource", Progression::SpinCallSourceName(SpinCallSource));
        encoder.Encode("OrderedReward", OrderedReward);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = RouletteSavedRoll;
        return std::make_tuple(Field("TargetRollsCount", &Self::TargetRollsCount),
                               Field("SpinCallSource", &Self::SpinCallSource),
                               Field("OrderedReward", &Self::OrderedReward));
    }
};

// Save section "roulette": the current roulette instance, its spins, claims, free spin and the
// roll waiting for its payout.
class RouletteSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "roulette";
    static constexpr std::string_view DefaultSavablePath = "SaveData/roulette";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // The server instance id of the current roulette; absent or empty when there is none.
    std::optional<std::string> CurrenRouletteKey;
    bool IsCurrentRouletteKeyVisited = false;
    int32_t SpinsCount = 0;
    // Unix seconds at which the free spin comes back.
    int64_t DailyExpiredAt = 0;
    bool FreeRouletteUsed = false;
    std::vector<int32_t> GatheredRewards;
    // Kept and hashed; nothing changes it.
    int32_t SavedRoll = 0;
    std::optional<RouletteSavedRoll> SavedRollData;
    // A roll index that replaces the draw while it is 0 or more.
    int32_t OverrideRollResult = -1;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("CurrenRouletteKey", CurrenRouletteKey);
        encoder.Encode("IsCurrentRouletteKeyVisited", IsCurrentRouletteKeyVisited);
        encoder.Encode("SpinsCount", SpinsCount);
        encoder.Encode("DailyExpiredAt", DailyExpiredAt);
        encoder.Encode("FreeRouletteUsed", FreeRouletteUsed);
        encoder.EncodeList("GatheredRewards", GatheredRewards);
        encoder.Encode("SavedRoll", SavedRoll);
        encoder.Encode("SavedRollData",
                       SavedRollData ? static_cast<const IEncodable*>(&*SavedRollData) : nullptr);
        encoder.Encode("OverrideRollResult", OverrideRollResult);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using Self = RouletteSaveData;
        return std::make_tuple(
            Field("CurrenRouletteKey", &Self::CurrenRouletteKey),
            Field("IsCurrentRouletteKeyVisited", &Self::IsCurrentRouletteKeyVisited),
            Field("SpinsCount", &Self::SpinsCount), Field("DailyExpiredAt", &Self::DailyExpiredAt),
            Field("FreeRouletteUsed", &Self::FreeRouletteUsed),
            Field("GatheredRewards", &Self::GatheredRewards), Field("SavedRoll", &Self::SavedRoll),
            Field("SavedRollData", &Self::SavedRollData),
            Field("OverrideRollResult", &Self::OverrideRollResult));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::RouletteSaveData, "Meta.Managers.SaveData.RouletteSaveData")
