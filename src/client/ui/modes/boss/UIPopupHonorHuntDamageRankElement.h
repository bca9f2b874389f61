#pragma once
// One row of the boss damage ranking: place with a medal for the top places, the player's name
// and avatar, the last hero with its level, and the damage. A row whose player's info has not
// arrived asks its item every frame and redraws once it has.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/modes/boss/BossLeaderBoardDataSource.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {
class SimpleGradient;
}

namespace Client::Boss {

class UIPopupHonorHuntDamageRankElement : public AbstractRatingUserElement,
                                          public IBossLeaderBoardView<BossLeaderBoardItemDataSource> {
public:
    struct Portrait {
        std::weak_ptr<Platform::Image> Image;
        std::weak_ptr<Platform::Image> Rarity;
        std::weak_ptr<SimpleGradient> Shadow;
        static const Platform::SerializedMembers<Portrait>& Serialized();
    };

    UIPopupHonorHuntDamageRankElement();
    ~UIPopupHonorHuntDamageRankElement() override;

    void Reset() override;
    void SetContent(const BossLeaderBoardItemDataSource& item) override;
    bool IsNeedRequestData() const override { return isNeedRequestData_; }
    void SetVisibility(bool visible) override { UIBase::SetVisibility(visible); }
    void SetContentWithDto(const BossLeaderBoardData& data);

    static const Platform::SerializedMembers<UIPopupHonorHuntDamageRankElement>& Serialized();

protected:
    void Update() override;

private:
    void ShowAvatar(const std::string& avatarId);
    // The hero's icon and rarity; a key that names no hero is shown as an avatar id.
    void ShowHero(const std::string& heroKey);

    std::weak_ptr<Platform::Label> captionDamage_;
    std::weak_ptr<Platform::Label> captionHeroLevel_;
    Portrait playerPortrait_;
    Portrait heroPortrait_;

    BossLeaderBoardItemDataSource item_;
    bool isNeedRequestData_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntDamageRankElement, "Client.Boss.UIPopupHonorHuntDamageRankElement")
EMBER_TYPE_NAME(Client::Boss::UIPopupHonorHuntDamageRankElement::Portrait,
                "Client.Boss.UIPopupHonorHuntDamageRankElement.Portrait")
