#pragma once

#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// Opens a one-time troops offer, replacing the present ones.
class IOneTimeOfferService : public virtual Core::ServiceLocation::IService {
public:
    virtual void RegisterOneTimeOffer(const std::string& offerId) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IOneTimeOfferService, "Meta.Managers.IOneTimeOfferService")
