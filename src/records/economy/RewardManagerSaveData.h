#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers::SaveData::Reward {

// A grant the client reveals piece by piece. The data lives here; delivering a piece is the
// reward manager's (meta/economy/DelayedRewards.h), since it reaches the wallet and the passes.
class IDelayedReward {
public:
    virtual ~IDelayedReward() = default;
    virtual const Core::PlacementTokenPtr& GetPlacement() const = 0;
    virtual bool IsCompleted() const = 0;
};

struct RewardManagerSaveDataCurrency final : IDelayedReward, IEncodable {
    // Resolved from the key on first use.
    const Model::Configs::CurrencyConfig* CurrencyConfig = nullptr;
    Core::PlacementTokenPtr Placement;
    std::string CurrencyKey;
    int32_t ChangeCount = 0;
    int32_t TotalChangeCount = 0;
    std::optional<Economy::CurrencyChangeInfo> CurrencyChangeInfo;

    RewardManagerSaveDataCurrency() = default;
    RewardManagerSaveDataCurrency(const Model::Configs::CurrencyConfig* currency, std::string currencyKey,
                                  int32_t count, Core::PlacementTokenPtr placement,
                                  std::optional<Economy::CurrencyChangeInfo> info)
        : CurrencyConfig(currency), Placement(std::move(placement)), CurrencyKey(std::move(currencyKey)),
          ChangeCount(count), TotalChangeCount(count), CurrencyChangeInfo(std::move(info)) {}

    const Core::PlacementTokenPtr& GetPlacement() const override { return Placement; }
    bool IsCompleted() const override { return ChangeCount < 1; }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("CurrencyId", CurrencyKey);
        encoder.Encode("ChangeCount", ChangeCount);
        encoder.Encode("TotalChangeCount", TotalChangeCount);
        encoder.Encode("CurrencyChangeInfo",
                       static_cast<const IEncodable*>(CurrencyChangeInfo ? &*CurrencyChangeInfo : nullptr));
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("CurrencyId", &RewardManagerSaveDataCurrency::CurrencyKey),
                               Field("ChangeCount", &RewardManagerSaveDataCurrency::ChangeCount),
                               Field("TotalChangeCount", &RewardManagerSaveDataCurrency::TotalChangeCount),
                               Field("CurrencyChangeInfo", &RewardManagerSaveDataCurrency::CurrencyChangeInfo));
    }
};

// Saved pass points carry no pass type: they always go to the normal pass.
struct RewardManagerSaveDataBattlepassPoints final : IDelayedReward, IEncodable {
    int32_t ChangeCount = 0;
    Core::PlacementTokenPtr Placement;
    // The pass the points fly to on the client; empty for the normal one. Not saved.
    std::string BattlePassType;

    RewardManagerSaveDataBattlepassPoints() = default;
    RewardManagerSaveDataBattlepassPoints(int32_t count, Core::PlacementTokenPtr placement)
        : ChangeCount(count), Placement(std::move(placement)) {}

    const Core::PlacementTokenPtr& GetPlacement() const override { return Placement; }
    bool IsCompleted() const override { return ChangeCount < 1; }

    void Serialize(IEncoder& encoder) const override { encoder.Encode("ChangeCount", ChangeCount); }

    static constexpr auto Fields() {
        return std::make_tuple(
            Meta::Records::Json::Field("ChangeCount", &RewardManagerSaveDataBattlepassPoints::ChangeCount));
    }
};

// Arena rating changes may be negative; they are never saved.
struct RewardManagerSaveDataArenaRatingPoints final : IDelayedReward {
    int32_t ChangeCount = 0;
    Core::PlacementTokenPtr Placement;

    RewardManagerSaveDataArenaRatingPoints(int32_t count, Core::PlacementTokenPtr placement)
        : ChangeCount(count), Placement(std::move(placement)) {}

    const Core::PlacementTokenPtr& GetPlacement() const override { return Placement; }
    bool IsCompleted() const override { return ChangeCount == 0; }
};

// Save section "rewardManager": delayed grants saved by earlier versions. At run time they
// live in Entries; the two stored lists are rebuilt from it before every write and hash.
class RewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "rewardManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/rewardManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::vector<std::shared_ptr<IDelayedReward>> Entries;

    // The stored form, as read: moved into Entries, currency entries first.
    void OnDeserialized() {
        for (auto& entry : currencyEntries_) {
            Entries.push_back(std::make_shared<RewardManagerSaveDataCurrency>(std::move(entry)));
        }
        for (auto& entry : battlepassPointsEntries_) {
            Entries.push_back(std::make_shared<RewardManagerSaveDataBattlepassPoints>(std::move(entry)));
        }
        currencyEntries_.clear();
        battlepassPointsEntries_.clear();
    }

    // The stored form from Entries, in its order; arena entries are not saved.
    void OnSerializing() const {
        currencyEntries_.clear();
        battlepassPointsEntries_.clear();
        for (const auto& entry : Entries) {
            if (const auto* currency = dynamic_cast<const RewardManagerSaveDataCurrency*>(entry.get())) {
                currencyEntries_.push_back(*currency);
            } else if (const auto* points = dynamic_cast<const RewardManagerSaveDataBattlepassPoints*>(entry.get())) {
                battlepassPointsEntries_.push_back(*points);
            }
        }
    }

    const std::vector<RewardManagerSaveDataCurrency>& CurrencyEntries() const { return currencyEntries_; }
    const std::vector<RewardManagerSaveDataBattlepassPoints>& BattlepassPointsEntries() const {
        return battlepassPointsEntries_;
    }

    void Serialize(IEncoder& encoder) const override {
        OnSerializing();
        encoder.EncodeList("CurrencyEntries", currencyEntries_);
        encoder.EncodeList("BattlepassPointsEntries", battlepassPointsEntries_);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("CurrencyEntries", &RewardManagerSaveData::currencyEntries_),
                               Field("BattlepassPointsEntries", &RewardManagerSaveData::battlepassPointsEntries_));
    }

private:
    mutable std::vector<RewardManagerSaveDataCurrency> currencyEntries_;
    mutable std::vector<RewardManagerSaveDataBattlepassPoints> battlepassPointsEntries_;
};

}  // namespace Meta::Managers::SaveData::Reward

EMBER_TYPE_NAME(Meta::Managers::SaveData::Reward::RewardManagerSaveData,
                "Meta.Managers.SaveData.Reward.RewardManagerSaveData")
