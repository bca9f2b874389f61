#pragma once
// The clan owner's settings form in a popup, which closes once a save went through.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIPopupClanSettings final : public UIPopupBase<UISetupPopupClanSettings> {
public:
    UIPopupClanSettings();
    ~UIPopupClanSettings() override;

    std::shared_ptr<UIClanSettings> ClanSettings() const { return clanSettings_.lock(); }
    static const Platform::SerializedMembers<UIPopupClanSettings>& Serialized();

protected:
    bool SetContent(UISetupPopupClanSettings& setup) override;

private:
    std::weak_ptr<UIClanSettings> clanSettings_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupClanSettings, "Client.UIPopupClanSettings")
