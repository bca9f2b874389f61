#pragma once
// Checks a server-issued web token before anything is granted on its claims. The host supplies
// it: the server one checks the signature, the client one accepts every token because the
// server replays and checks every claim.

#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IJWTokenValidator : public virtual Core::ServiceLocation::IService {
public:
    // A faulted task refuses the token; a task still pending counts as refused too.
    virtual CommandProcessor::CommandTask Validate(const std::string& jwt) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IJWTokenValidator, "Meta.Managers.IJWTokenValidator")
