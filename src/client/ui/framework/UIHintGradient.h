#pragma once
// The text hint the UI manager shows over everything; the caller gives the translated text.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UIHintGradient : public UIBase {
public:
    UIHintGradient();
    ~UIHintGradient() override;

    void SetContent(const std::string& text);

    static const Platform::SerializedMembers<UIHintGradient>& Serialized();

private:
    std::weak_ptr<Platform::Label> text_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHintGradient, "Client.UIHintGradient")
