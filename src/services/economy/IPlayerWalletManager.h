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
    // True when requiredCount is below 1 or at most what Get gives.
    virtual bool Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) {
        (void)currency;
        (void)requiredCount;
        throw Ember::NotImplementedException("IPlayerWalletManager.Has");
    }
    // The amount of the currency held now.
    virtual int32_t Get(const Model::Configs::CurrencyConfig& currency) {
        (void)currency;
        throw Ember::NotImplementedException("IPlayerWalletManager.Get");
    }
    // Adds count of the currency (negative takes away); info is the reason, null for none at all.
    virtual void Add(const Model::Configs::CurrencyConfig& currency, int32_t count,
                     const Economy::CurrencyChangeInfo* info) = 0;
    // Takes count away when the player has it; false, and nothing changed, when not.
    virtual bool Spend(const Model::Configs::CurrencyConfig& currency, int32_t count,
                       const Economy::CurrencyChangeInfo* info) {
        (void)currency;
        (void)count;
        (void)info;
        throw Ember::NotImplementedException("IPlayerWalletManager.Spend");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPlayerWalletManager, "Meta.Managers.IPlayerWalletManager")
