#pragma once
// The lobby's central page: the lobby scenery as a live picture with the glory road and
// passive-reward buttons pinned to its markers, the start-battle and shop buttons with the
// shop badge, the home tab's badge, and the back press that asks before quitting.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/AbstractPage.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class LevelService;
}
namespace Platform {
class RawImage;
class SceneNode;
}  // namespace Platform

namespace Client {

class EventLobbySkinUpdated;
class LobbyMarker;
class LobbySkinService;
class ReminderCompositeSource;
class ResourceObjectCameraFollower;
class UIButton;
class UIDelayedRewardEmitSource;
class UIGloryRoadButton;
class UIOverlayWindowBase;
class UIPassiveRewardButton;
class UIReminder;
class AnalyticsOverlayMetadata;

class PageHome final : public AbstractPage {
public:
    PageHome();
    ~PageHome() override;

    std::shared_ptr<IReminderSource> ReminderSource() override;
    void RefreshContent() override;
    bool HandleBack() override;

    void Quit();
    void OnStartBattleClick();
    void ButtonOpenBankClicked();
    // Shows the lobby scenery through the follower and pins the two buttons to its markers.
    void SetupRawImage();
    std::shared_ptr<ReminderCompositeSource> ShopReminderSource() const { return shopReminderFreeOfferSource_; }
    static const Platform::SerializedMembers<PageHome>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void CreateReminderSource();
    void UpdateMarkers();
    void SetLobbyObjectEnabled(bool isEnabled);
    // Left to the page: a window on top keeps the lobby camera as it is.
    void SetCameraDisabled();
    void SetCameraEnabled();
    void OnEventLobbySkinUpdated(EventLobbySkinUpdated& event);

    std::weak_ptr<UIButton> startBattle_;
    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    std::weak_ptr<Platform::RawImage> lobbyImage_;
    std::weak_ptr<UIGloryRoadButton> buttonGloryRoad_;
    std::weak_ptr<UIPassiveRewardButton> buttonPassiveReward_;
    std::weak_ptr<UIButton> buttonShop_;
    std::weak_ptr<UIReminder> uiReminderShop_;
    std::weak_ptr<UIDelayedRewardEmitSource> delayedEmitSource_;

    std::shared_ptr<IReminderSource> pageReminderSource_;
    std::shared_ptr<LobbySkinService> lobbySkinService_;
    std::shared_ptr<Meta::Managers::LevelService> levelService_;
    std::weak_ptr<LobbyMarker> buttonFollowGloryRoad_;
    std::weak_ptr<LobbyMarker> buttonFollowPassiveReward_;
    std::shared_ptr<ReminderCompositeSource> shopReminderFreeOfferSource_;

    UIEvent<UIOverlayWindowBase&, const AnalyticsOverlayMetadata*>::Token windowActivated_ = 0;
    UIEvent<UIOverlayWindowBase&>::Token windowDeactivated_ = 0;
    bool windowsSubscribed_ = false;
    bool skinSubscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageHome, "Client.PageHome")
