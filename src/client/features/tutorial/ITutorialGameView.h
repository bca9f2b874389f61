#pragma once
// What the tutorial scripts read of the screens, the lobby scenes and the running battle,
// which sit above the features: the composition root registers the implementation.

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "services/IServiceLocator.h"

namespace Platform {
class SceneNode;
}

namespace Client {

class UIOverlayBase;

class ITutorialGameView : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~ITutorialGameView() override;

    virtual ScreenIdentifier CurrentScreen() = 0;
    virtual PageIdentifier CurrentPage() = 0;
    // The chest-opening scene and the scene shown after a card purchase.
    virtual bool IsChestOpeningShowing() = 0;
    virtual bool IsBoughtCardShowing() = 0;
    virtual bool IsWarRunning() = 0;
    virtual bool IsPausePopupVisible() = 0;

    // The lobby's chests widget; null when the lobby has none.
    virtual Platform::SceneNode* ChestsWidget() = 0;
    // One element of the chest list popup: what the pointer follows and the button that
    // stays usable.
    struct ChestListTarget {
        Platform::SceneNode* AnimationTarget = nullptr;
        Platform::SceneNode* OpenButton = nullptr;
    };
    // Whether the popup is the chest list; then the common or rare element, and a touch
    // outside the popup no longer closes it. The open button is null while the element shows
    // none (no chest, or one still waiting); the list then closes on an outside touch as ever.
    virtual bool TryTakeChestListTarget(UIOverlayBase& popup, bool rare, ChestListTarget& target) = 0;
    // A touch outside the chest list taken last closes it again.
    virtual void ReleaseChestListTarget() = 0;

    // The use-hero ability button's inner object; null when the battle HUD has none.
    virtual Platform::SceneNode* UseHeroButtonInner() = 0;
    // The hero's active ability is set up and neither cooling down nor on a timer.
    virtual bool IsHeroAbilityReady() = 0;
    // Blocks or frees every player ability button except the use-hero ones.
    virtual void SetOtherAbilityButtonsBlocked(bool blocked) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ITutorialGameView, "Client.ITutorialGameView")
