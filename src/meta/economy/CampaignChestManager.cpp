/*
 * Runs the timed campaign chests, whose stock is held as wallet currencies. A currency gain starts
 * a chest's timer through OnCurrencyChanged; OpenBox charges for the time left, spends the chest
 * currency and grants the reward, and that spend leads back to OnCurrencyChanged, which counts the
 * opening and starts the next timer. Opening times, opened counts and ad skips live in the save
 * data, while activeChests_ only lists chests whose availability event is still to come.
 * Initialize must run before anything else.
 */
#include "meta/economy/CampaignChestManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignChestSequenceConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

using Model::Configs::CampaignChestConfig;
using Model::Configs::CampaignChestSequenceConfig;
using Model::Configs::CurrencyConfig;
using Model::Configs::CurrencyPrice;

namespace {

// Throws both when the holder is still empty, as before Initialize, and when the locator returns
// no service, so callers can use the result without a null check.
template <class T>
std::shared_ptr<T> Resolve(const std::optional<Core::ServiceLocation::LazyService<T>>& lazy) {
    std::shared_ptr<T> service = lazy ? lazy->Instance() : nullptr;
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

constexpr int64_t kSecondsPerHour = 3600;

}  // namespace

void CampaignChestManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Boxes::CampaignChestsSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // A service missing behind these four holders is reported by Resolve when it is needed, not
    // here.
    gacha_.emplace(serviceLocator);
    analytics_.emplace(serviceLocator);
    wallet_.emplace(serviceLocator);
    openChestCriteria_.emplace(serviceLocator);

    activeChests_.clear();
    activeChests_.reserve(ActiveChestInitialCapacity);
    const int64_t now = commandTime_->Timestamp();
    for (const CampaignChestConfig* chest : {TroopsChest(), HeroChest()}) {
        if (chest == nullptr)
            continue;
        const std::optional<int64_t> openTime = GetOpenBoxTime(*chest);
        // A time already past is left out, so ActivateAvailableChests does not announce that chest
        // again after a reload. A time equal to now still goes in.
        if (openTime && *openTime >= now)
            AddActive(chest);
    }
}

const CampaignChestConfig* CampaignChestManager::TroopsChest() const {
    const Model::Configs::AliasConfig* alias = configManager_->Alias();
    return alias != nullptr ? alias->ChestTroopsIdRef() : nullptr;
}

const CampaignChestConfig* CampaignChestManager::HeroChest() const {
    const Model::Configs::AliasConfig* alias = configManager_->Alias();
    return alias != nullptr ? alias->ChestHeroIdRef() : nullptr;
}

int32_t CampaignChestManager::AdsTimesLeft() const {
    return saveData_->AdsTimesLeft;
}

void CampaignChestManager::SetAdsTimesLeft(int32_t value) {
    saveData_->AdsTimesLeft = value;
}

int64_t CampaignChestManager::AdsResetTime() const {
    return saveData_->AdsResetTime;
}

// No value means that no timer is stored for the chest, which differs from a stored time in the
// past: that one means ready to open.
std::optional<int64_t> CampaignChestManager::GetOpenBoxTime(const CampaignChestConfig& chest) const {
    int64_t time = 0;
    if (saveData_->BoxesOpenTimes.TryGetValue(chest.Key(), time))
        return time;
    return std::nullopt;
}

// The chest is ready from the very second of its open time. Without a stored time it is not ready
// at any timestamp.
bool CampaignChestManager::IsAvailableForOpening(const CampaignChestConfig& chest, int64_t timestamp) const {
    const std::optional<int64_t> openTime = GetOpenBoxTime(chest);
    return openTime && timestamp >= *openTime;
}

// Looks only at chests still waiting for their event, so a chest that ActivateAvailableChests has
// dropped no longer counts here, though GetAvailableForOpeningCount still includes it.
bool CampaignChestManager::HasAvailableForOpening(int64_t timestamp) const {
    return std::any_of(activeChests_.begin(), activeChests_.end(), [&](const CampaignChestConfig* chest) {
        return IsAvailableForOpening(*chest, timestamp);
    });
}

