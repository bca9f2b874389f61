#pragma once
// The shop window the home page opens, standing in under its registered names until the shop's
// own window lands; registered by the tests that open it.

#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/SerializedMembers.h"

namespace TestSupport {

class UISetupWindowBank final : public Client::AbstractUISetup {
public:
    std::string_view TypeName() const override { return "UISetupWindowBank"; }
};

class UIWindowBank final : public Client::UIWindowBase<UISetupWindowBank> {
public:
    bool SetContent(UISetupWindowBank&) override { return true; }
    static const Platform::SerializedMembers<UIWindowBank>& Serialized() {
        static const Platform::SerializedMembers<UIWindowBank> members{};
        return members;
    }
};

}  // namespace TestSupport

EMBER_TYPE_NAME(TestSupport::UISetupWindowBank, "Client.UISetupWindowBank")
EMBER_TYPE_NAME(TestSupport::UIWindowBank, "Client.UIWindowBank")

namespace TestSupport {

inline void RegisterStandInShopWindow() {
    Platform::ResourceTypes::Register<UIWindowBank>();
    Client::UIManager::RegisterOverlayClass<UIWindowBank>();
    Client::UIManager::RegisterSetupClass<UISetupWindowBank>();
}

}  // namespace TestSupport
