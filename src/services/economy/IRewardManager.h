#pragma once
// What the reward rows grant through: wallet and pass experience, applied at once on the meta
// side and held back on the client until the view applies them by their token.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

class IRewardManager : public virtual Core::ServiceLocation::IService {
public:
    virtual void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                                    Core::PlacementTokenPtr token,
                                    const Economy::CurrencyChangeInfo& info) = 0;
    virtual void AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                            Core::PlacementTokenPtr token) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IRewardManager, "Meta.Managers.IRewardManager")
