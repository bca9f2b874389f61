#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {

// The configured caps of the currencies.
class ICurrencyLimits : public virtual Core::ServiceLocation::IService {
public:
    // The part of amount that fits under the currency's limit with held already owned; all of
    // amount when the currency has no limit.
    virtual int32_t ClampByLimit(const Model::Configs::CurrencyConfig& currency, int32_t amount, int32_t held) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICurrencyLimits, "Meta.Managers.ICurrencyLimits")
