#pragma once
// The player's wallet as the rule commands call it; the host registers the implementation.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

class IPlayerWalletManager : public virtual Core::ServiceLocation::IService {
public:
    // Adds count of the currency; info is the reason, null for none at all.
    virtual void Add(const Model::Configs::CurrencyConfig& currency, int32_t count,
                     const Economy::CurrencyChangeInfo* info) = 0;
    // The amount of the currency held now.
    virtual int32_t Get(const Model::Configs::CurrencyConfig& currency) {
        (void)currency;
        throw Ember::NotImplementedException("IPlayerWalletManager.Get");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPlayerWalletManager, "Meta.Managers.IPlayerWalletManager")
