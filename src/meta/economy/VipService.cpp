/*
 * Keeps an end time and daily stamps for each subscription key in one saved section, and pays
 * currency rewards against them. Purchases extend the end; a claim goes through TryGetBonus to the
 * reward manager, while the daily reset goes through ProcessNewDay straight to the wallet. Each
 * daily step writes DayStartAt(1) as its stamp after its work, which holds the step back until
 * then. Initialize has to run first, since the other methods use its services unchecked.
 */
#include "meta/economy/VipService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "config/economy/SubscriptionsConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipEvents.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/VipServiceSaveData.h"
#include "services/IBusPublisher.h"
#include "services/economy/ICurrencyLimits.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

namespace {

using Rewards = std::vector<Model::Configs::RewardCurrencyConfig*>;

// Every reward names its currency; checked before the first grant so that a broken row
// changes nothing.
void CheckRewards(const Rewards& rewards, std::string_view list) {
    for (const Model::Configs::RewardCurrencyConfig* reward : rewards) {
        // The grant loops dereference TypeRef() with no test of their own and rely on this check
        // having passed.
        if (reward == nullptr || reward->TypeRef() == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("The subscription reward list {0} holds a reward without a currency", list));
        }
    }
}

// Ends and seconds come from saved data and offer rows: add without signed overflow.
int64_t AddWrapping(int64_t a, int64_t b) {
    // Unsigned addition wraps where signed overflow would be undefined. Negative seconds still
    // subtract: 100 and -30 give 70.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace

void VipService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    // A plain pointer into the provider's data: the section is not owned here and has to outlive
    // the service.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Vip::VipServiceSaveData>();
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    currencyLimits_ = Detail::Require<ICurrencyLimits>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
}

bool VipService::IsSubscription(int64_t timestamp) const {
    // Either the paid subscription or its trial is enough. The comparison is strict, while the
    // bonus checks below still accept the end itself: with an end of 1000, a timestamp of 1000
    // fails here and passes there.
    return timestamp < GetEndTs(std::string(Vip)) || timestamp < GetEndTs(std::string(VipDemo));
}

bool VipService::IsDaruvSubscription(int64_t timestamp) const {
    return timestamp < GetEndTs(std::string(Daruv)) || timestamp < GetEndTs(std::string(DaruvDemo));
}

int64_t VipService::GetEndTs(const std::string& key) const {
    return saveData_->Get(key).EndTs;
}

void VipService::AddSubscriptionDuration(const std::string& subscriptionKey, int32_t seconds) {
    const int64_t now = commandTime_->Timestamp();
    int64_t end = GetEndTs(subscriptionKey);
    if (end < now) {
        // Lapsed or never bought: the new time starts now, and the client points it out again.
        saveData_->SetSubscriptionVisit(subscriptionKey, false);
        end = now;
    }
    // Running time is extended, not replaced: at 1000, an end of 5000 plus 3600 seconds gives
    // 8600, while an end of 400 was first raised to 1000 and gives 4600.
    const int64_t newEnd = AddWrapping(end, seconds);
    saveData_->SetSubscriptionEndTs(subscriptionKey, newEnd);
    publisher_->Publish(BusEvents::EventVipActivated(subscriptionKey, newEnd));
}

Core::PlacementTokenPtr VipService::DemoPlacement() {
    // Built on the first call and shared from then on, unlike placement_, which each service
    // object makes for itself.
    static const Core::PlacementTokenPtr demoPlacement = std::make_shared<const Core::PlacementToken>();
    return demoPlacement;
}

void VipService::TryGetBonus(const std::string& subscriptionKey) {
    const int64_t now = commandTime_->Timestamp();
    const auto& entry = saveData_->Get(subscriptionKey);
    if (entry.EndTs < now || now < entry.DailyBonusTs) {
        return;
    }
    // A trial key has no list, so it is granted nothing here, yet it is still stamped and
    // announced below.
    if (const Rewards* rewards = RewardsOf(subscriptionKey, true); rewards != nullptr) {
        CheckRewards(*rewards, subscriptionKey);
        for (const Model::Configs::RewardCurrencyConfig* reward : *rewards) {
            rewardManager_->AddCurrencyDelayed(*reward->TypeRef(), reward->Count(), placement_,
                                               Economy::CurrencyChangeInfo(std::string("vip"), std::nullopt));
        }
    }
    // Written after the grants, so a reward list that throws leaves the bonus unclaimed and its
    // stamp unchanged.
    saveData_->SetSubscriptionDailyBonusTs(subscriptionKey, commandTime_->DayStartAt(1));
    publisher_->Publish(BusEvents::EventVipBonusTaken(subscriptionKey));
}

bool VipService::HasDailyBonus(int64_t timestamp) const {
    const auto& vip = saveData_->Get(std::string(Vip));
    return vip.EndTs >= timestamp && vip.DailyBonusTs < timestamp;
}

