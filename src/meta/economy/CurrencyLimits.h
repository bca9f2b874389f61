#pragma once

#include <cstdint>
#include <map>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"
#include "services/economy/ICurrencyLimits.h"

namespace Meta::Managers {

// The configured limits of the currencies, one row per currency.
class CurrencyLimits : public ICurrencyLimits, public Core::ServiceLocation::IServiceLocation {
public:
    // Builds the map; a second row for one currency fails with ArgumentException.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Never below 0: a balance already above the limit grants nothing rather than taking away.
    int32_t ClampByLimit(const Model::Configs::CurrencyConfig& currency, int32_t add, int32_t total) override;

private:
    std::map<const Model::Configs::CurrencyConfig*, int32_t> limits_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CurrencyLimits, "Meta.Managers.CurrencyLimits")
