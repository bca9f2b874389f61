#pragma once
// What each progress track grants a reward with: the analytics texts, the multiplier and the
// acquire sources. Worked out in full before a grant starts, so a bad argument stops it
// before anything changes.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "config/IConfigManager.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/RewardLineSourceExtensions.h"
#include "records/progression/RewardLineSource.h"
#include "records/progression/TroopsAcquireSource.h"
#include "services/IAnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

struct RewardTrack {
    using Source = Meta::Progression::TroopsAcquireSource;

    // Currency grants: the wallet change's category and item id.
    std::string CurrencyCategory;
    std::string ItemId;
    // Unit and chest grants: the payload fields and the sources.
    int32_t Level = 0;
    std::optional<std::string> RewardType;
    std::string UnitSource;
    int32_t Multiplier = 1;
    Source ChestAcquire = Source::Unknown;
    Source UnitAcquire = Source::Unknown;

    static RewardTrack BattlePass(IConfigManager& configManager, const BattlepassTypeConfig& battlepassType,
                                  int32_t level, bool isPremium) {
        const std::string typeKey = battlepassType.Key();
        RewardTrack track;
        track.CurrencyCategory = AnalyticsSource::GetBattlePassSource(configManager, typeKey);
        track.UnitSource = track.CurrencyCategory;
        track.RewardType = isPremium ? "premium" : "regular";
        track.ItemId = Ember::Format("{0}_{1}", level, *track.RewardType);
        track.Level = level;
        track.ChestAcquire = TroopsAcquireSourceHelper::ByBattlePassType(configManager, typeKey);
        track.UnitAcquire = track.ChestAcquire;
        return track;
    }

    static RewardTrack GloryRoad(int32_t level) {
        return Plain("glory_road", Ember::Format("{0}", level), level, Source::GloryRoad);
    }

    static RewardTrack Roulette(int32_t rayIndex, int32_t multiplyCoeff, int32_t count) {
        RewardTrack track;
        track.CurrencyCategory = "roulette_reward";
        track.ItemId = Ember::Format("spin_roulette_{0}", multiplyCoeff * count);
        track.Level = rayIndex;
        track.UnitSource = "Roulette";
        track.Multiplier = multiplyCoeff;
        track.ChestAcquire = Source::RouletteRoll;
        track.UnitAcquire = Source::RouletteProgress;
        return track;
    }

    static RewardTrack Line(Meta::Progression::RewardLineSource source, int32_t level) {
        return Plain(RewardLineSourceExtensions::GetAnalyticsValue(source), Ember::Format("{0}", level),
                     level, RewardLineSourceExtensions::GetRaceActivity(source));
    }

    static RewardTrack Library(int32_t floor) {
        return Plain("black_tower", Ember::Format("floor_{0}", floor), floor, Source::Library);
    }

    // Files "level", then "reward_type" where the track has one, then "source" for the owner.
    void FilePayload(Meta::Managers::IAnalyticsManager& analytics, const void* owner) const {
        using Meta::Managers::PayloadProperty;
        analytics.AddPayloadField(owner, PayloadProperty::level, std::any(Level));
        if (RewardType) {
            analytics.AddPayloadField(owner, PayloadProperty::reward_type, std::any(*RewardType));
        }
        analytics.AddPayloadField(owner, PayloadProperty::source, std::any(UnitSource));
    }

private:
    static RewardTrack Plain(std::string category, std::string itemId, int32_t level, Source source) {
        RewardTrack track;
        track.UnitSource = category;
        track.CurrencyCategory = std::move(category);
        track.ItemId = std::move(itemId);
        track.Level = level;
        track.ChestAcquire = source;
        track.UnitAcquire = source;
        return track;
    }
};

namespace Detail {

// The service a grant needs; a locator that holds something else under its type is a
// setup fault, not a reason to grant half.
template <class T>
std::shared_ptr<T> RequireService(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    std::shared_ptr<T> service = locator.GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("{0} not registered!", Ember::ShortTypeName<T>()));
    }
    return service;
}

// A reward row's target that names nothing.
[[noreturn]] inline void ThrowNoValid(const std::string& key, const char* member) {
    throw Ember::GameDesignException(Ember::Format("Reward config [ {0} ] has no valid {1}", key, member));
}

}  // namespace Detail

}  // namespace Model::Configs
