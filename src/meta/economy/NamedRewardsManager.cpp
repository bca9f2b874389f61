/*
 * Remembers which named rewards were granted by keeping their keys in a save section; Initialize
 * has to run before the rest, since the lookups go straight through the pointer it sets.
 */
#include "meta/economy/NamedRewardsManager.h"

#include <algorithm>

#include "config/economy/NamedRewardConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/NamedRewardsSaveData.h"

namespace Meta::Managers {

void NamedRewardsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::NamedRewardsSaveData>();
}

bool NamedRewardsManager::Contains(const Model::Configs::NamedRewardConfig& namedReward) const {
    const auto& keys = saveData_->RegisteredRewards;
    // A linear scan by key, so two config rows with equal keys count as one reward.
    return std::find(keys.begin(), keys.end(), namedReward.Key()) != keys.end();
}

void NamedRewardsManager::SetReward(const Model::Configs::NamedRewardConfig& namedReward) {
    if (!Contains(namedReward)) saveData_->RegisteredRewards.push_back(namedReward.Key());
}

}  // namespace Meta::Managers
