#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "records/RecordJson.h"
#include "records/modes/MailData.h"

namespace Meta::Modes {

// The rewards a mail claim pays, as the client read them from the letter. A missing map is
// written as null and counts as empty.
struct MailRewardsMeta {
    std::optional<MailRewardMap> RewardCurrency;
    std::optional<MailRewardMap> RewardSquad;
    std::optional<MailRewardMap> RewardHero;
    std::optional<MailRewardMap> RewardChest;

    MailRewardsMeta() = default;
    MailRewardsMeta(std::optional<MailRewardMap> rewardCurrency, std::optional<MailRewardMap> rewardSquad,
                    std::optional<MailRewardMap> rewardHero, std::optional<MailRewardMap> rewardChest)
        : RewardCurrency(std::move(rewardCurrency)),
          RewardSquad(std::move(rewardSquad)),
          RewardHero(std::move(rewardHero)),
          RewardChest(std::move(rewardChest)) {}

    friend bool operator==(const MailRewardsMeta&, const MailRewardsMeta&) = default;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("RewardCurrency", &MailRewardsMeta::RewardCurrency),
                               Field("RewardSquad", &MailRewardsMeta::RewardSquad),
                               Field("RewardHero", &MailRewardsMeta::RewardHero),
                               Field("RewardChest", &MailRewardsMeta::RewardChest));
    }
};

}  // namespace Meta::Modes
