/*
 * Pays arena battles and keeps a history of finished seasons whose rewards are claimed later. A
 * battle goes through ApplyBattleReward, which checks its end time against the last paid one,
 * builds the reward list, pays it and then updates the criteria. Season rewards take two steps:
 * CreateRewardEntryIfAvailable records an entry per season key, and GatherSeasonRewards pays its
 * league and points parts separately, each at most once. The history and the last battle time live
 * in save data reached through a pointer set in Initialize, so that has to run before anything
 * else.
 */
#include "meta/modes/PvpRewardManager.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/utils/AnalyticsHelper.h"
#include "records/modes/MatchReward.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Modes::ArenaBattleType;
using Modes::MatchReward;
using Modes::MatchRewardType;
using SaveData::Pvp::PvpSeasonRewardAmountDto;

// Three separate tokens, so battle payouts, league rewards and points rewards each carry their own
// placement.
PvpRewardManager::PvpRewardManager()
    : PvpRewardPlacement(std::make_shared<const Core::PlacementToken>()),
      SeasonEndPlacementLeague(std::make_shared<const Core::PlacementToken>()),
      SeasonEndPlacementPoints(std::make_shared<const Core::PlacementToken>()) {}

// The save data pointer set here is not owned and is used without a null test by the methods
// below.
void PvpRewardManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Pvp::PvpSeasonRewardManagerSaveData>();
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    applyRewards_ = Detail::Require<ApplyRewardsForBattle>(serviceLocator);
    matchRewards_ = Detail::Require<MatchRewardsManager>(serviceLocator);
    levelAnalytics_ = Detail::Require<LevelAnalyticsManager>(serviceLocator);
    arenaPass_ = Detail::Require<BattlePassArenaManager>(serviceLocator);
    watchAds_ = Detail::Require<WatchAdsCriteriaProcessor>(serviceLocator);
    playArena_ = Detail::Require<BasicCriteriaProcessor<CriteriaPlayArena>>(serviceLocator);
    winArena_ = Detail::Require<BasicCriteriaProcessor<CriteriaWinArena>>(serviceLocator);
    arenaPoints_ = Detail::Require<AcquireArenaPointsCriteriaProcessor>(serviceLocator);
}

namespace {

// Both revenge kinds are grouped because neither earns pass points and neither counts as a played
// battle when lost.
bool IsRevengeKind(ArenaBattleType type) {
    return type == ArenaBattleType::Revenge || type == ArenaBattleType::ClanRevenge;
}

}  // namespace

// Battles have to be paid in order of their end time. An equal time is refused too, so the same
// battle cannot be paid twice: after 1000 is stored, 1000 throws and 1001 passes.
void PvpRewardManager::CheckTimestamp(int64_t battleEndAt) const {
    if (saveData_->LastBattleRewardsTimestamp >= battleEndAt) {
        throw Ember::GameLogicMetaException("Attempt to apply rewards from past");
    }
}

// Pass points need an active arena pass and an ordinary battle; a revenge gives none, even when
// won.
bool PvpRewardManager::CheckRestrictionsBattlePassArenaPoints(ArenaBattleType arenaBattleType) const {
    return arenaPass_->IsActive() && !IsRevengeKind(arenaBattleType);
}

// Arena battles have no level, so 0 is passed and the battle number goes in separately.
Modes::ApplyRewardsForBattleAnalyticsMetadata PvpRewardManager::CreateApplyRewardsForBattleAnalyticsMetadata(
    ArenaBattleType arenaBattleType, int32_t battleNumber) const {
    return Modes::ApplyRewardsForBattleAnalyticsMetadata(
        0, battleNumber, "pvp", Utils::AnalyticsHelper::GetArenaLevelType(arenaBattleType),
        levelAnalytics_->GetTotalGamesForMode(Modes::BattleMode::Arena));
}

