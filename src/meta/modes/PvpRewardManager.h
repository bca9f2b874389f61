/*
 * Declares the manager that pays arena rewards, and the event that goes with a paid season claim.
 * Battle rewards go straight through ApplyBattleReward. Season rewards take two steps joined by
 * the season key: CreateRewardEntryIfAvailable stores an entry, and GatherSeasonRewards later pays
 * chosen reward types from it. The services are shared through shared_ptr members, while the save
 * data is reached through a raw pointer that this class does not own.
 */
#pragma once
// The arena's rewards: each battle's gold and pass point from the server's verdict, and the
// end rewards of past seasons, which the player claims from the season history.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/BattleMode.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"
#include "records/modes/PvpSeasonRewardType.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::BusEvents {

// Published once for every gathering that paid something; one shared instance.
class EventSeasonRewardClaimed final : public Ember::ClassEvent {
public:
    // The function-local static is built on the first call, and C++ makes that initialization
    // thread-safe. The reference stays valid until static objects are destroyed at exit, so a
    // publisher needs no ownership of the event.
    static const EventSeasonRewardClaimed& Instance() {
        static const EventSeasonRewardClaimed instance;
        return instance;
    }
};

}  // namespace Meta::BusEvents

namespace Meta::Managers {

// Forward declarations are enough here because the header holds these types only through
// shared_ptr. Code that calls into them has to include their full definitions.
class ApplyRewardsForBattle;
class BattlePassArenaManager;
class IRewardManager;
class LevelAnalyticsManager;
class MatchRewardsManager;
class WatchAdsCriteriaProcessor;
class AcquireArenaPointsCriteriaProcessor;
class CriteriaPlayArena;
class CriteriaWinArena;
template <class T>
class BasicCriteriaProcessor;

class PvpRewardManager : public Core::ServiceLocation::IServiceLocation,
                         public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using RewardMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;
    using Entry = SaveData::Pvp::PvpSeasonRewardDto;

    // The three placement tokens below are const and have no initializer in the class, so this
    // constructor is the one place that can give them a value; Initialize runs too late for that.
    PvpRewardManager();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void InitializeSystem() override { ValidateRewards(); }

    // The whole list is built before anything is stored, so a failure leaves the timestamp.
    void ApplyBattleReward(int32_t coinsFromBattle, bool isPlayerWin, int32_t battleNumber, int64_t battleEndAt,
                           bool isForAds, bool useX2, bool useX4, Modes::ArenaBattleType arenaBattleType);
    // With no return value, the check can stop its caller only by throwing.
    void CheckTimestamp(int64_t battleEndAt) const;
    bool CheckRestrictionsBattlePassArenaPoints(Modes::ArenaBattleType arenaBattleType) const;
    Modes::ApplyRewardsForBattleAnalyticsMetadata CreateApplyRewardsForBattleAnalyticsMetadata(
        Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) const;

    // An existing entry of the season key is left as it is.
    void CreateRewardEntryIfAvailable(const std::string& seasonKey, int32_t seasonNumber, int64_t startAt,
                                      int64_t endAt, int32_t place, int32_t maxPoints, const std::string& leagueId,
                                      int32_t rewardPointsThreshold, const RewardMap& rewardLeague,
                                      const RewardMap& rewardPoints);
    // Every type is checked and the entry found before anything is paid.
    void GatherSeasonRewards(const std::string& seasonKey, const std::vector<Modes::PvpSeasonRewardType>& rewardTypes,
                             const Economy::CurrencyChangeInfo& currencyChangeInfo);
    void ValidateRewards();

    bool HasEntry(const std::string& seasonKey) const;
    bool AnyReward(const std::string& seasonKey) const;
    // Hands out a reference, not a copy. A pointer or iterator a caller keeps into the vector goes
    // stale once an added entry makes it reallocate.
    const std::vector<Entry>& GetHistory() const;

    const Core::PlacementTokenPtr PvpRewardPlacement;
    const Core::PlacementTokenPtr SeasonEndPlacementLeague;
    const Core::PlacementTokenPtr SeasonEndPlacementPoints;

private:
    const Entry* Find(const std::string& seasonKey) const;

    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // Not owned, and null until it is set. A const method can still change the data behind it,
    // because const covers the pointer and not its target.
    SaveData::Pvp::PvpSeasonRewardManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<ApplyRewardsForBattle> applyRewards_;
    std::shared_ptr<MatchRewardsManager> matchRewards_;
    std::shared_ptr<LevelAnalyticsManager> levelAnalytics_;
    std::shared_ptr<BattlePassArenaManager> arenaPass_;
    std::shared_ptr<WatchAdsCriteriaProcessor> watchAds_;
    // Play and win share one template and differ by the tag type, so the two processors are
    // distinct types and cannot be assigned to each other by mistake.
    std::shared_ptr<BasicCriteriaProcessor<CriteriaPlayArena>> playArena_;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaWinArena>> winArena_;
    std::shared_ptr<AcquireArenaPointsCriteriaProcessor> arenaPoints_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PvpRewardManager, "Meta.Managers.PvpRewardManager")
EMBER_TYPE_NAME(Meta::BusEvents::EventSeasonRewardClaimed, "Meta.BusEvents.EventSeasonRewardClaimed")