bool VipService::IsAutoBonusDue(std::string_view key, int64_t timestamp) const {
    const auto& entry = saveData_->Get(std::string(key));
    // Both bounds are inclusive: with a stamp of 900 and an end of 1000, the bonus is due from 900
    // through 1000.
    return entry.EndTs >= timestamp && timestamp >= entry.DailyAutoBonusTs;
}

bool VipService::HasAutoBonus(int64_t timestamp) const {
    for (const std::string_view key : DailyKeys) {
        if (IsAutoBonusDue(key, timestamp)) {
            return true;
        }
    }
    return false;
}

void VipService::ConsumeAutoBonus() {
    const int64_t now = commandTime_->Timestamp();
    for (const std::string_view key : DailyKeys) {
        if (!IsAutoBonusDue(key, now)) {
            continue;
        }
        // Dereferenced untested because DailyKeys holds just the two keys RewardsOf has lists for;
        // adding another key there would make this null.
        const Rewards& rewards = *RewardsOf(key, false);
        CheckRewards(rewards, key);
        for (const Model::Configs::RewardCurrencyConfig* reward : rewards) {
            const Model::Configs::CurrencyConfig& currency = *reward->TypeRef();
            // The balance is read again for each reward, so a second reward in the same currency
            // is measured against what the wallet holds after the first.
            const int32_t amount =
                currencyLimits_->ClampByLimit(currency, reward->Count(), wallet_->Get(currency));
            const Economy::CurrencyChangeInfo info(std::string("vip_reward"), std::nullopt);
            wallet_->Add(currency, amount, &info);
        }
        // Stamped key by key: if the daruv list throws, vip has already been paid and stamped, and
        // a repeated run skips it.
        saveData_->GetOrAdd(std::string(key)).DailyAutoBonusTs = commandTime_->DayStartAt(1);
    }
}

bool VipService::IsDailyAction(int64_t timestamp) const {
    return saveData_->DailyActionsTs < timestamp;
}

// A player who never bought daruv has an end of 0 and so counts as lapsed too. The step looks at
// the command time, not at the stamp; callers ask IsDailyAction first.
void VipService::PerformDailyActions() {
    const int64_t now = commandTime_->Timestamp();
    // Only the paid subscription keeps the x4 badges; its trial does not.
    if (GetEndTs(std::string(Daruv)) < now) {
        Model::Configs::CurrencyConfig* badges = currencyAlias_->BadgesX4();
        if (badges == nullptr) {
            throw Ember::GameDesignException("The alias row names no x4 badge currency");
        }
        const int32_t held = wallet_->Get(*badges);
        // The whole balance goes at once, 7 held means 7 spent; with none held, no spend is
        // recorded.
        if (held >= 1) {
            const Economy::CurrencyChangeInfo info(std::string("vip_subscription_ends"),
                                                   std::string("daruv"));
            wallet_->Spend(*badges, held, &info);
        }
    }
    // Set whether or not badges were taken, but not when the missing alias threw above, so the
    // step then stays due.
    saveData_->DailyActionsTs = commandTime_->DayStartAt(1);
}

bool VipService::IsNewDay(int64_t timestamp) {
    return HasAutoBonus(timestamp) || IsDailyAction(timestamp);
}

void VipService::ProcessNewDay(int64_t timestamp) {
    // The two steps have separate stamps, so one can be due without the other and each is tested
    // again. The timestamp decides only whether a step runs; the steps read the command time
    // themselves. An exception in the bonus step keeps the daily actions from running.
    if (HasAutoBonus(timestamp)) {
        ConsumeAutoBonus();
    }
    if (IsDailyAction(timestamp)) {
        PerformDailyActions();
    }
}

void VipService::MarkSubscriptionVisited(const std::string& subscriptionKey) {
    // The mark lasts until AddSubscriptionDuration finds the subscription lapsed and clears it.
    saveData_->SetSubscriptionVisit(subscriptionKey, true);
}

bool VipService::IsSubscriptionVisited() const {
    return saveData_->IsSubscriptionVisited(std::string(Vip)) ||
           saveData_->IsSubscriptionVisited(std::string(VipDemo));
}

const std::vector<Model::Configs::RewardCurrencyConfig*>* VipService::RewardsOf(std::string_view key,
                                                                                bool active) const {
    // Trial and unknown keys leave before the config is read, so a missing row is an error for the
    // paid keys alone.
    if (key != Vip && key != Daruv) {
        return nullptr;
    }
    const Model::Configs::SubscriptionsConfig* config = configManager_->Subscriptions();
    if (config == nullptr) {
        throw Ember::GameDesignException("The subscriptions row is missing");
    }
    if (key == Vip) {
        // Points into the config row; the caller must not keep it beyond the row's life.
        return active ? &config->ActiveVIPRewardsList() : &config->PassiveVIPRewardsList();
    }
    return active ? &config->ActiveDaruvRewardsList() : &config->PassiveDaruvRewardsList();
}

}  // namespace Meta::Managers
