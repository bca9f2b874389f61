#pragma once
// The campaign chests as the wallet calls them. Their behaviour comes with the campaign chest
// feature; until then a currency change is of no concern to them.

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

class CampaignChestManager : public virtual Core::ServiceLocation::IService {
public:
    // After every wallet change, with the real balance at the command time.
    virtual void OnCurrencyChanged(const Model::Configs::CurrencyConfig& currency, int32_t count, int32_t balance) {
        (void)currency;
        (void)count;
        (void)balance;
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CampaignChestManager, "Meta.Managers.CampaignChestManager")
