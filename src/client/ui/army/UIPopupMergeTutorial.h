#pragma once
// The popup that teaches merging: three models of one troop side by side, drawn by the
// follower's camera into both images of the layout.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class RawImage;
}

namespace Client {

class ResourceObjectCameraFollower;

struct UISetupPopupMergeTutorial : AbstractUISetup {
    ~UISetupPopupMergeTutorial() override;
    std::string_view TypeName() const override { return "UISetupPopupMergeTutorial"; }
};

class UIPopupMergeTutorial : public UIPopupBase<UISetupPopupMergeTutorial> {
public:
    static constexpr std::string_view TroopId = "infantry";

    UIPopupMergeTutorial();
    ~UIPopupMergeTutorial() override;
    // Closing frees the models and the follower's texture.
    void Final() override;
    static const Platform::SerializedMembers<UIPopupMergeTutorial>& Serialized();

protected:
    bool SetContent(UISetupPopupMergeTutorial& setup) override;

private:
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    std::weak_ptr<Platform::RawImage> rawImage_;
    std::weak_ptr<Platform::RawImage> rawImage2_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupMergeTutorial, "Client.UISetupPopupMergeTutorial")
EMBER_TYPE_NAME(Client::UIPopupMergeTutorial, "Client.UIPopupMergeTutorial")