// Works out the whole reward list before it stores the battle time and pays. An ordinary battle
// with an active pass gives the capped coins and 1 pass point, win or lose.
void PvpRewardManager::ApplyBattleReward(int32_t coinsFromBattle, bool isPlayerWin, int32_t battleNumber,
                                         int64_t battleEndAt, bool isForAds, bool useX2, bool useX4,
                                         ArenaBattleType arenaBattleType) {
    CheckTimestamp(battleEndAt);
    const int32_t coins = matchRewards_->LimitMoneyFromBattle(Modes::BattleMode::Arena, coinsFromBattle);
    std::vector<MatchReward> rewards;
    // A lost clan revenge gets no money entry at all, and its list stays empty since revenges earn
    // no pass points. A lost plain revenge still gets its coins.
    if (!(arenaBattleType == ArenaBattleType::ClanRevenge && !isPlayerWin)) {
        rewards.push_back(matchRewards_->CreateReward(MatchRewardType::Money, coins, false));
    }
    if (CheckRestrictionsBattlePassArenaPoints(arenaBattleType)) {
        rewards.push_back(matchRewards_->CreateReward(MatchRewardType::BattlePassArenaPoints, 1, true));
    }
    Modes::ApplyRewardsForBattleAnalyticsMetadata metadata =
        CreateApplyRewardsForBattleAnalyticsMetadata(arenaBattleType, battleNumber);
    MatchRewardsManager::CheckRewardTypes(rewards);
    // Stored only after the list has been built and checked, so an exception up to this point
    // leaves the battle open for another attempt.
    saveData_->LastBattleRewardsTimestamp = battleEndAt;
    applyRewards_->ApplyRewards(PvpRewardPlacement, &rewards, isForAds, useX2, useX4, isPlayerWin,
                                Modes::BattleMode::Arena, metadata);
    watchAds_->Process(isForAds, &rewards);
    // A revenge counts as a played battle only when it is won; other battles count either way.
    if (!(IsRevengeKind(arenaBattleType) && !isPlayerWin)) playArena_->Process();
    arenaPoints_->Process(0);
    if (isPlayerWin) winArena_->Process();
}

// Records a season once: a later call with the same key is ignored, even when its place, points or
// rewards differ. The amounts are copied as given, without the filter that ValidateRewards
// applies.
void PvpRewardManager::CreateRewardEntryIfAvailable(const std::string& seasonKey, int32_t seasonNumber,
                                                    int64_t startAt, int64_t endAt, int32_t place, int32_t maxPoints,
                                                    const std::string& leagueId, int32_t rewardPointsThreshold,
                                                    const RewardMap& rewardLeague, const RewardMap& rewardPoints) {
    if (HasEntry(seasonKey)) return;
    auto toAmounts = [](const RewardMap& map) {
        std::vector<PvpSeasonRewardAmountDto> amounts;
        for (auto&& pair : map) amounts.emplace_back(pair.first, pair.second);
        return amounts;
    };
    Entry entry;
    entry.SeasonKey = seasonKey;
    entry.SeasonNumber = seasonNumber;
    entry.StartAt = startAt;
    entry.EndAt = endAt;
    entry.GlobalLeaderboardPlace = place;
    entry.MaxPoints = maxPoints;
    entry.LeagueId = leagueId;
    entry.RewardPointsThreshold = rewardPointsThreshold;
    entry.RewardsLeague = toAmounts(rewardLeague);
    entry.RewardsPoints = toAmounts(rewardPoints);
    entry.Signature = Ember::Format("dummy_signature_{0}", seasonNumber);
    saveData_->History.push_back(std::move(entry));
}

