#pragma once
// The client's reward manager: it decorates the meta manager, which credits every grant at
// once, and keeps a display entry per grant under its placement, so the currency display can
// reveal the grant piece by piece. The piece and transaction operations never call the meta
// manager. Display entries are not saved: the grants behind them were made already.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IClientRewardDisplay.h"
#include "services/IServiceLocator.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {
class IPlayerWalletManager;
}

namespace Client::Managers {

class RewardManagerClient final : public Meta::Managers::IRewardManager,
                                  public Meta::Core::ServiceLocation::IServiceLocation,
                                  public Meta::Core::ServiceLocation::IServiceLocationInitialize,
                                  public IDelayedRewardList {
public:
    // Both bases name the same record kind.
    using DelayedReward = Meta::Managers::SaveData::Reward::IDelayedReward;

    RewardManagerClient();
    ~RewardManagerClient() override;

    // Takes the undecorated manager.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The player-state start reaches the reward manager through its interface, so this one:
    // the undecorated manager's second phase runs.
    void InitializeSystem() override;

    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                            Meta::Core::PlacementTokenPtr token, const Meta::Economy::CurrencyChangeInfo& info) override;
    void AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                    Meta::Core::PlacementTokenPtr token) override;
    void AddArenaRatingPointsDelayed(int32_t count, Meta::Core::PlacementTokenPtr token) override;
    void GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                           std::vector<std::shared_ptr<DelayedReward>>& result) override;
    void CompleteEachPiece(DelayedReward& reward, int32_t amount) override;
    void CompleteTransaction(DelayedReward& reward) override;
    void ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) override;
    Meta::Core::PlacementTokenPtr ConversionPlacement() override { return conversionPlacement_; }

    const std::vector<std::shared_ptr<DelayedReward>>& DelayedRewards() const override { return delayedRewards_; }

private:
    void Deliver(DelayedReward& reward, int32_t amount);
    void Forget(const DelayedReward& reward);
    bool IsPending(const DelayedReward& reward) const;
    // Resolved at each use: the wallet resolves this manager when it starts, and holds it.
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> Wallet() const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::IRewardManager> inner_;
    std::vector<std::shared_ptr<DelayedReward>> delayedRewards_;
    Meta::Core::PlacementTokenPtr conversionPlacement_;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::RewardManagerClient, "Client.Managers.RewardManagerClient")
