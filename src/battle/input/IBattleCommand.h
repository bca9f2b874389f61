#pragma once
// One command of the player's battle input, run at the step it is stored under. The input is
// plain data (it is stored, sent to the server and replayed); Execute reaches the running
// battle only through the service locator.

#include <string_view>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {

class IBattleCommand {
public:
    virtual ~IBattleCommand() = default;
    virtual void Execute(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattleCommand, "Battle.IBattleCommand")
