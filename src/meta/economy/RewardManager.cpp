/*
 * Grants currency through the wallet and points through the battle pass at the moment of the call;
 * the placement token is ignored. Initialize has to run first, since the other methods use the
 * locator, wallet and save record it sets up. InitializeSystem then works off the delayed rewards
 * still in the save record, and nothing here adds new ones.
 */
#include "meta/economy/RewardManager.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "meta/economy/DelayedRewards.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ServiceLocatorExtensions.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

void RewardManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    wallet_.emplace(serviceLocator);
    // A bare pointer into the save provider's record: this class does not own it.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Reward::RewardManagerSaveData>();
}

void RewardManager::InitializeSystem() {
    auto& entries = Entries();
    // Walking from the back means that erasing index i shifts no entry that is still to be
    // visited.
    for (auto i = static_cast<int64_t>(entries.size()) - 1; i >= 0; --i) {
        // Held by value: completing may not leave the list as it was.
        const std::shared_ptr<DelayedReward> entry = entries[static_cast<size_t>(i)];
        // Completed before it is erased, so an entry whose completion throws stays in the saved
        // list.
        DelayedRewards::CompleteTransaction(*entry, *locator_);
        entries.erase(entries.begin() + i);
    }
}

void RewardManager::AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                                       Core::PlacementTokenPtr token, const Economy::CurrencyChangeInfo& info) {
    (void)token;
    // Looked up when currency is granted rather than in Initialize, so a missing wallet shows up
    // only here.
    auto wallet = wallet_->Instance();
    if (wallet == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " +
                                               Ember::TypeName<IPlayerWalletManager>() + ".");
    }
    wallet->Add(currency, amount, &info);
}

void RewardManager::AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                               Core::PlacementTokenPtr token) {
    (void)token;
    Core::ServiceLocation::ServiceLocatorExtensions::GetBattlePass(*locator_, battlepassType)->AddExperience(points);
}

std::vector<std::shared_ptr<IRewardManager::DelayedReward>>& RewardManager::Entries() { return saveData_->Entries; }

}  // namespace Meta::Managers
