#pragma once
// The way out of a battle's set-up: the battle is interrupted, its resources freed, and the
// player goes back to where the mode was started from (the screens' door, once registered).
// As a button it also tells the bus the player left and marks the battle context cancelled.

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Client {

class UIButtonReturnFromBattleSettings : public UIComponentBase {
public:
    UIButtonReturnFromBattleSettings();
    ~UIButtonReturnFromBattleSettings() override;

    static void Return(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    // Over the client's locator.
    static void Return();
    // What a click does: the return, the bus told when sendEvents is set, the context cancelled.
    static void ReturnAndCancel(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, bool sendEvents);

    bool SendEvents = true;
    static const Platform::SerializedMembers<UIButtonReturnFromBattleSettings>& Serialized();

protected:
    void Initialize() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButtonReturnFromBattleSettings, "Client.UIButtonReturnFromBattleSettings")
