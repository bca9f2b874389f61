#pragma once
// The tutorial scripts' view of the screens, the lobby scenes and the running battle.

#include <memory>

#include "base/TypeName.h"
#include "client/features/tutorial/ITutorialGameView.h"
#include "platform/Component.h"

namespace Client {

class TutorialGameView final : public ITutorialGameView {
public:
    TutorialGameView();
    ~TutorialGameView() override;

    ScreenIdentifier CurrentScreen() override;
    PageIdentifier CurrentPage() override;
    bool IsChestOpeningShowing() override;
    bool IsBoughtCardShowing() override;
    bool IsWarRunning() override;
    bool IsPausePopupVisible() override;
    Platform::SceneNode* ChestsWidget() override;
    bool TryTakeChestListTarget(UIOverlayBase& popup, bool rare, ChestListTarget& target) override;
    void ReleaseChestListTarget() override;
    Platform::SceneNode* UseHeroButtonInner() override;
    bool IsHeroAbilityReady() override;
    void SetOtherAbilityButtonsBlocked(bool blocked) override;

private:
    // The chest list whose outside touch was disabled, to give it back.
    std::weak_ptr<Platform::Component> heldChestList_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TutorialGameView, "Client.TutorialGameView")
