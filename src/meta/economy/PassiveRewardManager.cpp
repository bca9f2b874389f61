/*
 * Accrues soft and hard currency over time and pays it out on a claim. The amount is derived on
 * demand from the saved time of the last claim, the hourly income of the current idle chest row
 * and an hour limit that depends on the VIP subscription, so no running total is stored. The
 * queries take a timestamp from the caller, while ClaimReward uses command time and is what moves
 * the saved time forward. Initialize loads the row for the player's level, and InitializeSystem
 * starts the clock of a save that has none.
 */
#include "meta/economy/PassiveRewardManager.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IdleChestConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipService.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

namespace {

// The whole idle amount in single precision, as the device and the server both compute it:
// income accrues in fractions of an hour and only whole units count, up to the cap.
int32_t IdleAmount(int64_t seconds, int32_t incomePerHour, int32_t hoursLimit) {
    // At 10 per hour, 5000 seconds earn about 13.89, which is truncated to 13; with a limit of 1
    // hour the cap of 10 applies instead. The division comes before the multiplication, and
    // changing that order could round differently.
    const float earned = static_cast<float>(seconds) / 3600.0F * static_cast<float>(incomePerHour);
    const int64_t cap = static_cast<int64_t>(hoursLimit) * incomePerHour;
    // Truncated towards zero; kept inside the int range so the conversion is defined.
    constexpr float kIntLimit = 2147483648.0F;
    // The range is tested before the cast because converting a float outside the int range is
    // undefined. The limit is 2 to the power of 31, which a float holds exactly, unlike the
    // largest int.
    const int64_t whole = earned >= kIntLimit    ? std::numeric_limits<int32_t>::max()
                          : earned <= -kIntLimit ? std::numeric_limits<int32_t>::min()
                                                 : static_cast<int64_t>(static_cast<int32_t>(earned));
    return static_cast<int32_t>(std::min(whole, cap));
}

}  // namespace

void PassiveRewardManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    playerManager_ = Detail::Require<PlayerManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    vipService_ = Detail::Require<VipService>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::PassiveRewardManagerSaveData>();
    criteriaProcessor_ =
        Detail::Require<EventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>>(
            serviceLocator);
    // Needs the config and player managers set above, so it stays at the end.
    LoadCurrentConfig();
}

void PassiveRewardManager::InitializeSystem() {
    // Zero stands for a save that has never been claimed. Without this step the time passed would
    // be counted from zero and fill the chest at once.
    if (saveData_->LastClaimedTime == 0) {
        saveData_->LastClaimedTime = commandTime_->Timestamp();
    }
}

const Model::Configs::IdleChestConfig& PassiveRewardManager::GetIdleChestConfigForLevel(int32_t level) const {
    const Model::Configs::ConfigTable<Model::Configs::IdleChestConfig>* rows =
        configManager_->IdleChestTable();
    if (rows == nullptr || rows->Count() == 0) {
        throw Ember::GameDesignException("The idle chest table has no rows");
    }
    // The rows ascend by level: a row serves from its level up to the next row's, and the
    // first also serves the levels below its own.
    const Model::Configs::IdleChestConfig* previous = nullptr;
    for (auto&& entry : *rows) {
        const Model::Configs::IdleChestConfig* row = entry.second;
        // With rows for levels 1, 5 and 10, level 7 stops at row 10 and returns row 5, and level 0
        // stops at row 5 and returns row 1.
        if (previous != nullptr && row->CampaignLevel() > level) {
            return *previous;
        }
        previous = row;
    }
    // Reached when no later row starts above the level, so the last row serves all higher levels.
    // It is not null, because an empty table has thrown above.
    return *previous;
}

void PassiveRewardManager::LoadCurrentConfig() {
    // The row is cached: CurrentIncomePerHour keeps using it after a level change until this
    // method runs again.
    currentConfig_ = &GetIdleChestConfigForLevel(playerManager_->CurrentLevel());
}

int32_t PassiveRewardManager::GetHoursLimit(int64_t timestamp) const {
    const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
    if (constants == nullptr) {
        throw Ember::GameDesignException("The constants row is missing: no IdleChestDurationHours");
    }
    // The subscription is judged at the given timestamp alone, and the limit it selects applies to
    // the whole time since the last claim.
    return vipService_->IsSubscription(timestamp) ? constants->IdleChestVipDurationHours()
                                                  : constants->IdleChestDurationHours();
}

int32_t PassiveRewardManager::GetIncomePerHour(const Model::Configs::CurrencyConfig& currency,
                                               const Model::Configs::IdleChestConfig* row) const {
    if (row == nullptr) {
        return 0;
    }
    // Currencies are compared by address, so the caller must pass the same row object that the
    // alias returns; any other currency earns 0.
    if (&currency == currencyAlias_->Soft()) {
        return row->SoftHour();
    }
    if (&currency == currencyAlias_->Hard()) {
        return row->HardHour();
    }
    return 0;
}

