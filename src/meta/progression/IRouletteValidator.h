#pragma once

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// The host's check of a roulette instance against the server's signature. The device's
// completes at once; a checking host fails the returned task, which fails the command before
// it changes anything.
class IRouletteValidator : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandProcessor::CommandTask Validate(const std::optional<std::string>& rouletteKey,
                                                   const std::optional<std::string>& serverRouletteId,
                                                   const std::optional<std::string>& signature) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IRouletteValidator, "Meta.Managers.IRouletteValidator")