// Counts table entries that are ready, not chests in the wallet: three held of one kind add 1.
int32_t CampaignChestManager::GetAvailableForOpeningCount(int64_t timestamp) const {
    int32_t count = 0;
    const auto* chests = configManager_->CampaignChestTable();
    if (chests == nullptr)
        return 0;
    for (auto&& entry : *chests) {
        if (IsAvailableForOpening(*entry.second, timestamp))
            ++count;
    }
    return count;
}

int32_t CampaignChestManager::GetNumOpenedBoxes(const CampaignChestConfig& chest) const {
    int32_t count = 0;
    return saveData_->OpenedBoxes.TryGetValue(chest.Key(), count) ? count : 0;
}

// Picks the row with the highest OpenNumber not above openedCount. With rows at 0, 5 and 10, a
// count of 7 gives row 5. A chest whose lowest row lies above the count throws, so each chest
// needs a row that covers 0.
const CampaignChestSequenceConfig& CampaignChestManager::GetCampaignChestConfigForNumber(
    const CampaignChestConfig& chest, int32_t openedCount) const {
    const CampaignChestSequenceConfig* found = nullptr;
    if (const auto* rows = configManager_->CampaignChestSequenceTable()) {
        for (auto&& entry : *rows) {
            const CampaignChestSequenceConfig* row = entry.second;
            if (row->CampaignChestId() != chest.Key() || row->OpenNumber() > openedCount)
                continue;
            // The last of the highest OpenNumber, as after a stable sort.
            if (found == nullptr || row->OpenNumber() >= found->OpenNumber())
                found = row;
        }
    }
    if (found == nullptr) {
        throw Ember::GameDesignException(Ember::Format(
            "Campaign chest {0} has no sequence row for {1} opened chests", chest.Key(), openedCount));
    }
    return *found;
}

const CampaignChestSequenceConfig& CampaignChestManager::GetCampaignChestConfig(
    const CampaignChestConfig& chest) const {
    return GetCampaignChestConfigForNumber(chest, GetNumOpenedBoxes(chest));
}

// Charges for each started chunk of the remaining time. With 3601 seconds left, chunks of 600 and
// an amount of 2, the quotient of about 6.002 rounds up to 7 and the price is 14. A chest with no
// timer or a finished one costs 0, and this is decided before TimeChunkSec is checked.
int32_t CampaignChestManager::GetOpenPriceCount(const CampaignChestSequenceConfig& row,
                                                int64_t timestamp) const {
    const CampaignChestConfig* chest = row.CampaignChestIdRef();
    if (chest == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Campaign chest sequence row {0} names no campaign chest", row.Key()));
    }
    const std::optional<int64_t> openTime = GetOpenBoxTime(*chest);
    if (!openTime || *openTime <= timestamp)
        return 0;
    if (row.TimeChunkSec() <= 0) {
        throw Ember::GameDesignException(
            Ember::Format("Campaign chest sequence row {0} has no positive TimeChunkSec", row.Key()));
    }
    // Single precision, as the device and the server both compute it.
    const float chunks =
        std::ceil(static_cast<float>(*openTime - timestamp) / static_cast<float>(row.TimeChunkSec()));
    // The product is formed in double because it can exceed the int32 range, and it is clamped
    // before the cast because casting an out-of-range value is undefined. A negative amount ends
    // as 0.
    const double price = static_cast<double>(row.CurrencyAmount()) * static_cast<double>(chunks);
    return static_cast<int32_t>(std::clamp(price, 0.0, static_cast<double>(INT32_MAX)));
}

// The currency may be null in the result; OpenBox objects to that only when the amount is above 0,
// since a free opening needs no currency.
CurrencyPrice CampaignChestManager::GetOpenPrice(const CampaignChestConfig& chest, int64_t timestamp) const {
    const CampaignChestSequenceConfig& row = GetCampaignChestConfig(chest);
    return CurrencyPrice{row.CurrencyIdRef(), std::max(0, GetOpenPriceCount(row, timestamp))};
}

// Null tells OnCurrencyChanged that the currency belongs to no chest. If two chests shared a
// currency, the first in table order would win.
const CampaignChestConfig* CampaignChestManager::CurrencyToBox(const CurrencyConfig& currency) const {
    const auto* chests = configManager_->CampaignChestTable();
    if (chests == nullptr)
        return nullptr;
    for (auto&& entry : *chests) {
        if (entry.second->CurrencyInWalletId() == currency.Key())
            return entry.second;
    }
    return nullptr;
}

