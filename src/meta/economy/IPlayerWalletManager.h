#pragma once
// The player's wallet as the rule commands call it; the host registers the implementation.

#include <cstdint>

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
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPlayerWalletManager, "Meta.Managers.IPlayerWalletManager")
