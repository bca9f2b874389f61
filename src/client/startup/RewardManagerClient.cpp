/*
 * Wraps the real reward manager and keeps its own list of delayed rewards, so that the client can
 * show them arriving in pieces or all at once. The add calls go to the inner manager first and are
 * then recorded here under their placement token. Completing a reward counts its remaining amount
 * down, tells the wallet's display about currency, and drops the finished entry from the list.
 * Initialize must run before the other calls, as it sets the inner manager and the locator.
 */
#include "client/startup/RewardManagerClient.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Startup {

using Meta::Managers::SaveData::Reward::RewardManagerSaveDataBattlepassPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

RewardManagerClient::RewardManagerClient() = default;
RewardManagerClient::~RewardManagerClient() = default;

void RewardManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    // Asks for the unwrapped instance, because this class is itself the wrapper and needs the
    // manager beneath it.
    inner_ = serviceLocator.GetInstanceUnwrapped<Meta::Managers::IRewardManager>();
    if (inner_ == nullptr) throw Ember::InvalidOperationException("RewardManagerClient wraps no reward manager");
}

void RewardManagerClient::InitializeSystem() {
    // The inner manager need not support this second phase; if it doesn't, the call does nothing.
    if (auto inner = std::dynamic_pointer_cast<Meta::Core::ServiceLocation::IServiceLocationInitialize>(inner_)) {
        inner->InitializeSystem();
    }
}

void RewardManagerClient::AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                                             Meta::Core::PlacementTokenPtr token,
                                             const Meta::Economy::CurrencyChangeInfo& info) {
    // The token is copied here and moved only into the record below, so the order matters. Amounts
    // below 1 still reach the inner manager but leave no entry.
    inner_->AddCurrencyDelayed(currency, amount, token, info);
    if (amount < 1) return;
    delayedRewards_.push_back(
        std::make_shared<RewardManagerSaveDataCurrency>(&currency, currency.Key(), amount, std::move(token), info));
}

void RewardManagerClient::AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                                     Meta::Core::PlacementTokenPtr token) {
    inner_->AddBattlePassPointsDelayed(battlepassType, points, token);
    if (points < 1) return;
    delayedRewards_.push_back(std::make_shared<RewardManagerSaveDataBattlepassPoints>(points, std::move(token)));
}

void RewardManagerClient::GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                                            std::vector<std::shared_ptr<DelayedReward>>& result) {
    // The caller's vector is overwritten, not appended to. The entries stay pending and are shared
    // with the caller.
    result.clear();
    for (const auto& reward : delayedRewards_) {
        if (reward->GetPlacement() == token) result.push_back(reward);
    }
}

bool RewardManagerClient::IsPending(const DelayedReward& reward) const {
    // Compares addresses, not contents, so two rewards of the same currency and amount remain
    // separate.
    return std::any_of(delayedRewards_.begin(), delayedRewards_.end(),
                       [&reward](const auto& held) { return held.get() == &reward; });
}

void RewardManagerClient::Forget(const DelayedReward& reward) {
    std::erase_if(delayedRewards_, [&reward](const auto& held) { return held.get() == &reward; });
}

void RewardManagerClient::Deliver(DelayedReward& reward, int32_t amount) {
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        // Never hands out more than is left: with 10 pending, pieces of 4, 4 and 4 deliver 4, 4
        // and 2.
        const int32_t piece = std::min(amount, currency->ChangeCount);
        if (piece <= 0) return;
        // A record may carry just the currency's key; its config is then looked up once and kept.
        if (currency->CurrencyConfig == nullptr) {
            currency->CurrencyConfig =
                locator_->GetInstance<Model::Configs::IConfigManager>()->CurrencyTable()->Item(currency->CurrencyKey);
        }
        currency->ChangeCount -= piece;
        if (currency->CurrencyChangeInfo) {
            // Set before the display is notified, so the last piece already carries the completed
            // flag and the full total.
            currency->CurrencyChangeInfo->IsCompleted = currency->ChangeCount < 1;
            if (currency->ChangeCount < 1) {
                currency->CurrencyChangeInfo->TransactionTotalAmount = currency->TotalChangeCount;
            }
        }
        auto display = std::dynamic_pointer_cast<ICurrencyDisplayNotify>(
            locator_->GetInstance<Meta::Managers::IPlayerWalletManager>());
        if (display != nullptr) display->NotifyCurrencyChanged(*currency->CurrencyConfig, piece, currency->CurrencyChangeInfo);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        // Points are only counted down; no display is notified of them.
        points->ChangeCount -= std::min(amount, points->ChangeCount);
    }
}

void RewardManagerClient::CompleteEachPiece(DelayedReward& reward, int32_t amount) {
    // A reward that has already been completed is ignored, so a late or repeated piece can't
    // deliver it twice.
    if (!IsPending(reward)) return;
    Deliver(reward, amount);
    if (reward.IsCompleted()) Forget(reward);
}

void RewardManagerClient::CompleteTransaction(DelayedReward& reward) {
    if (!IsPending(reward)) return;
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        Deliver(reward, currency->ChangeCount);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        Deliver(reward, points->ChangeCount);
    }
    // Dropped whatever its kind or remaining count. This may release the last owner, so reward
    // must not be used afterwards.
    Forget(reward);
}

void RewardManagerClient::ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) {
    // Runs backwards because completing a reward erases it, which shifts only entries already
    // visited. The bound is checked again in case a notification shrank the list further, and the
    // copied pointer keeps the reward alive while it is being removed.
    for (auto i = delayedRewards_.size(); i-- > 0;) {
        if (i >= delayedRewards_.size()) continue;
        auto reward = delayedRewards_[i];
        if (reward->GetPlacement() == token) CompleteTransaction(*reward);
    }
}

Meta::Core::PlacementTokenPtr RewardManagerClient::ConversionPlacement() { return inner_->ConversionPlacement(); }

}  // namespace Client::Startup
