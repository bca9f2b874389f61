/*
 * Turns a battle's saved reward list into one grant: the battle is described for analytics, the
 * requested coin badges are spent, and the resulting money coefficient goes to MatchRewardsManager
 * with the list. The description is built first because a badge, once spent, is not given back
 * here if a later step throws. What the badge services report, rather than what the caller asked
 * for, decides both the coefficient and the analytics flags.
 */
#include "meta/progression/ApplyRewardsForBattle.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/MatchRewardsManager.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/AnalyticsBattleTypes.h"

namespace Meta::Managers {

using Modes::MatchReward;
using Modes::MatchRewardType;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ApplyRewardsForBattle::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    matchRewardsManager_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    coinsX2_ = Detail::Require<CoinsX2Service>(serviceLocator);
    coinsX4_ = Detail::Require<CoinsX4Service>(serviceLocator);
}

void ApplyRewardsForBattle::ApplyRewards(const Core::PlacementTokenPtr& placement,
                                         const std::vector<MatchReward>* savedReward, bool useAds, bool useX2,
                                         bool useX4, bool isPlayerWin, Modes::BattleMode battleMode,
                                         const Modes::ApplyRewardsForBattleAnalyticsMetadata& metadata) {
    if (savedReward == nullptr) throw Ember::GameLogicMetaException("No rewards presented");

    // Everything that can fail comes before the badges are spent.
    MatchRewardsManager::CheckRewardTypes(*savedReward);
    // Honor Hunt is identified by its boss, so CustomItemId 7 gives "boss_7"; other modes use
    // their analytics name.
    const std::string itemId = battleMode == Modes::BattleMode::HonorHunt
                                   ? "boss_" + std::to_string(metadata.CustomItemId)
                                   : Modes::AnalyticsBattleTypes::GetAnalyticsValue(battleMode);
    auto fields = std::make_shared<Economy::CurrencyChangeInfo::FieldMap>();
    fields->SetItem("result", isPlayerWin ? "win" : "lose");
    const auto metadataFields = metadata.ToDictionary();
    // Fields already set win over the metadata: a "result" key in it is skipped, so the win or
    // lose written above stays.
    for (const auto& [key, value] : *metadataFields) {
        if (!fields->ContainsKey(key)) fields->SetItem(key, value);
    }
    const Economy::CurrencyChangeInfo changeInfo(std::string("battle"), itemId, fields);

    const auto soft = std::find_if(savedReward->begin(), savedReward->end(), [](const MatchReward& reward) {
        return reward.MatchRewardType == MatchRewardType::Money;
    });
    // Points into the caller's list at its first Money entry, and is null when the battle paid no
    // money. Both badge services receive it.
    const MatchReward* softReward = soft != savedReward->end() ? &*soft : nullptr;
    const auto badgeMetadata = metadata.ToDictionary();
    // The && keeps Use from being called for a badge nobody asked for, since calling it is what
    // spends one.
    const bool usedX2 = useX2 && coinsX2_->Use(battleMode, softReward, badgeMetadata.get());
    // Spent when asked even with an ad, though the two never multiply together.
    const bool usedX4 = useX4 && coinsX4_->Use(battleMode, softReward, badgeMetadata.get());

    MatchRewardsManager::EnrichData enrich;
    // The flags hang on the Money entry and record what was applied: X2 requested but not held is
    // logged as "False".
    auto& money = enrich[MatchRewardType::Money];
    money.SetItem("advX3_is_active", BoolText(useAds));
    money.SetItem("badgeX2_is_active", BoolText(usedX2));
    money.SetItem("badgeX4_is_active", BoolText(usedX4));

    const float moneyCoeff = MatchRewardsManager::CalculateMoneyCoeff(useAds, usedX2, usedX4);
    matchRewardsManager_->GiveRewards(*savedReward, isPlayerWin, moneyCoeff, placement, changeInfo, enrich);
}

}  // namespace Meta::Managers
