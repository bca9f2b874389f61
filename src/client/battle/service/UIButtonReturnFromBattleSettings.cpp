/*
 * Leaves a battle's set-up in a fixed order: the interruption goes out on the battle bus, the
 * battle service then frees its resources, and the screen changes last. A click runs this same
 * path before its own extra steps. The static methods take a locator, so the exit also works
 * without a button instance.
 */
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"

#include "base/Exceptions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"

namespace Client {

UIButtonReturnFromBattleSettings::UIButtonReturnFromBattleSettings() = default;
UIButtonReturnFromBattleSettings::~UIButtonReturnFromBattleSettings() = default;

void UIButtonReturnFromBattleSettings::Return(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.GetInstance<Battle::IBattleServiceBus>()->Publish(BusEvents::EventInterruptingBattle{});
    serviceLocator.GetInstance<Battle::IBattleService>()->FreeResources();
    std::shared_ptr<IBattleReturn> screens;
    // An Ember::Exception from the lookup leaves screens null and the screen change is skipped.
    // The call to Return sits outside the try, so its own failures reach the caller.
    try {
        screens = serviceLocator.GetInstance<IBattleReturn>();
    } catch (const Ember::Exception&) {
        // No lobby screens to go back to.
    }
    if (screens) {
        screens->Return();
    }
}

void UIButtonReturnFromBattleSettings::Return() { Return(ServiceLocator::Instance()); }

void UIButtonReturnFromBattleSettings::Initialize() {
    UIComponentBase::Initialize();
    // SendEvents is read at the click, not at subscription, so a later change of the flag takes
    // effect.
    OnClick.Subscribe([this] { ReturnAndCancel(ServiceLocator::Instance(), SendEvents); });
}

void UIButtonReturnFromBattleSettings::ReturnAndCancel(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                       bool sendEvents) {
    Return(serviceLocator);
    if (sendEvents) {
        ServiceBus::Instance().Publish(EventReturnedFromBattleSettings{});
    }
    auto battle = FindService<Battle::IBattleService>(serviceLocator);
    // Cancel is reached through the concrete client. A null service or another implementation
    // makes the cast yield null, and the step is skipped.
    if (auto* client = dynamic_cast<BattleServiceClient*>(battle.get())) {
        client->Cancel();
    }
}

const Platform::SerializedMembers<UIButtonReturnFromBattleSettings>& UIButtonReturnFromBattleSettings::Serialized() {
    using T = UIButtonReturnFromBattleSettings;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call, and shared by all buttons.
    static const M members{M::Member<&T::SendEvents>("SendEvents")};
    return members;
}

}  // namespace Client