int32_t PassiveRewardManager::GetIncomePerHour(const Model::Configs::CurrencyConfig& currency,
                                               int32_t level) const {
    return GetIncomePerHour(currency, &GetIdleChestConfigForLevel(level));
}

int32_t PassiveRewardManager::CurrentIncomePerHour(const Model::Configs::CurrencyConfig& currency) const {
    return GetIncomePerHour(currency, currentConfig_);
}

int64_t PassiveRewardManager::GetSecondsPassedFromLastClaim(int64_t timestamp) const {
    // The saved time comes from outside: subtract without signed overflow.
    const auto passed = static_cast<int64_t>(static_cast<uint64_t>(timestamp) -
                                             static_cast<uint64_t>(saveData_->LastClaimedTime));
    const int64_t limit = static_cast<int64_t>(GetHoursLimit(timestamp)) * SecondsPerHour;
    // A timestamp before the last claim counts as no time passed. With a limit of 8 hours, a claim
    // made 10 hours ago counts as 8.
    return std::min(std::max<int64_t>(0, passed), limit);
}

int32_t PassiveRewardManager::GetAmount(const Model::Configs::CurrencyConfig& currency,
                                        int64_t timestamp) const {
    return IdleAmount(GetSecondsPassedFromLastClaim(timestamp), CurrentIncomePerHour(currency),
                      GetHoursLimit(timestamp));
}

int32_t PassiveRewardManager::GetCurrentCurrencyMax(const Model::Configs::CurrencyConfig& currency,
                                                    int64_t timestamp) const {
    return static_cast<int32_t>(static_cast<int64_t>(GetHoursLimit(timestamp)) *
                                CurrentIncomePerHour(currency));
}

float PassiveRewardManager::GetPercentsFill(const Model::Configs::CurrencyConfig& currency,
                                            int64_t timestamp) const {
    // At least 1, so a currency with no income gives 0 / 1, an empty chest, and not a division by
    // zero.
    const int32_t max = std::max(1, GetCurrentCurrencyMax(currency, timestamp));
    return static_cast<float>(GetAmount(currency, timestamp)) / static_cast<float>(max);
}

bool PassiveRewardManager::IsFull(const Model::Configs::CurrencyConfig& currency, int64_t timestamp) const {
    const int32_t max = GetCurrentCurrencyMax(currency, timestamp);
    // Without the test for a positive maximum, a currency with no income would count as full,
    // since 0 >= 0.
    return max > 0 && GetAmount(currency, timestamp) >= max;
}

bool PassiveRewardManager::IsSomeFull(int64_t timestamp) const {
    const Model::Configs::CurrencyConfig* soft = currencyAlias_->Soft();
    const Model::Configs::CurrencyConfig* hard = currencyAlias_->Hard();
    // A currency the alias does not name is passed over here, while ClaimReward throws for it.
    return (soft != nullptr && IsFull(*soft, timestamp)) || (hard != nullptr && IsFull(*hard, timestamp));
}

void PassiveRewardManager::ClaimReward() {
    const int64_t now = commandTime_->Timestamp();
    const Model::Configs::CurrencyConfig* soft = currencyAlias_->Soft();
    const Model::Configs::CurrencyConfig* hard = currencyAlias_->Hard();
    if (soft == nullptr || hard == nullptr) {
        throw Ember::GameDesignException("The alias row names no soft or no hard currency");
    }
    // Both amounts are taken at the same moment and before the saved time moves, since moving it
    // would bring them to zero.
    const int32_t softAmount = GetAmount(*soft, now);
    const int32_t hardAmount = GetAmount(*hard, now);
    // The saved time is left alone here so that fractions keep accruing: 300 seconds at 10 per
    // hour make 0.83, pay nothing yet, and still count towards the next claim.
    if (softAmount == 0 && hardAmount == 0) {
        return;
    }
    rewardManager_->AddCurrencyDelayed(*soft, softAmount, placement_,
                                       Economy::CurrencyChangeInfo(std::string("passive"), std::nullopt));
    rewardManager_->AddCurrencyDelayed(*hard, hardAmount, placement_,
                                       Economy::CurrencyChangeInfo(std::string("passive"), std::nullopt));
    // The clock restarts at the claim, so the fraction cut off from a paid amount is not carried
    // over. It is set before the criteria and the event, so listeners that ask for the amount see
    // the emptied chest.
    saveData_->LastClaimedTime = now;
    const EventPassiveReward reward(softAmount, hardAmount);
    criteriaProcessor_->ProcessEvent(reward);
    publisher_->Publish(reward);
}

}  // namespace Meta::Managers
