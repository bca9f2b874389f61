#pragma once
// Delivering the pieces of a delayed grant: the entries are plain saved data, the delivery
// reaches the wallet, the passes and the bus through the locator.

#include <cstdint>

#include "records/economy/RewardManagerSaveData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers::DelayedRewards {

// Delivers up to amount of the entry; nothing for an amount of 0 or below (arena entries:
// ArgumentException for an amount whose sign differs from what is left).
void CompleteEachPiece(SaveData::Reward::IDelayedReward& reward, Core::ServiceLocation::IServiceLocator& locator,
                       int32_t amount);
// Delivers all that is left.
void CompleteTransaction(SaveData::Reward::IDelayedReward& reward, Core::ServiceLocation::IServiceLocator& locator);

}  // namespace Meta::Managers::DelayedRewards
