/*
 * Stores no amounts, just one instant per currency, and derives the amount from the time elapsed
 * since then. Adding units therefore moves the instant back and spending moves it forward, by one
 * interval per unit. Get does the derivation and the other methods build on it, so a change to its
 * rounding reaches all of them. InitializeSystem needs the services that Initialize resolves.
 */
#include "meta/economy/PlayerWalletTimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/PlayerWalletTimeSaveData.h"

namespace Meta::Managers {

using Model::Configs::CurrencyConfig;
using SaveData::Wallet::Time::PlayerWalletTimeSaveData;

namespace {

// interval x count as a 32-bit product (wrapping, never signed overflow), widened.
int64_t Product32(int32_t a, int32_t b) {
    // For example, 86400 x 30000 is 2592000000, which does not fit and comes out as -1702967296.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// A float outside the int range saturates instead of being undefined.
int32_t SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // The largest int32 has no exact float, so the test is against 2^31 itself with >=. The lower
    // bound is exact and still converts, hence the plain < below.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

void PlayerWalletTimeManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<PlayerWalletTimeSaveData>();
}

void PlayerWalletTimeManager::InitializeSystem() {
    const int64_t now = commandTime_->Timestamp();
    for (auto&& entry : *configManager_->CurrencyTable()) {
        const CurrencyConfig& currency = *entry.second;
        // Existing instants are left alone, so running this again keeps progress, and a currency
        // newly added to the table gets its start here.
        if (currency.GenerationIntervalInSeconds() > 0 && !saveData_->Contains(currency.Key())) {
            saveData_->SetGenerationTs(currency.Key(), now);
        }
    }
}

int32_t PlayerWalletTimeManager::Get(const CurrencyConfig& currency, int64_t timestamp) const {
    const int32_t interval = currency.GenerationIntervalInSeconds();
    // Keeps the division below from dividing by zero.
    if (interval == 0) return 0;
    const int64_t from = std::max<int64_t>(0, saveData_->GetGenerationTs(currency.Key()));
    // Single precision on purpose: the replay must round as the client does.
    const float units = std::floor(static_cast<float>(timestamp - from) / static_cast<float>(interval));
    // With interval 60, limit 10 and instant 1000, timestamp 1150 gives 2.5, so 2 units; timestamp
    // 2000 gives 16, cut to 10.
    return std::min(SaturatingInt(units), currency.GenerationLimit());
}

bool PlayerWalletTimeManager::Has(const CurrencyConfig& currency, int32_t requiredCount, int64_t timestamp) const {
    return requiredCount < 1 || Get(currency, timestamp) >= requiredCount;
}

int32_t PlayerWalletTimeManager::Add(const CurrencyConfig& currency, int32_t count, int64_t timestamp) {
    const int32_t interval = currency.GenerationIntervalInSeconds();
    const int32_t limit = currency.GenerationLimit();
    const int64_t from = std::max<int64_t>(0, saveData_->GetGenerationTs(currency.Key()));
    const int64_t room = static_cast<int64_t>(limit) - Get(currency, timestamp);
    // Already full: the instant stays as it is and the whole count goes back to the caller.
    if (room <= 0) return count;
    if (room < count) {
        // Places the instant exactly one full load before timestamp. With interval 60, limit 10
        // and 2 units at 1150, adding 9 sets it to 550 and returns 1; progress towards the next
        // unit is dropped.
        saveData_->SetGenerationTs(currency.Key(), timestamp - Product32(limit, interval));
        return static_cast<int32_t>(count - room);
    }
    // Shifting the old instant keeps the partial unit: from 1000, adding 3 gives 820, which at
    // 1150 reads as 5.5 intervals instead of 2.5.
    saveData_->SetGenerationTs(currency.Key(), from - Product32(count, interval));
    return 0;
}

bool PlayerWalletTimeManager::Spend(const CurrencyConfig& currency, int32_t count, int64_t timestamp) {
    const int32_t have = Get(currency, timestamp);
    if (count < 0 || count > have) return false;
    const int32_t interval = currency.GenerationIntervalInSeconds();
    // With interval 60 and limit 10, spending 4 at 5000 sets the instant to 4640: 6 units remain
    // and the next takes a full 60 seconds. Below the limit, the other branch keeps the seconds
    // already run towards the next unit.
    if (have == currency.GenerationLimit()) {
        // Spending from a full part restarts the clock: the time spent at the cap is lost.
        saveData_->SetGenerationTs(currency.Key(), timestamp - Product32(interval, have - count));
    } else {
        saveData_->SetGenerationTs(currency.Key(),
                                   saveData_->GetGenerationTs(currency.Key()) + Product32(count, interval));
    }
    return true;
}

int64_t PlayerWalletTimeManager::Remaining(const CurrencyConfig& currency, int64_t timestamp) const {
    const int32_t interval = currency.GenerationIntervalInSeconds();
    const int64_t from = std::max<int64_t>(0, saveData_->GetGenerationTs(currency.Key()));
    // This is the instant at which the next unit completes, less timestamp: with instant 1000,
    // interval 60 and 2 units at 1150, 1000 + 60 + 120 - 1150 leaves 30 seconds.
    return from + interval + Product32(Get(currency, timestamp), interval) - timestamp;
}

}  // namespace Meta::Managers
