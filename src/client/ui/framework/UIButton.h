#pragma once
// The plain button: a clickable view with nothing added.

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIButton : public UIComponentBase {
public:
    UIButton();
    ~UIButton() override;

    static const Platform::SerializedMembers<UIButton>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButton, "Client.UIButton")
