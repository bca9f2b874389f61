#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {

// The opening terms of a chest kind from OpenNumber opened chests on.
class CampaignChestSequenceConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaignChestSequence"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Applies from this many opened chests on; the highest one not above the count wins.
    int32_t OpenNumber() const { return openNumber_; }
    void SetOpenNumber(int32_t value) { openNumber_ = value; }

    const std::string& CampaignChestId() const { return campaignChestId_; }
    void SetCampaignChestId(std::string value) { campaignChestId_ = std::move(value); }
    CampaignChestConfig* CampaignChestIdRef() const {
        return campaignChestIdRef_.Get(*this, campaignChestId_, &IConfigManager::CampaignChestTable);
    }

    // What opening at once is paid in.
    const std::string& CurrencyId() const { return currencyId_; }
    void SetCurrencyId(std::string value) { currencyId_ = std::move(value); }
    CurrencyConfig* CurrencyIdRef() const {
        return currencyIdRef_.Get(*this, currencyId_, &IConfigManager::CurrencyTable);
    }

    // Price per started time chunk of the time left.
    int32_t CurrencyAmount() const { return currencyAmount_; }
    void SetCurrencyAmount(int32_t value) { currencyAmount_ = value; }

    int32_t TimeChunkSec() const { return timeChunkSec_; }
    void SetTimeChunkSec(int32_t value) { timeChunkSec_ = value; }

    // Seconds a chest takes to open by itself.
    int32_t OpenDuration() const { return openDuration_; }
    void SetOpenDuration(int32_t value) { openDuration_ = value; }

    // What the opened chest gives.
    const std::string& RewardChestId() const { return rewardChestId_; }
    void SetRewardChestId(std::string value) { rewardChestId_ = std::move(value); }
    RewardChestConfig* RewardChestIdRef() const {
        return rewardChestIdRef_.Get(*this, rewardChestId_, &IConfigManager::RewardChestTable);
    }

    static const ConfigDeclaration<CampaignChestSequenceConfig>& Declaration() {
        using D = ConfigDeclaration<CampaignChestSequenceConfig>;
        using C = CampaignChestSequenceConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::openNumber_>("openNumber", "OpenNumber"),
            D::Reference<&C::campaignChestId_, &C::CampaignChestIdRef>("campaignChestId", "CampaignChestId"),
            D::Reference<&C::currencyId_, &C::CurrencyIdRef>("currencyId", "CurrencyId"),
            D::Field<&C::currencyAmount_>("currencyAmount", "CurrencyAmount"),
            D::Field<&C::timeChunkSec_>("timeChunkSec", "TimeChunkSec"),
            D::Field<&C::openDuration_>("openDuration", "OpenDuration"),
            D::Reference<&C::rewardChestId_, &C::RewardChestIdRef>("rewardChestId", "RewardChestId"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t openNumber_ = 0;
    std::string campaignChestId_;
    std::string currencyId_;
    int32_t currencyAmount_ = 0;
    int32_t timeChunkSec_ = 0;
    int32_t openDuration_ = 0;
    std::string rewardChestId_;
    LazyRef<CampaignChestConfig> campaignChestIdRef_;
    LazyRef<CurrencyConfig> currencyIdRef_;
    LazyRef<RewardChestConfig> rewardChestIdRef_;
};

}  // namespace Model::Configs