// Pays the requested parts of one season and marks them as taken. An unknown season throws, while
// a part that was already taken is passed over.
void PvpRewardManager::GatherSeasonRewards(const std::string& seasonKey,
                                           const std::vector<Modes::PvpSeasonRewardType>& rewardTypes,
                                           const Economy::CurrencyChangeInfo& currencyChangeInfo) {
    auto found = std::find_if(saveData_->History.begin(), saveData_->History.end(),
                              [&](const Entry& e) { return e.SeasonKey == seasonKey; });
    if (found == saveData_->History.end()) {
        throw Ember::GameLogicMetaException("No arena season rewards for season key: " + seasonKey);
    }
    // All types are checked before the first one is paid. A request for League followed by an
    // unknown value therefore throws with nothing marked or granted, where a check inside the
    // paying loop would stop halfway.
    for (Modes::PvpSeasonRewardType type : rewardTypes) {
        if (type != Modes::PvpSeasonRewardType::League && type != Modes::PvpSeasonRewardType::Points) {
            throw Ember::ArgumentOutOfRangeException("rewardType", std::to_string(static_cast<int32_t>(type)),
                                                     "Unknown arena season reward type");
        }
    }
    Entry& entry = *found;
    bool gathered = false;
    for (Modes::PvpSeasonRewardType type : rewardTypes) {
        const bool points = type == Modes::PvpSeasonRewardType::Points;
        // References into the saved entry, so setting taken below marks the season in the save
        // data directly.
        auto& amounts = points ? entry.RewardsPoints : entry.RewardsLeague;
        bool& taken = points ? entry.RewardTakenPoints : entry.RewardTakenLeague;
        const Core::PlacementTokenPtr& placement = points ? SeasonEndPlacementPoints : SeasonEndPlacementLeague;
        // Also handles a type listed twice in one request: the second one finds the flag set and
        // pays nothing.
        if (taken) continue;
        // Set before the amounts are looked at, so a part with no rewards counts as taken too.
        taken = true;
        if (!amounts.has_value()) continue;
        for (const PvpSeasonRewardAmountDto& amount : *amounts) {
            gathered = true;
            Model::Configs::CurrencyConfig* currency = nullptr;
            // A currency that is no longer in the config is skipped, and the remaining amounts are
            // still paid.
            if (!configManager_->CurrencyTable()->TryGetValue(amount.CurrencyId, currency) || currency == nullptr) {
                continue;
            }
            rewardManager_->AddCurrencyDelayed(*currency, amount.Amount, placement, currencyChangeInfo);
        }
    }
    // Comes after the payout and goes over every season, not just this one. It may shrink the
    // amount lists, so it must not move into the loop above, which is iterating over them.
    ValidateRewards();
    if (gathered) publisher_->Publish(BusEvents::EventSeasonRewardClaimed::Instance());
}

// Brings all saved seasons into a uniform shape: a missing list becomes an empty one, and amounts
// that are zero, negative, without a currency id or of an unknown currency are removed. The taken
// flags stay as they are.
void PvpRewardManager::ValidateRewards() {
    auto* table = configManager_->CurrencyTable();
    auto valid = [&](std::optional<std::vector<PvpSeasonRewardAmountDto>>& amounts) {
        if (!amounts.has_value()) {
            amounts.emplace();
            return;
        }
        // Tests the table for null before the lookup; without a table every amount counts as
        // unknown and is removed.
        std::erase_if(*amounts, [&](const PvpSeasonRewardAmountDto& a) {
            Model::Configs::CurrencyConfig* currency = nullptr;
            return a.Amount <= 0 || a.CurrencyId.empty() || table == nullptr ||
                   !table->TryGetValue(a.CurrencyId, currency);
        });
    };
    for (Entry& entry : saveData_->History) {
        valid(entry.RewardsLeague);
        valid(entry.RewardsPoints);
    }
}

// The result points into the history vector, so it is valid only until an entry is added, which
// may move the elements.
const PvpRewardManager::Entry* PvpRewardManager::Find(const std::string& seasonKey) const {
    for (const Entry& entry : saveData_->History) {
        if (entry.SeasonKey == seasonKey) return &entry;
    }
    return nullptr;
}

bool PvpRewardManager::HasEntry(const std::string& seasonKey) const {
    return Find(seasonKey) != nullptr;
}

// True when the league part or the points part can still be gathered; a season that was never
// recorded gives false, not an exception.
bool PvpRewardManager::AnyReward(const std::string& seasonKey) const {
    const Entry* entry = Find(seasonKey);
    return entry != nullptr && (entry->HasRewardsLeagueToGather() || entry->HasRewardsPointsToGather());
}

// Hands out the live history, not a copy, so later claims and new seasons show through the
// reference.
const std::vector<PvpRewardManager::Entry>& PvpRewardManager::GetHistory() const {
    return saveData_->History;
}

}  // namespace Meta::Managers
