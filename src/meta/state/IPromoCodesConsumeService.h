#pragma once
// Marks a promo code used before its bonus runs. The host supplies it; code and program come
// together so the server can check that they belong to each other.

#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IPromoCodesConsumeService : public virtual Core::ServiceLocation::IService {
public:
    // A faulted or still pending task fails the command before anything is granted.
    virtual CommandProcessor::CommandTask Consume(const std::string& promoCode,
                                                  const std::string& bonusAction) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IPromoCodesConsumeService, "Meta.Managers.IPromoCodesConsumeService")
