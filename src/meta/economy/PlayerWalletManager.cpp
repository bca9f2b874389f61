/*
 * Holds a balance as a saved amount plus, for currencies that regenerate, a generated amount that
 * PlayerWalletTimeManager works out from the clock. Add and Spend both end in Change, which checks
 * the conversion data, moves the two parts, caps the saved one and then reports the result on the
 * bus and to the campaign chests. Additions fill the generated part first, while spending drains
 * the saved part first. Initialize must run before anything else, since the other methods work
 * through the pointers it sets.
 */
#include "meta/economy/PlayerWalletManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/PlayerData.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Model::Configs::CurrencyConfig;

namespace {

// An interval of 0 or less makes a plain currency, whose balance is the saved amount alone.
bool Regenerates(const CurrencyConfig& currency) { return currency.GenerationIntervalInSeconds() >= 1; }

// Takes the finished sum in 64 bits, so callers must widen before adding. A balance of 5 with a
// change of -8 arrives as -3 and becomes 0.
int32_t ClampedSum(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// A null key means no conversion; an empty or unknown one is a data error, found before
// anything moves.
const CurrencyConfig* ConversionOf(const CurrencyConfig& currency) {
    // A maximum or ratio of 0 switches conversion off before the key is looked at, so a bad key on
    // such a currency is not reported.
    if (currency.MaxValue() == 0 || currency.ConversionRatio() == 0 || !currency.ConversionCurrency()) {
        return nullptr;
    }
    const CurrencyConfig* target = currency.ConversionCurrency()->empty() ? nullptr : currency.ConversionCurrencyRef();
    if (target == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Currency {0} converts into '{1}', which is no currency",
                                                       currency.Key(), *currency.ConversionCurrency()));
    }
    return target;
}

}  // namespace

void PlayerWalletManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Points into the player's save record, so writes to the wallet go straight into the save
    // data.
    wallet_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::PlayerData>().Wallet;
    timeManager_ = Detail::Require<PlayerWalletTimeManager>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    campaignChests_ = Detail::Require<CampaignChestManager>(serviceLocator);
}

bool PlayerWalletManager::Has(const CurrencyConfig& currency, int32_t requiredCount) {
    return requiredCount < 1 || Get(currency) >= requiredCount;
}

int32_t PlayerWalletManager::Get(const CurrencyConfig& currency) {
    return GetReal(currency, commandTime_->Timestamp());
}

// A currency with no saved entry reads as 0 and gets no entry from being read. The sum is made in
// 64 bits because two large int32 parts may not fit in one.
int32_t PlayerWalletManager::GetReal(const CurrencyConfig& currency, int64_t timestamp) const {
    const auto& amounts = wallet_->Dictionary();
    const int64_t saved = amounts.ContainsKey(currency.Key()) ? amounts.Item(currency.Key()) : 0;
    const int64_t generated = Regenerates(currency) ? timeManager_->Get(currency, timestamp) : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(saved + generated, INT32_MIN, INT32_MAX));
}

// Unlike Spend, this makes no balance check, and a count of 0 still goes through Change and is
// published.
void PlayerWalletManager::Add(const CurrencyConfig& currency, int32_t count, const Economy::CurrencyChangeInfo* info) {
    Change(currency, count, info);
}

bool PlayerWalletManager::Spend(const CurrencyConfig& currency, int32_t count, const Economy::CurrencyChangeInfo* info) {
    if (count == 0) return true;
    // A negative count passes, as Has accepts anything below 1, and the negation below turns it
    // into an addition.
    if (!Has(currency, count)) return false;
    // -INT32_MIN does not exist; the largest add stands in for it.
    Change(currency, count == INT32_MIN ? INT32_MAX : -count, info);
    return true;
}

void PlayerWalletManager::Change(const CurrencyConfig& currency, int32_t count, const Economy::CurrencyChangeInfo* info) {
    (void)ConversionOf(currency);
    auto& amounts = wallet_->Dictionary();
    const std::string& key = currency.Key();
    // The entry must exist before it is read on the next line.
    if (!amounts.ContainsKey(key)) amounts.SetItem(key, 0);
    int32_t saved = amounts.Item(key);
    const int64_t now = commandTime_->Timestamp();

    if (!Regenerates(currency)) {
        saved = ClampedSum(static_cast<int64_t>(saved) + count);
    } else if (count > 0) {
        // With a limit of 20 and 15 generated, adding 8 puts 5 into the generated part and the
        // returned 3 into the saved one.
        const int32_t overflow = timeManager_->Add(currency, count, now);
        saved = ClampedSum(static_cast<int64_t>(saved) + overflow);
    } else if (count < 0) {
        // With 10 saved and 5 generated, spending 12 gives a rest of -2: the saved part drops to 0
        // and 2 come off the generated part, leaving 3.
        const int64_t rest = static_cast<int64_t>(saved) + count;
        if (rest >= 0) {
            saved = static_cast<int32_t>(rest);
        } else {
            saved = 0;
            // Refused when the generated part holds less; the saved part stays 0 all the same.
            (void)timeManager_->Spend(currency, static_cast<int32_t>(std::min<int64_t>(-rest, INT32_MAX)), now);
        }
    }
    // Must be written before Cap, which reads the saved amount back from the dictionary.
    amounts.SetItem(key, saved);

    Cap(currency, info);

    // Read after Cap, so the event carries the capped total, while count stays the requested
    // change: adding 20 to 95 under a maximum of 100 reports 20 and 100. The total comes from the
    // overridable Get, whereas the campaign chests receive the real amount.
    const int32_t total = Get(currency);
    publisher_->Publish(BusEvents::EventCurrencyChanged(
        &currency, count, total, info != nullptr ? std::optional<Economy::CurrencyChangeInfo>(*info) : std::nullopt,
        true));
    campaignChests_->OnCurrencyChanged(currency, count, GetReal(currency, now));
}

void PlayerWalletManager::NotifyCurrencyChanged(const BusEvents::EventCurrencyChanged& event, int64_t timestamp) {
    if (event.CurrencyType == nullptr) return;
    campaignChests_->OnCurrencyChanged(*event.CurrencyType, event.ChangeCount, GetReal(*event.CurrencyType, timestamp));
}

void PlayerWalletManager::Cap(const CurrencyConfig& currency, const Economy::CurrencyChangeInfo* info) {
    const int32_t max = currency.MaxValue();
    // A maximum of 0 means no cap. The comparison below covers the saved part alone; generated
    // units have their own limit.
    if (max == 0) return;
    auto& amounts = wallet_->Dictionary();
    const int32_t saved = amounts.Item(currency.Key());
    if (saved <= max) return;
    if (const CurrencyConfig* target = ConversionOf(currency)) {
        // With a maximum of 100, 130 saved and a ratio of 2, the excess is 30 and the grant 60 of
        // the target currency. The item id of the causing change is passed along, but the source
        // becomes "conversion".
        const int64_t excess = static_cast<int64_t>(saved) - max;
        const int32_t grant = static_cast<int32_t>(
            std::clamp<int64_t>(excess * currency.ConversionRatio(), INT32_MIN, INT32_MAX));
        rewardManager_->AddCurrencyDelayed(
            *target, grant, rewardManager_->ConversionPlacement(),
            Economy::CurrencyChangeInfo(std::string("conversion"), info != nullptr ? info->ItemId : std::nullopt));
    }
    // Also reached without a conversion target, in which case the excess is dropped.
    amounts.SetItem(currency.Key(), max);
}

}  // namespace Meta::Managers