// Keeps counts and timers in step with the wallet. A spend is counted as an opening and clears the
// timer; if any chests remain, the block below starts the next one. Only one timer runs per chest
// kind, so with two chests held the second starts its wait when the first is opened.
void CampaignChestManager::OnCurrencyChanged(const CurrencyConfig& currency, int32_t change, int32_t total) {
    if (change == 0)
        return;
    const CampaignChestConfig* chest = CurrencyToBox(currency);
    if (chest == nullptr)
        return;
    const std::string& key = chest->Key();
    if (change < 0) {
        int32_t opened = 0;
        saveData_->OpenedBoxes.TryGetValue(key, opened);
        // The count must rise before the new timer is set, because GetCampaignChestConfig reads it
        // to choose the row that gives OpenDuration.
        saveData_->OpenedBoxes.SetItem(key, opened + 1);
        saveData_->BoxesOpenTimes.Remove(key);
    }
    if (total <= 0)
        return;
    // A gain while a timer is stored leaves that timer alone; otherwise each new chest would
    // restart the wait.
    if (!saveData_->BoxesOpenTimes.ContainsKey(key)) {
        const int64_t now = commandTime_->Timestamp();
        const int64_t openTime = now + GetCampaignChestConfig(*chest).OpenDuration();
        saveData_->BoxesOpenTimes.SetItem(key, openTime);
        if (openTime >= now)
            AddActive(chest);
    }
    publisher_->Publish(EventNewCampaignChest(chest));
}

// Does its config and grant checks before the first spend, so a failure there leaves wallet and
// save data untouched. The order of the lookups and the two spends matters, because spending the
// chest currency changes the count and the timer they read.
void CampaignChestManager::OpenBox(const std::string& chestKey) {
    const CampaignChestConfig& chest = ChestByKey(chestKey);
    const int64_t now = commandTime_->Timestamp();
    const std::shared_ptr<IPlayerWalletManager> wallet = Resolve(wallet_);
    const CurrencyConfig* chestCurrency = chest.CurrencyInWalletIdRef();
    if (chestCurrency == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Campaign chest {0} names no wallet currency", chest.Key()));
    }
    // Nothing to open: stop before anything is paid.
    if (!wallet->Has(*chestCurrency, ChestSpendAmountForOpen))
        return;

    // Fetched before the chest currency is spent: the opened count rises with that spend, and a
    // later lookup could return the row of the next opening.
    const CampaignChestSequenceConfig& row = GetCampaignChestConfig(chest);
    const Model::Configs::RewardChestConfig* rewardChest = row.RewardChestIdRef();
    if (rewardChest == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Campaign chest sequence row {0} names no reward chest", row.Key()));
    }
    const std::shared_ptr<GachaRewardManager> gacha = Resolve(gacha_);
    // A reward chest that cannot grant is refused before the price is paid.
    gacha->CheckChestGrant(*rewardChest, 1);

    // Has to be worked out while the old timer is still stored. After the chest spend the timer is
    // gone or belongs to the next chest.
    const CurrencyPrice price = GetOpenPrice(chest, now);
    if (price.Amount > 0) {
        if (price.Currency == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Campaign chest sequence row {0} names no price currency", row.Key()));
        }
        const Economy::CurrencyChangeInfo info(std::string("open_campaign_chest"), chestKey);
        if (!wallet->Spend(*price.Currency, price.Amount, &info)) {
            throw Ember::GameLogicMetaException(Ember::Format("Not enough currency, type: {0}, amount: {1}",
                                                              price.Currency->Key(), price.Amount));
        }
    }

    // The wallet's notification counts the opening and starts the next timer.
    if (!wallet->Spend(*chestCurrency, ChestSpendAmountForOpen, &Economy::CurrencyChangeInfo::NotRequired()))
        return;

    // The row was matched on this chest's key, so its CampaignChestId is set and the empty
    // fallback is not used.
    Resolve(analytics_)
        ->AddPayloadField(IAnalyticsManager::OwnerOf(*rewardChest), PayloadProperty::source,
                          std::string("campaign_") + row.CampaignChestId().value_or(std::string()));
    const CurrencyConfig* troopsChestCurrency = currencyAlias_->TroopsChest();
    // Compares config addresses, not keys. A chest currency other than the troops alias, or a
    // missing alias, is recorded as the hero source.
    const auto source = chestCurrency == troopsChestCurrency
                            ? Progression::TroopsAcquireSource::CampaignChestTroops
                            : Progression::TroopsAcquireSource::CampaignChestHero;
    gacha->AddChest(*rewardChest, 1, source);

    const EventCampaignChestOpen opened(&chest, 1);
    // Criteria are processed first, so bus subscribers receive the event after that progress has
    // been handled.
    Resolve(openChestCriteria_)->ProcessEvent(opened);
    publisher_->Publish(opened);
}

