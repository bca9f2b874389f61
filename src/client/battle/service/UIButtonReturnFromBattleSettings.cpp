#include "client/battle/service/UIButtonReturnFromBattleSettings.h"

#include "base/Exceptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/service/BattleServiceHooks.h"

namespace Client {

void UIButtonReturnFromBattleSettings::Return(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.GetInstance<Battle::IBattleServiceBus>()->Publish(BusEvents::EventInterruptingBattle{});
    serviceLocator.GetInstance<Battle::IBattleService>()->FreeResources();
    std::shared_ptr<IBattleReturn> screens;
    try {
        screens = serviceLocator.GetInstance<IBattleReturn>();
    } catch (const Ember::Exception&) {
        // No lobby screens to go back to.
    }
    if (screens) {
        screens->Return();
    }
}

}  // namespace Client
