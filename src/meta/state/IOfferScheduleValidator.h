#pragma once

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// Accepts or refuses a server schedule entry; supplied by the host (the server checks the
// signature). A faulted or still pending task fails the command.
class IOfferScheduleValidator : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask Validate(const std::string& offerKey, int64_t expireAt,
                                                   const std::string& signature) = 0;
};

// Accepts or refuses an in-app payout before anything is granted; supplied by the host (the
// server checks its purchase records). A faulted or still pending task fails the command.
class IOfferPurchaseValidator : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask Validate(const std::string& offerKey, const std::string& sku) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IOfferScheduleValidator, "Meta.Managers.IOfferScheduleValidator")
EMBER_TYPE_NAME(Meta::Managers::IOfferPurchaseValidator, "Meta.Managers.IOfferPurchaseValidator")
