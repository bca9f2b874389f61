#pragma once
// The current boss described: name, description, icon and header art, how much of the season
// is left shown as the boss's health, and the abilities it shows in the lobby. Made for each
// opening and destroyed when closed.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/net/responses/BossResponses.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BossConfig;
}
namespace Platform {
class Image;
class Label;
class Slider;
}  // namespace Platform

namespace Client::Boss {

class UIBossSpellDescriptionInfo;

class UISetupPopupBossInfo final : public AbstractUISetup {
public:
    UISetupPopupBossInfo(const Model::Configs::BossConfig* bossConfig, Net::NetGetBossSeasonInfoResult currentSeason);
    ~UISetupPopupBossInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupBossInfo"; }

    const Model::Configs::BossConfig* BossConfig;
    Net::NetGetBossSeasonInfoResult CurrentSeason;
};

class UIPopupBossInfo final : public UIPopupBase<UISetupPopupBossInfo> {
public:
    UIPopupBossInfo();
    ~UIPopupBossInfo() override;
    static const Platform::SerializedMembers<UIPopupBossInfo>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBossInfo& setup) override;
    void Update() override;

private:
    ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>& Descriptions();

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionDescription_;
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Image> imageHeader_;
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> captionSlider_;
    Platform::NodeHandle descriptionsRoot_;
    std::shared_ptr<const Platform::NodeTemplate> descriptionTemplate_;

    Net::NetGetBossSeasonInfoResult season_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>> descriptions_;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UISetupPopupBossInfo, "Client.Boss.UISetupPopupBossInfo")
EMBER_TYPE_NAME(Client::Boss::UIPopupBossInfo, "Client.Boss.UIPopupBossInfo")
