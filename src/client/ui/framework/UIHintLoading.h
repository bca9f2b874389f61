#pragma once
// The loading indicator the UI manager shows over everything.

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIHintLoading : public UIBase {
public:
    UIHintLoading();
    ~UIHintLoading() override;

    void Show();
    void Hide();

    static const Platform::SerializedMembers<UIHintLoading>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHintLoading, "Client.UIHintLoading")
