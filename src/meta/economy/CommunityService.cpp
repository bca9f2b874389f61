/*
 * Pays the visit reward through the reward manager's delayed queue, with the content's unlock as
 * the sign that it is still due. ApplyVisitReward takes the content, the currency and the amount
 * from the community constants on each call, queues the currency under this service's own
 * placement token and then revokes the unlock.
 */
#include "meta/economy/CommunityService.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

void CommunityService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
}

void CommunityService::ApplyVisitReward() {
    const Model::Configs::CommunityConstantsConfig* constants = configManager_->CommunityConstants();
    if (constants == nullptr)
        throw Ember::GameDesignException("The community constants are missing");
    const Model::Configs::ContentConfig* content = constants->ContentLobbyCommunityButtonIdRef();
    if (content == nullptr) {
        throw Ember::GameDesignException(
            "The community constants name no content for the lobby's community button");
    }
    // Tested before the currency is looked up, so constants without a reward currency fail only
    // once the content is unlocked.
    if (!contentManager_->IsUnlocked(*content))
        return;
    const Model::Configs::CurrencyConfig* currency = constants->RewardCurrencyIdRef();
    if (currency == nullptr)
        throw Ember::GameDesignException("The community constants name no reward currency");
    // Queued before the unlock is revoked: if this throws, the content stays unlocked and a later
    // visit can still be paid.
    rewardManager_->AddCurrencyDelayed(*currency, constants->RewardAmount(), placement_,
                                       Economy::CurrencyChangeInfo::NotRequired());
    // Without this the next visit would find the content unlocked and queue the reward again.
    contentManager_->RevokeUnlock(content->Key());
}

}  // namespace Meta::Managers
