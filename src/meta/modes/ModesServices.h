#pragma once
// The game modes' services as the rule commands call them. Their behaviour comes with the
// modes feature; until then each member fails loudly.

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/modes/LibraryService.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class BrambleSiegeService : public virtual Core::ServiceLocation::IService {
public:
    // Counts one more Bramble Siege game in the mode's own save.
    virtual void IncreaseGamesPlayed() { throw Ember::NotImplementedException("BrambleSiegeService.IncreaseGamesPlayed"); }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::BrambleSiegeService, "Meta.Managers.BrambleSiegeService")
