#pragma once
// One player's card: portrait, name, clan with flag and title, and for the player himself his
// army power, arena rating and league. The own card follows avatar and nickname changes.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class EventAvatarChanged;
class EventNicknameChanged;
class UIArmyInfoViewPortrait;
class UIButton;
class UIClanFlag;
class UILeaguePlacement;

class UIProfilePlayer final : public UIBase {
public:
    // A record the caller owns and shares with the profile popup, which writes into it.
    struct PopupPlayerProfileData {
        std::string UserId;
        std::string Name;
        std::string AvatarId;
        Net::NetGetClanInfoResponse ClanInfo;
        std::string PlayerClanId;
        std::string PlayerClanRank;
        std::string ClanRoleId;
        int32_t Power = 0;
        int32_t Points = 0;
    };

    UIProfilePlayer();
    ~UIProfilePlayer() override;

    void SetContent(std::shared_ptr<PopupPlayerProfileData> profileData, bool isPlayer);
    void ButtonClanInfoClicked();
    const std::shared_ptr<PopupPlayerProfileData>& Data() const { return data_; }
    bool IsPlayer() const { return isPlayer_; }
    static const Platform::SerializedMembers<UIProfilePlayer>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnAvatarChanged(const EventAvatarChanged& event);
    void OnNicknameChanged(const EventNicknameChanged& event);

    std::weak_ptr<UIArmyInfoViewPortrait> portrait_;
    Platform::NodeHandle powerPanel_;
    Platform::NodeHandle ratingPanel_;
    std::weak_ptr<UILeaguePlacement> league_;
    std::weak_ptr<Platform::Label> powerCaption_;
    std::weak_ptr<Platform::Label> ratingCaption_;
    Platform::NodeHandle noClanPanel_;
    Platform::NodeHandle clanPanel_;
    std::weak_ptr<UIClanFlag> clanFlag_;
    std::weak_ptr<Platform::Label> clanNameCaption_;
    std::weak_ptr<Platform::Label> memberTitleCaption_;
    std::weak_ptr<UIButton> buttonClanInfo_;
    std::shared_ptr<PopupPlayerProfileData> data_;
    bool isPlayer_ = false;
    bool subscribed_ = false;
};

using PopupPlayerProfileData = UIProfilePlayer::PopupPlayerProfileData;

}  // namespace Client

EMBER_TYPE_NAME(Client::UIProfilePlayer, "Client.UIProfilePlayer")
