#pragma once
// The tutorial scripts' view of the screens, the lobby scenes and the running battle.

#include "base/TypeName.h"
#include "client/features/tutorial/ITutorialGameView.h"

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
    // The lobby's chests widget and chest list popup are not built yet: none, and never.
    Platform::SceneNode* ChestsWidget() override { return nullptr; }
    bool TryTakeChestListTarget(UIOverlayBase&, bool, ChestListTarget&) override { return false; }
    // The battle HUD's ability buttons are not built yet: no hero button, never ready.
    Platform::SceneNode* UseHeroButtonInner() override { return nullptr; }
    bool IsHeroAbilityReady() override { return false; }
    void SetOtherAbilityButtonsBlocked(bool) override {}
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TutorialGameView, "Client.TutorialGameView")
