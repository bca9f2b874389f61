#pragma once
// What the reward rows grant through: wallet and pass experience, applied at once on the meta
// side and held back on the client until the view applies them by their token.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/RewardManagerSaveData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

class IRewardManager : public virtual Core::ServiceLocation::IService {
public:
    using DelayedReward = SaveData::Reward::IDelayedReward;

    virtual void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                                    Core::PlacementTokenPtr token,
                                    const Economy::CurrencyChangeInfo& info) = 0;
    virtual void AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                            Core::PlacementTokenPtr token) = 0;
    // The display operations: the client reveals held-back grants through them; the meta
    // rules have applied every grant already, so there they do nothing.
    virtual void AddArenaRatingPointsDelayed(int32_t count, Core::PlacementTokenPtr token) {
        (void)count;
        (void)token;
    }
    virtual void GetDelayedRewards(const Core::PlacementTokenPtr& token,
                                   std::vector<std::shared_ptr<DelayedReward>>& result) {
        (void)token;
        (void)result;
    }
    virtual void CompleteEachPiece(DelayedReward& reward, int32_t amount) {
        (void)reward;
        (void)amount;
    }
    virtual void CompleteTransaction(DelayedReward& reward) { (void)reward; }
    virtual void ApplyByPlacement(const Core::PlacementTokenPtr& token) { (void)token; }
    // The token the wallet passes with conversion grants.
    virtual Core::PlacementTokenPtr ConversionPlacement() {
        throw Ember::NotImplementedException("IRewardManager.ConversionPlacement");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IRewardManager, "Meta.Managers.IRewardManager")
