#pragma once
// The way out of a battle's set-up: the battle is interrupted, its resources freed, and the
// player goes back to where the mode was started from (the screens' door, once registered).

#include "services/IServiceLocator.h"

namespace Client {

class UIButtonReturnFromBattleSettings {
public:
    static void Return(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
};

}  // namespace Client