// Announces each chest that has become ready once, then drops it from the list. Walking backwards
// lets the erase shift only elements already visited, and a chest that a subscriber causes to be
// appended does not move index i. A chest without a stored time stays listed until a later timer
// runs out.
void CampaignChestManager::ActivateAvailableChests() {
    const int64_t now = commandTime_->Timestamp();
    for (size_t i = activeChests_.size(); i-- > 0;) {
        const CampaignChestConfig* chest = activeChests_[i];
        if (!IsAvailableForOpening(*chest, now))
            continue;
        publisher_->Publish(EventChestBecameAvailable(chest));
        activeChests_.erase(activeChests_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Moves only the stored time and does nothing when there is no timer. The chest stays in
// activeChests_, so its event follows from the next ActivateAvailableChests call if the new time
// has been reached.
void CampaignChestManager::SkipTime(const CampaignChestConfig& chest) {
    int64_t openTime = 0;
    if (!saveData_->BoxesOpenTimes.TryGetValue(chest.Key(), openTime))
        return;
    // kSecondsPerHour is 64-bit, so the product is computed in 64 bits too; a skip of 2 hours
    // would subtract 7200 seconds.
    saveData_->BoxesOpenTimes.SetItem(chest.Key(), openTime - HoursSkipByAds * kSecondsPerHour);
}

void CampaignChestManager::SkipTimeByAds(const std::string& chestKey) {
    const CampaignChestConfig& chest = ChestByKey(chestKey);
    // The client offers the ad only while skips are left; a replay must hold to the same limit.
    if (saveData_->AdsTimesLeft <= 0)
        throw Ember::GameLogicMetaException("No ad skips left");
    // Reached only after the limit check, so a refused skip changes neither the timer nor the
    // counter.
    SkipTime(chest);
    saveData_->AdsTimesLeft = std::max(0, saveData_->AdsTimesLeft - 1);
}

// Sets the skips to MaxTimes instead of adding to them, so unused ones do not carry over. The
// saved reset time is the one IsNewDay compares with, which keeps the refill from repeating until
// it has passed.
void CampaignChestManager::RegenerateAds() {
    saveData_->AdsTimesLeft = MaxTimes;
    saveData_->AdsResetTime = commandTime_->DayStartAt(1);
    publisher_->Publish(EventChestAdsRegenerated());
}

// The comparison is strict: with a reset time of 1000, timestamp 1000 is still the old day and
// 1001 is a new one.
bool CampaignChestManager::IsNewDay(int64_t timestamp) {
    return saveData_->AdsResetTime < timestamp;
}

// The timestamp is not needed because RegenerateAds takes the next reset time from commandTime_.
void CampaignChestManager::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    RegenerateAds();
}

const CampaignChestConfig& CampaignChestManager::ChestByKey(const std::string& chestKey) const {
    const auto* chests = configManager_->CampaignChestTable();
    if (chests == nullptr) {
        throw Ember::GameDesignException("The campaign chest table is missing");
    }
    return *chests->Item(chestKey);
}

// Keeps the list free of duplicates. A chest opened before its timer ran out is still listed when
// its next timer starts, and a second entry would publish its event twice.
void CampaignChestManager::AddActive(const CampaignChestConfig* chest) {
    if (std::find(activeChests_.begin(), activeChests_.end(), chest) == activeChests_.end()) {
        activeChests_.push_back(chest);
    }
}

}  // namespace Meta::Managers
