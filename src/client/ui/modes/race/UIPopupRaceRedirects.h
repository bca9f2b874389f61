#pragma once
// Up to three hints on where to get troops for the race, each going there after closing this
// popup and every window.

#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::Race {

class UISetupPopupRaceRedirects final : public AbstractUISetup {
public:
    explicit UISetupPopupRaceRedirects(std::string raceId = {});
    ~UISetupPopupRaceRedirects() override;
    std::string_view TypeName() const override { return "UISetupPopupRaceRedirects"; }
    std::string RaceId;
};

class UIPopupRaceRedirects final : public UIPopupBase<UISetupPopupRaceRedirects> {
public:
    static constexpr int32_t HintCount = 3;

    UIPopupRaceRedirects();
    ~UIPopupRaceRedirects() override;

    // Closes this popup, then every window.
    void CloseAction();

    static const Platform::SerializedMembers<UIPopupRaceRedirects>& Serialized();

protected:
    bool SetContent(UISetupPopupRaceRedirects& setup) override;

private:
    std::weak_ptr<UIBase> hint1_;
    std::weak_ptr<UIBase> hint2_;
    std::weak_ptr<UIBase> hint3_;
};

}  // namespace Client::Race

EMBER_TYPE_NAME(Client::Race::UISetupPopupRaceRedirects, "Client.Race.UISetupPopupRaceRedirects")
EMBER_TYPE_NAME(Client::Race::UIPopupRaceRedirects, "Client.Race.UIPopupRaceRedirects")
